#pragma once

#include <QVariant>
#include <QVariantList>

class QObject;

// Calls a function of a scene object by name with QVariant arguments. A
// missing object or function is no error: the call is skipped and false
// returned, without the warning QMetaObject::invokeMethod would print.
bool invokeSceneFunction(QObject *target, const char *function, const QVariantList &arguments = {},
                         QVariant *result = nullptr);
