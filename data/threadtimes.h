#pragma once

#include "threadclock.h"

#include <QtGlobal>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// How long the calling thread has waited for a CPU, ready to run, in
// nanoseconds: the time other work on the machine took from it (0 where the
// system does not tell).
inline qint64 threadWaitForCpuNs()
{
    thread_local const int stats = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (stats < 0)
        return 0;
    char text[96];
    const ssize_t read = ::pread(stats, text, sizeof text - 1, 0);
    if (read <= 0)
        return 0;
    text[read] = '\0';
    // "time on the CPU" "time waiting for one" "timeslices", in nanoseconds.
    char *end = nullptr;
    std::strtoll(text, &end, 10);
    return std::strtoll(end, nullptr, 10);
}
