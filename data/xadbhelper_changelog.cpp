/*
 * Passes SQL statements on to SqlRunner, or to ChangeLog when the change has to be recorded as
 * well. The two methods whose names end in OnDatabase work on the connection they are given; the
 * others use the "MASTER" connection, looked up anew for each call. A write that goes through the
 * runner alone leaves no row in the change log.
 */
#include "xadbhelper.h"

#include "changelog.h"
#include "dbhandler.h"
#include "logging.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "xahelper.h"

#include <QSqlError>

namespace {
QSqlDatabase master()
{
    // The false keeps Qt from opening a closed connection as a side effect of looking it up.
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}
} // namespace

void XADBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table, const QString &UID,
                                                  QSqlDatabase db)
{
    qCDebug(lcData) << Q_FUNC_INFO << changetype << table << UID;
    // No sync client at hand: the change waits in the backlog for the next push.
    SyncDispatchBacklog backlog(db);
    // ChangeLog gets a pointer to the backlog, so the backlog is a local that outlives the call.
    ChangeLog(db, &backlog).record({changetype, table, UID});
}

bool XADBHelper::addChangeOnTableForUID(const SqlStatement &sql, const QString &changetype, const QString &table,
                                        const QString &uid)
{
    // A failed statement, or one that matched no row, is no change.
    return ChangeLog(master()).write(sql, {changetype, table, uid});
}

bool XADBHelper::runSQLNoLog(const SqlStatement &sql)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    return SqlRunner::exec(master(), sql);
}

bool XADBHelper::runSQLOnDatabase(const SqlStatement &sql, QSqlDatabase db)
{
    return SqlRunner::exec(db, sql);
}

QVariant XADBHelper::getValueFromSQL(const SqlStatement &sql)
{
    return SqlRunner::value(master(), sql);
}

QStringList XADBHelper::getStringListFromSQL(const SqlStatement &sql)
{
    return SqlRunner::column(master(), sql);
}

QStringList XADBHelper::getStringListFromSQLVerbose(const SqlStatement &sql)
{
    SqlRows query;
    QStringList values;
    const bool ok = SqlRunner::exec(master(), sql, &query);
    qCDebug(lcData).noquote() << "SQL: " << sql.text << ok << query.size();
    // Takes the first column only. A failed statement gives an empty list, just as one without
    // rows does; the trace tells them apart.
    while (ok && query.next())
        values << query.value(0).toString();
    if (!query.lastError().driverText().isEmpty())
        qCDebug(lcData) << "SQL RESPONSE:" << query.lastError().driverText() << query.lastError().databaseText();
    return values;
}

bool XADBHelper::addWebAttachmentToUID(const QString &weburl, const QString &uid)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    // Made beforehand because the new row and its change-log entry must carry the same uid. The
    // change names the attachment, not the item it hangs on.
    const QString attachmentUID = XAHelper::createUID(QString());
    return addChangeOnTableForUID(
        SqlStatement(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
                     {attachmentUID, uid, weburl}),
        QStringLiteral("INSERT"), QStringLiteral("aiattachments"), attachmentUID);
}
