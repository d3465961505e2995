#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The transactions one SQLite connection commits while this lives: each is
// a flush of the file (several, with a rollback journal) that the writer
// waits for.
class SQLiteCommits
{
public:
    explicit SQLiteCommits(const QSqlDatabase &db);
    ~SQLiteCommits();
    SQLiteCommits(const SQLiteCommits &) = delete;
    SQLiteCommits &operator=(const SQLiteCommits &) = delete;

    bool isWatching() const { return m_handle != nullptr; }
    int commits() const { return m_commits; }

private:
    static int committed(void *self);

    sqlite3 *m_handle = nullptr;
    int m_commits = 0;
};
