#include "pendingcalls.h"

#include "applogging.h"

#include <QMetaMethod>
#include <QObject>

const QVector<PendingCall> &pendingCalls()
{
    static const QVector<PendingCall> calls = {
        {"AIActionMapWidget", "reloadValuesForProjectSettingsInspector()", "C2"},
        {"AIActionMapWidget", "reloadValuesForContextSettingsInspector()", "C2"},
    };
    return calls;
}

void invokeWhenBuilt(QObject *target, const char *signature, QGenericArgument a0)
{
    if (!target)
        return;
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int index = target->metaObject()->indexOfMethod(normalized.constData());
    if (index >= 0) {
        target->metaObject()->method(index).invoke(target, Qt::DirectConnection, a0);
        return;
    }
    for (const PendingCall &call : pendingCalls()) {
        if (normalized == call.signature && target->inherits(call.className))
            return;
    }
    qCWarning(lcApp) << "no such method:" << target->metaObject()->className() << normalized;
}
