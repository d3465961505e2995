#pragma once

#include <QtGlobal>
#include <ctime>
#include <limits>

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

// A budget of the calling thread's own work: spent by what the thread does,
// not by the turns a busy machine gives other programs.
class ThreadWorkBudget
{
public:
    explicit ThreadWorkBudget(qint64 ms)
        : m_endNs(ThreadClock::nowNs() + ms * 1000000)
    {
    }
    static ThreadWorkBudget unlimited() { return ThreadWorkBudget(); }
    // Spent once the thread's clock (ThreadClock::nowNs) reaches `endNs`.
    static ThreadWorkBudget endingAt(qint64 endNs)
    {
        ThreadWorkBudget budget;
        budget.m_endNs = endNs;
        return budget;
    }

    bool isSpent() const { return ThreadClock::nowNs() >= m_endNs; }

private:
    ThreadWorkBudget() = default;

    qint64 m_endNs = std::numeric_limits<qint64>::max();
};
