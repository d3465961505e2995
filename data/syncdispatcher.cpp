#include "syncdispatcher.h"

#include "sqlrunner.h"

SyncDispatchBacklog::SyncDispatchBacklog(QSqlDatabase db)
    : m_db(db)
{
}

void SyncDispatchBacklog::dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid)
{
    SqlRunner::exec(m_db, SqlStatement(QStringLiteral("insert into aisyncdispatch (action, tablename, uid) "
                                                      "values (?, ?, ?)"),
                                       {changetype, table, uid}));
}
