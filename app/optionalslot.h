#pragma once

#include <QGenericArgument>

class QObject;

// Calls a slot or invokable method given by its signature, such as
// "loadBarSyncStatus(int)", when the object offers it; false otherwise.
// Used for the commands of panels that a build may lack.
bool invokeIfPresent(QObject *target, const char *signature, QGenericArgument a0 = QGenericArgument(),
                     QGenericArgument a1 = QGenericArgument(), QGenericArgument a2 = QGenericArgument());
