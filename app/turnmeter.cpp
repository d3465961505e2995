/*
 * Times the turns of a thread's event loop and adds each to the results of the live watches. In
 * poll mode a GLib source marks the end of a turn before a poll and the beginning of the next
 * after it. In timer mode each timeout closes one interval, takes its lateness as the turn, and
 * opens the next. Both ways meet in record(). The meter holds the results only weakly, so dropping
 * the last copy of a Watch ends its measuring.
 */
#include "turnmeter.h"

#include "threadtimes.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <algorithm>
#include <ctime>

#ifdef QUORVANE_HAS_GLIB
#include <glib.h>
#endif

Q_LOGGING_CATEGORY(lcTurns, "quorvane.turns", QtInfoMsg)

namespace {
// Short enough that a turn of the noticed length shows as late by most of it.
constexpr int LateTimerIntervalMs = 10;
} // namespace

#ifdef QUORVANE_HAS_GLIB
// A source that is never ready: GLib asks it before every poll (the turn
// ends) and after it (the next begins). Asked before any other source, it
// sees every poll, also those of nested loops.
struct TurnMeter::PollHook
{
    struct Source
    {
        // Must stay the first member: GLib allocates the whole struct but hands out a GSource
        // pointer, which is cast back to Source.
        GSource base;
        TurnMeter *meter;
    };

    explicit PollHook(TurnMeter *meter)
    {
        // Static because GLib keeps a pointer to this table. The timeout of -1 puts no limit on
        // the poll, and FALSE from both callbacks keeps the source from being dispatched.
        static GSourceFuncs funcs = {
            [](GSource *source, gint *timeout) -> gboolean {
                *timeout = -1;
                reinterpret_cast<Source *>(source)->meter->turnEnds();
                return FALSE;
            },
            [](GSource *source) -> gboolean {
                reinterpret_cast<Source *>(source)->meter->turnBegins();
                return FALSE;
            },
            [](GSource *, GSourceFunc, gpointer) -> gboolean { return G_SOURCE_CONTINUE; },
            nullptr,
            nullptr,
            nullptr,
        };
        source = g_source_new(&funcs, sizeof(Source));
        // Set before the source is attached, since the callbacks read it without a check.
        reinterpret_cast<Source *>(source)->meter = meter;
        // The smallest number is GLib's highest priority. Once a source is ready, GLib may skip
        // those of lower priority, which would lose the end of a turn.
        g_source_set_priority(source, G_MININT);
        GMainContext *context = g_main_context_ref_thread_default();
        g_source_attach(source, context);
        g_main_context_unref(context);
    }
    ~PollHook()
    {
        // Destroying detaches the source from its context, so no callback reaches a meter that is
        // gone; the unref then gives up the reference from g_source_new().
        g_source_destroy(source);
        g_source_unref(source);
    }

    GSource *source = nullptr;
};
#else
struct TurnMeter::PollHook
{
    explicit PollHook(TurnMeter *) {}
};
#endif

TurnMeter::Turn TurnMeter::Watch::longest() const
{
    return m_seen->longest;
}

TurnMeter::Turn TurnMeter::Watch::longestOwn() const
{
    return m_seen->longestOwn;
}

qint64 TurnMeter::Watch::longestCpuNs() const
{
    return m_seen->longestCpuNs;
}

int TurnMeter::Watch::turns() const
{
    return m_seen->turns;
}

// A request for the poll falls back to the timer where the poll is not available, so source() can
// differ from what was asked for. Whether the category logs is read once, here; enabling it later
// does not change this meter.
TurnMeter::TurnMeter(Source source, QObject *parent)
    : QObject(parent)
    , m_source(source == Source::EventLoopPoll && bestSource() != Source::EventLoopPoll ? Source::LateTimer : source)
    , m_logs(lcTurns().isDebugEnabled())
{
    m_clock.start();
    m_lateTimer.setTimerType(Qt::PreciseTimer);
    m_lateTimer.setInterval(LateTimerIntervalMs);
    connect(&m_lateTimer, &QTimer::timeout, this, &TurnMeter::timerFired);
    if (m_source == Source::EventLoopPoll)
        m_poll = std::make_unique<PollHook>(this);
    followWatches();
}

// Defined here because the unique_ptr needs the complete PollHook to delete it.
TurnMeter::~TurnMeter() = default;

TurnMeter::Source TurnMeter::bestSource()
{
#ifdef QUORVANE_HAS_GLIB
    const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (dispatcher && dispatcher->inherits("QEventDispatcherGlib"))
        return Source::EventLoopPoll;
#endif
    return Source::LateTimer;
}

