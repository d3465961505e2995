#include "xadbhelper.h"

#include "dbhandler.h"
#include "logging.h"
#include "sqlrunner.h"
#include "xahelper.h"

#include <QSqlError>

namespace {
QSqlDatabase master()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}

bool insertChangeLogRow(QSqlDatabase db, const QString &changetype, const QString &table, const QString &uid)
{
    return SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) "
                                                           "values (?, ?, ?, ?)"),
                                            {changetype, table, uid, XAHelper::currentSQLDateTime()}));
}
} // namespace

void XADBHelper::addChangeOnTableForUIDOnDatabase(const QString &changetype, const QString &table, const QString &UID,
                                                  QSqlDatabase db)
{
    qCDebug(lcData) << Q_FUNC_INFO << changetype << table << UID;
    if (UID.isEmpty())
        return;
    // The dispatch row is written even when the log row fails: the cloud push
    // does not depend on the local log.
    insertChangeLogRow(db, changetype, table, UID);
    SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aisyncdispatch (action, tablename, uid) "
                                                    "values (?, ?, ?)"),
                                     {changetype, table, UID}));
}

bool XADBHelper::addChangeOnTableForUID(const SqlStatement &sql, const QString &changetype, const QString &table,
                                        const QString &uid)
{
    QSqlDatabase db = master();
    ScopedTransaction transaction(db);
    const int changedRows = SqlRunner::execCountingRows(db, sql);
    if (changedRows <= 0) {
        // A failed statement, or one that matched no row, is no change.
        return false;
    }
    if (changetype.isEmpty() || table.isEmpty() || uid.isEmpty()) {
        qCDebug(lcData) << "No change-log row: change type, table or uid missing";
        return transaction.commit();
    }
    // The change and its log row commit together, or neither does.
    return insertChangeLogRow(db, changetype, table, uid) && transaction.commit();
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
    QSqlQuery query;
    QStringList values;
    const bool ok = SqlRunner::exec(master(), sql, &query);
    qCDebug(lcData).noquote() << "SQL: " << sql.text << query.isActive() << query.numRowsAffected();
    while (ok && query.next())
        values << query.value(0).toString();
    if (!query.lastError().driverText().isEmpty())
        qCDebug(lcData) << "SQL RESPONSE:" << query.lastError().driverText() << query.lastError().databaseText();
    return values;
}

bool XADBHelper::addWebAttachmentToUID(const QString &weburl, const QString &uid)
{
    qCDebug(lcData) << Q_FUNC_INFO;
    const QString attachmentUID = XAHelper::createUID(QString());
    return addChangeOnTableForUID(
        SqlStatement(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, 'URL')"),
                     {attachmentUID, uid, weburl}),
        QStringLiteral("INSERT"), QStringLiteral("aiattachments"), attachmentUID);
}
