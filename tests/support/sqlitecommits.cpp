/*
 * Registers a commit hook on the connection's SQLite handle, which counts each commit through a
 * pointer to this object, and takes the hook off again in the destructor.
 */
#include "sqlitecommits.h"

#include "sqlitehandle.h"

#include <sqlite3.h>

SQLiteCommits::SQLiteCommits(const QSqlDatabase &db)
    : m_handle(sqliteHandleOf(db))
{
    if (m_handle)
        sqlite3_commit_hook(m_handle, &SQLiteCommits::committed, this);
}

SQLiteCommits::~SQLiteCommits()
{
    if (m_handle)
        sqlite3_commit_hook(m_handle, nullptr, nullptr);
}

int SQLiteCommits::committed(void *self)
{
    ++static_cast<SQLiteCommits *>(self)->m_commits;
    // Zero lets the commit go on.
    return 0;
}
