/*
 * Sums SQLite's page cache hit and miss counters for one connection and reports how far they rose
 * since construction.
 */
#include "pagevisits.h"

#include "sqlitehandle.h"

#include <sqlite3.h>

PageVisits::PageVisits(const QSqlDatabase &db)
    : m_handle(sqliteHandleOf(db))
    , m_start(total(m_handle))
{
}

int PageVisits::count() const
{
    return m_handle ? total(m_handle) - m_start : -1;
}

int PageVisits::total(sqlite3 *handle)
{
    if (!handle)
        return 0;
    int visits = 0;
    for (const int status : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
        int current = 0;
        int highest = 0;
        // The last argument 0 leaves the counters running, so several counts on one connection do
        // not disturb each other.
        if (sqlite3_db_status(handle, status, &current, &highest, 0) == SQLITE_OK)
            visits += current;
    }
    return visits;
}
