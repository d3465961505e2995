/*
 * Sums the virtual machine steps of matching statements through SQLite's profile trace. The
 * constructor zeroes the counters of statements already prepared and registers profiled(), which
 * gets this object's pointer with each call. The destructor takes the trace off.
 */
#include "sqlitesteps.h"

#include "sqlitehandle.h"

#include <sqlite3.h>

SQLiteSteps::SQLiteSteps(const QSqlDatabase &db, const QString &prefix)
    : m_handle(sqliteHandleOf(db))
    , m_prefix(prefix.toUtf8().toLower())
{
    if (!m_handle)
        return;
    // The statements prepared before count from now on.
    for (sqlite3_stmt *prepared = sqlite3_next_stmt(m_handle, nullptr); prepared;
         prepared = sqlite3_next_stmt(m_handle, prepared))
        sqlite3_stmt_status(prepared, SQLITE_STMTSTATUS_VM_STEP, 1);
    // Without the trace isWatching() is false and the destructor leaves the connection alone.
    if (sqlite3_trace_v2(m_handle, SQLITE_TRACE_PROFILE, &SQLiteSteps::profiled, this) != SQLITE_OK)
        m_handle = nullptr;
}

SQLiteSteps::~SQLiteSteps()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

// Called as each run of a statement ends; its counter starts again for the next run.
int SQLiteSteps::profiled(unsigned type, void *self, void *statement, void *elapsed)
{
    Q_UNUSED(elapsed)
    if (type != SQLITE_TRACE_PROFILE)
        return 0;
    auto *steps = static_cast<SQLiteSteps *>(self);
    auto *run = static_cast<sqlite3_stmt *>(statement);
    // The last argument resets the counter, also for statements without the prefix: two runs of 40
    // steps add 40 and 40, not 40 and 80.
    const int taken = sqlite3_stmt_status(run, SQLITE_STMTSTATUS_VM_STEP, 1);
    const QByteArray text = QByteArray(sqlite3_sql(run)).trimmed().toLower();
    if (text.startsWith(steps->m_prefix)) {
        steps->m_steps += taken;
        ++steps->m_statements;
    }
    return 0;
}
