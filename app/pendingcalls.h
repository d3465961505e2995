#pragma once

#include <QGenericArgument>
#include <QVector>

class QObject;

// Calls of the main controller to methods of other controllers that later
// work builds. Each is listed with that work; the call runs once the method
// exists. A listed call whose method is missing does nothing; a call that is
// not listed and cannot run is a warning of lcWiring.
struct PendingCall
{
    const char *className;
    const char *signature;
    const char *pendingOn;
};

const QVector<PendingCall> &pendingCalls();
void invokeWhenBuilt(QObject *target, const char *signature, QGenericArgument a0 = QGenericArgument());
