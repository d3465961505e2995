/*
 * Calls a method by signature at run time and sorts the failures: a listed missing method leaves a
 * debug trace, other failures a warning. A null target is ignored silently.
 */
#include "pendingcalls.h"

#include "applogging.h"
#include "wiringlogging.h"

#include <QMetaMethod>
#include <QObject>

const QVector<PendingCall> &pendingCalls()
{
    static const QVector<PendingCall> calls;
    return calls;
}

void invokeWhenBuilt(QObject *target, const char *signature, QGenericArgument a0)
{
    if (!target)
        return;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int index = target->metaObject()->indexOfMethod(normalized.constData());
    if (index >= 0) {
        // A method that exists but rejects the call, for example over its argument, is warned
        // about without consulting the list.
        if (!target->metaObject()->method(index).invoke(target, Qt::DirectConnection, a0))
            qCWarning(lcWiring) << "method did not run:" << target->metaObject()->className() << normalized;
        return;
    }
    for (const PendingCall &call : pendingCalls()) {
        // Entries must be spelled in normalized form to match; inherits also accepts subclasses of
        // the listed class.
        if (normalized == call.signature && target->inherits(call.className)) {
            qCDebug(lcApp) << "waits for" << call.pendingOn << ":" << call.className << normalized;
            return;
        }
    }
    qCWarning(lcWiring) << "no such method:" << target->metaObject()->className() << normalized;
}
