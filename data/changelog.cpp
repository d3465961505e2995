#include "changelog.h"

#include "logging.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "xahelper.h"

bool RecordChange::namesRecord() const
{
    return !changetype.isEmpty() && !table.isEmpty() && !uid.isEmpty();
}

ChangeLog::ChangeLog(QSqlDatabase db, SyncDispatcher *dispatcher)
    : m_db(db)
    , m_dispatcher(dispatcher)
{
}

bool ChangeLog::record(const RecordChange &change) const
{
    qCDebug(lcData) << "change log:" << change.changetype << change.table << change.uid;
    if (!change.namesRecord())
        return false;
    const bool logged = SqlRunner::exec(m_db, SqlStatement(QStringLiteral("insert into aisynclog (changetype, tablename, "
                                                                          "uid, dts) values (?, ?, ?, ?)"),
                                                           {change.changetype, change.table, change.uid,
                                                            XAHelper::currentSQLDateTime()}));
    if (m_dispatcher)
        m_dispatcher->dispatchSyncRequest(change.changetype, change.table, change.uid);
    else
        qCDebug(lcData) << "ADDING CHANGE TO TABLE w/o CLOUD SYNC DISPATCH";
    return logged;
}

bool ChangeLog::write(const SqlStatement &statement, const RecordChange &change, Unchanged unchanged) const
{
    ScopedTransaction transaction(m_db);
    const int changedRows = SqlRunner::execCountingRows(m_db, statement);
    if (changedRows < 0)
        return false;
    if (changedRows == 0 && unchanged != Unchanged::Logged) {
        if (unchanged == Unchanged::Skipped)
            transaction.commit();
        return false;
    }
    if (!change.namesRecord()) {
        qCDebug(lcData) << "No change-log row: change type, table or uid missing";
        return transaction.commit();
    }
    return record(change) && transaction.commit();
}
