#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "xahelper.h"

bool ActionModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID)
{
    qCDebug(lcData) << "void ActionModel::addChangeOnTableForUID(QString changetype, QString table, QString UID)"
                    << changetype << table << UID;
    if (UID.isEmpty())
        return false;
    const bool logged = SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) "
                                                                        "values (?, ?, ?, ?)"),
                                                         {changetype, table, UID, XAHelper::currentSQLDateTime()}));
    // The cloud client learns of the change even when the log row failed.
    if (m_syncController)
        m_syncController->dispatchSyncRequest(changetype, table, UID);
    return logged;
}

void ActionModel::setSyncController(SyncDispatcher *controller)
{
    m_syncController = controller;
}

bool ActionModel::runCommand(const SqlStatement &sql)
{
    qCDebug(lcData).noquote() << "void ActionModel::runCommand(QString sql): " << sql.text;
    return SqlRunner::exec(db, sql);
}

bool ActionModel::writeWithChangeLog(const SqlStatement &sql, const QString &uid, bool requireChangedRow)
{
    return writeWithChangeLog(sql, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid, requireChangedRow);
}

bool ActionModel::writeWithChangeLog(const SqlStatement &sql, const QString &changetype, const QString &table,
                                     const QString &uid, bool requireChangedRow)
{
    // The record and its change-log row commit together or not at all.
    ScopedTransaction transaction(db);
    const int changedRows = SqlRunner::execCountingRows(db, sql);
    if (changedRows < 0)
        return false;
    if (requireChangedRow && changedRows == 0) {
        // Nothing was written: no log row, and an enclosing bulk write goes on.
        transaction.commit();
        return false;
    }
    if (!addChangeOnTableForUID(changetype, table, uid))
        return false;
    return transaction.commit();
}
