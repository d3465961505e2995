/*
 * Passes logged changes on one by one by default, while the backlog class turns them into rows of
 * aisyncdispatch; its single and bulk calls both end in append, a single change as a list of one.
 */
#include "syncdispatcher.h"

#include "sqlinlist.h"

void SyncDispatcher::dispatchSyncRequests(const QList<RecordChange> &changes)
{
    for (const RecordChange &change : changes)
        dispatchSyncRequest(change.changetype, change.table, change.uid);
}

SyncDispatchBacklog::SyncDispatchBacklog(QSqlDatabase db)
    : m_db(db)
{
}

void SyncDispatchBacklog::dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid)
{
    append(m_db, {{changetype, table, uid}});
}

void SyncDispatchBacklog::dispatchSyncRequests(const QList<RecordChange> &changes)
{
    append(m_db, changes);
}

bool SyncDispatchBacklog::append(QSqlDatabase db, const QList<RecordChange> &changes)
{
    QList<QVariantList> rows;
    for (const RecordChange &change : changes)
        rows << QVariantList{change.changetype, change.table, change.uid};
    bool ok = true;
    // exec stands before ok so that a failed statement does not keep the later ones from running;
    // one failure still makes the result false.
    for (const SqlStatement &sql : SqlInList::insertStatements(
             QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values %1"), rows))
        ok = SqlRunner::exec(db, sql) && ok;
    return ok;
}
