#include "sqlitebusywait.h"

#include "sqlitehandle.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <thread>

namespace {
using Clock = SqliteBusyWait::Clock;

// When every wait ends, in the clock's ticks since its epoch.
std::atomic<Clock::rep> s_endBy{Clock::time_point::max().time_since_epoch().count()};

Clock::time_point endBy()
{
    return Clock::time_point(Clock::duration(s_endBy.load()));
}

// SQLite's own steps: short at first, when a lock is most often let go soon.
constexpr int Steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
constexpr int StepCount = int(std::size(Steps));

// The time waited before the count-th try, as SQLite counts it.
int waitedBefore(int count)
{
    int waited = 0;
    for (int step = 0; step < std::min(count, StepCount); ++step)
        waited += Steps[step];
    return waited + std::max(0, count - StepCount) * Steps[StepCount - 1];
}

// SQLite's busy handler: nonzero to try again after the pause.
int waitForLock(void *timeout, int count)
{
    const int limitMs = int(reinterpret_cast<std::intptr_t>(timeout));
    const int waited = waitedBefore(count);
    const int pause = std::min(Steps[std::min(count, StepCount - 1)], limitMs - waited);
    if (pause <= 0)
        return 0;
    const Clock::time_point end = endBy();
    const Clock::time_point next = Clock::now() + std::chrono::milliseconds(pause);
    std::this_thread::sleep_until(std::min(next, end));
    return Clock::now() < end ? 1 : 0;
}
} // namespace

void SqliteBusyWait::set(const QSqlDatabase &db, int milliseconds)
{
    if (sqlite3 *handle = sqliteHandleOf(db))
        sqlite3_busy_handler(handle, waitForLock, reinterpret_cast<void *>(std::intptr_t(milliseconds)));
}

void SqliteBusyWait::endWaitsBy(Clock::time_point end)
{
    s_endBy.store(end.time_since_epoch().count());
}

void SqliteBusyWait::endWaitsNever()
{
    endWaitsBy(Clock::time_point::max());
}
