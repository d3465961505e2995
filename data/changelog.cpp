/*
 * Runs writes together with the log rows of the records they change, and passes the changes on to
 * those who listen. write and writeAll open a transaction, run their statements and then log
 * through recordAll, which also tells the write keeper, the task listeners and the sync
 * dispatcher. The commit comes last and only after successful logging, so a failed log row takes
 * the data write with it.
 */
#include "changelog.h"

#include "logging.h"
#include "sqlinlist.h"
#include "sqlrunner.h"
#include "syncdispatcher.h"
#include "taskchanges.h"
#include "writekeeper.h"
#include "xahelper.h"

#include <algorithm>
#include <iterator>

// An empty list of fields does not matter here.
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
    return recordAll({change});
}

bool ChangeLog::recordAll(const QList<RecordChange> &changes) const
{
    QList<RecordChange> named;
    QList<QVariantList> rows;
    for (const RecordChange &change : changes) {
        qCDebug(lcData) << "change log:" << change.changetype << change.table << change.uid;
        if (!change.namesRecord())
            continue;
        named << change;
        rows << QVariantList{change.changetype, change.table, change.uid, XAHelper::currentSQLDateTime()};
    }
    if (WriteKeeper *keeper = WriteKeeper::of(m_db))
        keeper->noteChanges(named);
    // A change left out above makes the sizes differ: of three changes with one unnamed, two rows
    // are written and the answer is false.
    bool logged = named.size() == changes.size();
    const QString insert = QStringLiteral("insert into aisynclog (changetype, tablename, uid, dts) values %1");
    // The statement stands before && so that it runs even after an earlier one failed; the other
    // way round, the rest would be skipped.
    for (const SqlStatement &sql : SqlInList::insertStatements(insert, rows))
        logged = SqlRunner::exec(m_db, sql) && logged;
    // One announcement for the whole batch, however many tasks it holds.
    if (std::any_of(named.cbegin(), named.cend(),
                    [](const RecordChange &change) { return change.table == QLatin1String("aiitems"); }))
        TaskChanges::announce();
    if (m_dispatcher)
        m_dispatcher->dispatchSyncRequests(named);
    else if (!named.isEmpty())
        qCDebug(lcData) << "ADDING CHANGE TO TABLE w/o CLOUD SYNC DISPATCH";
    return logged;
}

bool ChangeLog::writeAll(const QList<SqlStatement> &statements, const QList<RecordChange> &changes) const
{
    ScopedTransaction transaction(m_db);
    for (const SqlStatement &statement : statements) {
        // Leaves without a commit, so the statements before this one do not stay either.
        if (!SqlRunner::exec(m_db, statement))
            return false;
    }
    // As with write(): a change that names no record leaves its write unlogged.
    QList<RecordChange> named;
    // Filtered beforehand, because recordAll answers false for an unnamed change and the whole
    // write would be lost.
    std::copy_if(changes.cbegin(), changes.cend(), std::back_inserter(named),
                 [](const RecordChange &change) { return change.namesRecord(); });
    return recordAll(named) && transaction.commit();
}

bool ChangeLog::write(const SqlStatement &statement, const RecordChange &change, Unchanged unchanged,
                      int *rowsChanged) const
{
    ScopedTransaction transaction(m_db);
    const int changedRows = SqlRunner::execCountingRows(m_db, statement);
    // Set before the returns below, so the caller can tell a failure, -1, from a statement that
    // met no row, 0.
    if (rowsChanged)
        *rowsChanged = changedRows;
    if (changedRows < 0)
        return false;
    // Skipped commits although it answers false, which lets an enclosing transaction go on; Fails
    // leaves the commit out.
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