TurnMeter::Watch TurnMeter::watch()
{
    Watch watch;
    watch.m_seen = std::make_shared<Watch::Seen>();
    m_watches.push_back(watch.m_seen);
    followWatches();
    return watch;
}

TurnMeter::Watch TurnMeter::watchFromLaunch(qint64 launchedNs)
{
    Watch made = watch();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 sinceLaunchNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec - launchedNs;
    // Replaces any marks watch() has just set. A launch 300 ms ago puts the beginning 300 ms
    // before the clock's present reading, which may be negative; a launch time in the future is
    // taken as now. The zero CPU marks charge the turn with all the thread has used.
    m_inTurn = true;
    m_turnBeganNs = m_clock.nsecsElapsed() - std::max<qint64>(0, sinceLaunchNs);
    m_turnCpuBeganNs = 0;
    m_turnCpuWaitBeganNs = 0;
    return made;
}

TurnMeter::Watch TurnMeter::watchFromNow()
{
    Watch made = watch();
    // A turn already under way keeps its earlier beginning; in timer mode watch() may have begun
    // one itself.
    if (!m_inTurn)
        turnBegins();
    return made;
}

bool TurnMeter::measures()
{
    // Expired watches are dropped here, so each caller also tidies the list before deciding
    // whether to measure.
    m_watches.erase(std::remove_if(m_watches.begin(), m_watches.end(),
                                   [](const std::weak_ptr<Watch::Seen> &seen) { return seen.expired(); }),
                    m_watches.end());
    return m_logs || !m_watches.empty();
}

void TurnMeter::followWatches()
{
    if (m_source != Source::LateTimer)
        return;
    if (!measures()) {
        m_lateTimer.stop();
    } else if (!m_lateTimer.isActive()) {
        // The marks are set along with the timer, so the time it stood still does not count as
        // lateness.
        m_lateTimer.start();
        turnBegins();
    }
}

void TurnMeter::turnBegins()
{
    if (!measures())
        return;
    m_inTurn = true;
    m_turnBeganNs = m_clock.nsecsElapsed();
    m_turnCpuBeganNs = ThreadClock::nowNs();
    m_turnCpuWaitBeganNs = threadWaitForCpuNs();
}

void TurnMeter::turnEnds()
{
    // Drops the end of a turn whose beginning was not measured, such as one already running when
    // the first watch was made.
    if (!std::exchange(m_inTurn, false))
        return;
    record({m_clock.nsecsElapsed() - m_turnBeganNs, ThreadClock::nowNs() - m_turnCpuBeganNs,
            threadWaitForCpuNs() - m_turnCpuWaitBeganNs});
}

void TurnMeter::timerFired()
{
    // How late it fired is how long a turn kept it waiting.
    const qint64 sinceLast = m_clock.nsecsElapsed() - m_turnBeganNs;
    const qint64 cpu = ThreadClock::nowNs() - m_turnCpuBeganNs;
    // A timeout 73 ms after the last mark is 63 ms late; one after 9 ms counts as 0, not as -1.
    const qint64 late = std::max<qint64>(0, sinceLast - LateTimerIntervalMs * 1000000LL);
    m_inTurn = false;
    // The wait is capped at the lateness, so the turn's own time cannot fall below zero.
    record({late, cpu, std::min(late, threadWaitForCpuNs() - m_turnCpuWaitBeganNs)});
    // Stops the timer when the last watch has gone; a new interval begins only if it still runs.
    followWatches();
    if (m_lateTimer.isActive())
        turnBegins();
}

void TurnMeter::record(const Turn &turn)
{
    for (const std::weak_ptr<Watch::Seen> &watch : m_watches) {
        if (const std::shared_ptr<Watch::Seen> seen = watch.lock()) {
            // The three maxima are kept apart and may come from different turns. Of a turn of 80
            // ms with 50 ms of waiting and one of 60 ms with none, the first is the longest and
            // the second the longest of its own time.
            if (turn.wallNs > seen->longest.wallNs)
                seen->longest = turn;
            if (turn.ownNs() > seen->longestOwn.ownNs())
                seen->longestOwn = turn;
            seen->longestCpuNs = std::max(seen->longestCpuNs, turn.cpuNs);
            ++seen->turns;
        }
    }
    if (m_logs && turn.wallNs >= NoticedTurnNs)
        qCDebug(lcTurns).noquote() << QStringLiteral("a turn of %1 ms (%2 ms on the CPU, %3 ms waiting for one)")
                                         .arg(turn.wallNs / 1e6, 0, 'f', 1)
                                         .arg(turn.cpuNs / 1e6, 0, 'f', 1)
                                         .arg(turn.cpuWaitNs / 1e6, 0, 'f', 1);
}
