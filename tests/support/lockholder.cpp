/*
 * Keeps an SQLite transaction open on a second thread and rolls it back when the time is up or
 * letGo() is called. One semaphore tells hold() that the statements have run, the other ends the
 * wait early.
 */
#include "lockholder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

LockHolder::LockHolder(const QString &path, const QString &begin, int holdMs)
    : m_path(path)
    , m_begin(begin)
    , m_holdMs(holdMs)
{
}

LockHolder::~LockHolder()
{
    // The thread uses the members, so they must outlive run().
    wait();
}

void LockHolder::hold()
{
    start();
    m_locked.acquire();
}

void LockHolder::run()
{
    const QString name = QStringLiteral("LOCKHOLDER");
    {
        // The database and query handles live in this block because removeDatabase() needs them
        // gone.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.open();
        QSqlQuery query(db);
        query.exec(m_begin);
        // A write of its own makes the lock real in every lock mode.
        query.exec(QStringLiteral("create table if not exists lockholder (id integer)"));
        m_locked.release();
        m_letGo.tryAcquire(1, m_holdMs);
        query.exec(QStringLiteral("rollback"));
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
