#pragma once

#include <QVariant>
#include <QVariantList>

class QObject;

// Calls a function of a scene object by name. Scene functions take and answer
// variants, so only a method whose parameters are all QVariant qualifies.
// Without a target (no scene loaded) nothing is called; a function the target
// lacks is a warning of lcWiring. True when the function ran.
bool invokeSceneFunction(QObject *target, const char *function, const QVariantList &arguments = {},
                         QVariant *result = nullptr);

// Connects by the signatures SIGNAL() and SLOT() give; a connection that
// cannot be made is a warning of lcWiring.
bool connectNamed(const QObject *sender, const char *signal, const QObject *receiver, const char *method);
