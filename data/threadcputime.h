#pragma once

#include <QtGlobal>

#include <ctime>

// The calling thread's own CPU time in nanoseconds: what work took on that
// thread, however busy the rest of the machine is.
inline qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
