#pragma once

#include <QSqlDatabase>

#include <chrono>

// How long a statement of an SQLite connection waits for another program's
// lock before it fails. SQLite's own wait cannot be ended from outside; this
// one also ends at a time any thread may set, so that a program asked to end
// is not held up by another program's lock: the write then fails as after a
// wait, and is kept (see WriteKeeper).
class SqliteBusyWait
{
public:
    using Clock = std::chrono::steady_clock;

    // The connection's statements wait up to that long; other kinds of
    // connection are left as they are.
    static void set(const QSqlDatabase &db, int milliseconds);
    // From any thread: every wait, under way or to come, ends at that time at
    // the latest (at once for a time gone by).
    static void endWaitsBy(Clock::time_point end);
    // Waits take their whole time again.
    static void endWaitsNever();
};
