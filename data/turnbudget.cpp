#include "turnbudget.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {
// Where the turn running now began, in the GUI thread's own time: the event
// loop's dispatcher announces each pass, before it waits and when it passes
// without waiting.
qint64 s_turnBeganNs = 0;
// When that was on the clock: work that asks much later, with no turn of
// the loop between (a caller that runs without the loop), has a turn of its own.
QElapsedTimer s_turnBegan;
constexpr qint64 TurnsAreShorterMs = 250;

void turnBegins()
{
    s_turnBeganNs = ThreadClock::nowNs();
    s_turnBegan.start();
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
} // namespace

ThreadWorkBudget TurnBudget::slice(qint64 ms)
{
    // Work outside the event loop's thread, or before there is one, has a turn of its own each time.
    const QCoreApplication *application = QCoreApplication::instance();
    static const bool following = followTurns();
    if (!following || !application || QThread::currentThread() != application->thread())
        return ThreadWorkBudget(ms);
    if (!s_turnBegan.isValid() || s_turnBegan.elapsed() > TurnsAreShorterMs)
        turnBegins();
    return ThreadWorkBudget::endingAt(std::min(ThreadClock::nowNs() + ms * 1000000, s_turnBeganNs + TurnWorkMs * 1000000));
}
