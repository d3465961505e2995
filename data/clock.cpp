/*
 * Hands out one process-wide clock: the installed one or, while there is none, the system clock.
 */
#include "clock.h"

namespace {
Clock *&installedClock()
{
    static Clock *clock = nullptr;
    return clock;
}
} // namespace

Clock *Clock::current()
{
    static SystemClock systemClock;
    Clock *clock = installedClock();
    return clock ? clock : &systemClock;
}

void Clock::install(Clock *clock)
{
    installedClock() = clock;
}
