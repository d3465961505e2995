/*
 * Writes each dispatched change to aisyncdispatch and, when a cloud login is set, emits
 * pushRequested from a timer 200 ms later.
 */
#include "xaprivatecloudsynccontroller.h"

#include "logging.h"
#include "preferencestore.h"
#include "xadbhelper.h"

#include <QTimer>

namespace {
constexpr int PushDelayMs = 200;
}

XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
{
}

void XAPrivateCloudSyncController::dispatchSyncRequest(const QString &changetype, const QString &table,
                                                       const QString &uid)
{
    qCDebug(lcSync) << Q_FUNC_INFO << changetype << table << uid;
    XADBHelper::runSQLNoLog(SqlStatement(
        QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"),
        {changetype, table, uid}));
    // The insert comes before this test, so a change made without a login goes to the table too
    // but starts no timer.
    if (hasCloudLogin())
        QTimer::singleShot(PushDelayMs, this, &XAPrivateCloudSyncController::pushNextChange);
}

bool XAPrivateCloudSyncController::hasCloudLogin() const
{
    // The settings are read at each call, so a login or logout counts from the next change on. A
    // token without a server or access UID is no login.
    const QString token = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudToken"));
    return !token.isEmpty() && token != QLatin1String("deactivated")
        && !PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer")).isEmpty()
        && !PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID")).isEmpty();
}

void XAPrivateCloudSyncController::pushNextChange()
{
    emit pushRequested();
}
