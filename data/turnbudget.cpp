#include "turnbudget.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {
// Where the turn running now began, in the GUI thread's own time: the event
// loop's dispatcher announces each pass, before it waits and when it passes
// without waiting.
qint64 s_turnBeganNs = 0;
// When that was on the clock: work that asks much later, with no turn of
// the loop between (a caller that runs without the loop), has a turn of its own.
QElapsedTimer s_turnBegan;
constexpr qint64 TurnsAreShorterMs = 250;
quint64 s_turn = 0;
// The turn left to other work, if it is the one running now.
quint64 s_spentTurn = 0;

void turnBegins()
{
    s_turnBeganNs = ThreadClock::nowNs();
    s_turnBegan.start();
    ++s_turn;
}

bool followTurns()
{
    const QCoreApplication *application = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher =
        application ? QAbstractEventDispatcher::instance(application->thread()) : nullptr;
    if (!dispatcher)
        return false;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, turnBegins,
                     Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, turnBegins, Qt::DirectConnection);
    return true;
}

// False for work outside the event loop's thread, or before there is one:
// it has a turn of its own each time.
bool followTurnNow()
{
    const QCoreApplication *application = QCoreApplication::instance();
    static const bool following = followTurns();
    if (!following || !application || QThread::currentThread() != application->thread())
        return false;
    if (!s_turnBegan.isValid() || s_turnBegan.elapsed() > TurnsAreShorterMs)
        turnBegins();
    return true;
}
} // namespace

ThreadWorkBudget TurnBudget::slice(qint64 ms)
{
    if (!followTurnNow())
        return ThreadWorkBudget(ms);
    return ThreadWorkBudget::endingAt(std::min(ThreadClock::nowNs() + ms * 1000000, s_turnBeganNs + TurnWorkMs * 1000000));
}

void TurnBudget::spendTurn()
{
    if (!followTurnNow())
        return;
    s_turnBeganNs = std::min(s_turnBeganNs, ThreadClock::nowNs() - TurnWorkMs * 1000000);
    s_spentTurn = s_turn;
}

bool TurnBudget::leastWaits()
{
    return followTurnNow() && s_spentTurn == s_turn;
}

quint64 TurnBudget::turn()
{
    // Numbered apart from the loop's turns.
    static std::atomic<quint64> s_turnsOfTheirOwn{quint64(1) << 63};
    if (!followTurnNow())
        return ++s_turnsOfTheirOwn;
    return s_turn;
}
