#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

// Turns of the GUI thread's event loop a user would notice; off unless
// QT_LOGGING_RULES enables "quorvane.turns.debug".
Q_DECLARE_LOGGING_CATEGORY(lcTurns)

// How long the GUI thread goes without taking input: each turn of its event
// loop, from waking up to waiting again, on the clock, in the thread's own
// CPU time, and less the time it waited for a CPU other programs had. Where the loop runs on GLib, its poll is watched and every turn
// is timed whole; elsewhere a short timer measures how late it fires, which a
// turn holding the thread delays by about that turn's length. It measures
// while someone watches or its category logs: benchmarks and journeys read
// the longest turn of a stretch of time, and turns of 50 ms or more are
// logged.
class TurnMeter : public QObject
{
    Q_OBJECT

public:
    enum class Source { EventLoopPoll, LateTimer };
    struct Turn
    {
        qint64 wallNs = 0;
        qint64 cpuNs = 0;
        // Of the clock's time, how long the thread was ready but had no CPU
        // (other programs had them).
        qint64 cpuWaitNs = 0;
        // The turn as it would be on a machine with a CPU free for it: its
        // work, and what it waited for of its own (a lock, a disk, a frame).
        qint64 ownNs() const { return wallNs - cpuWaitNs; }
    };

    // The turns that ended since it was made, while it lives.
    class Watch
    {
    public:
        // The longest on the clock, and the longest of the turn's own time.
        Turn longest() const;
        Turn longestOwn() const;
        // The most CPU time one turn took.
        qint64 longestCpuNs() const;
        int turns() const;

    private:
        friend class TurnMeter;
        struct Seen
        {
            Turn longest;
            Turn longestOwn;
            qint64 longestCpuNs = 0;
            int turns = 0;
        };
        std::shared_ptr<Seen> m_seen;
    };

    explicit TurnMeter(Source source = bestSource(), QObject *parent = nullptr);
    ~TurnMeter() override;

    // The event loop's poll where this thread's loop runs on GLib.
    static Source bestSource();
    Source source() const { return m_source; }
    // Measures from now on, as long as the watch or a copy of it lives.
    Watch watch();
    // The same, from the process's launch (CLOCK_MONOTONIC): before the
    // event loop first ran in the thread, the thread's whole life so far is
    // one turn, its CPU time all the thread's.
    Watch watchFromLaunch(qint64 launchedNs);
    // The same, from now: for a start made now, in a process that ran before
    // it, the work until its event loop first runs is one turn.
    Watch watchFromNow();

    // The turn a user notices: input waits that long.
    static constexpr qint64 NoticedTurnNs = 50 * 1000000LL;

private:
    struct PollHook;
    void turnBegins();
    void turnEnds();
    void timerFired();
    void record(const Turn &turn);
    bool measures();
    void followWatches();

    Source m_source;
    bool m_logs = false;
    QElapsedTimer m_clock;
    std::vector<std::weak_ptr<Watch::Seen>> m_watches;
    std::unique_ptr<PollHook> m_poll;
    QTimer m_lateTimer;
    bool m_inTurn = false;
    qint64 m_turnBeganNs = 0;
    qint64 m_turnCpuBeganNs = 0;
    qint64 m_turnCpuWaitBeganNs = 0;
};
