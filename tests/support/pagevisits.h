#pragma once

#include <QSqlDatabase>

struct sqlite3;

// The pages of the database file that an SQLite connection's statements
// visit while this lives, found in the connection's page cache or read into
// it: how much of the library a step reads, whatever the machine's pace.
class PageVisits
{
public:
    explicit PageVisits(const QSqlDatabase &db);

    // -1 for a connection that is not SQLite's.
    int count() const;

private:
    static int total(sqlite3 *handle);

    sqlite3 *m_handle = nullptr;
    int m_start = 0;
};
