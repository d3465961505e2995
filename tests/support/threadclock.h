#pragma once

#include <QtGlobal>
#include <ctime>

// The time the calling thread has worked: what a step costs the GUI thread,
// however much of the machine other programs take meanwhile.
class ThreadClock
{
public:
    static qint64 nowNs()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    }

    void start() { m_start = nowNs(); }
    qint64 nsecsElapsed() const { return nowNs() - m_start; }
    double msElapsed() const { return nsecsElapsed() / 1e6; }

private:
    qint64 m_start = 0;
};
