#pragma once

#include "threadclock.h"

// Keeps the calling thread at work for `ns` of its own time: a step that
// works that long, however much of the machine other programs take.
inline void keepTheThreadAtWork(qint64 ns)
{
    for (const qint64 end = ThreadClock::nowNs() + ns; ThreadClock::nowNs() < end;) {
    }
}
