#include "turnbudget.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {
// Counts the turns: the event loop's dispatcher announces each pass, before
// it waits and when it passes without waiting.
quint64 s_turn = 1;
quint64 s_deadlineTurn = 0;
QDeadlineTimer s_deadline;
// When the deadline was given out: work that calls again much later, with
// no turn of the loop between (a caller that runs without the loop), has a
// turn of its own.
QElapsedTimer s_given;
constexpr qint64 TurnsAreShorterMs = 250;

bool countTurns()
{
    const QCoreApplication *application = QCoreApplication::instance();
    QAbstractEventDispatcher *dispatcher =
        application ? QAbstractEventDispatcher::instance(application->thread()) : nullptr;
    if (!dispatcher)
        return false;
    const auto next = [] { ++s_turn; };
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, next, Qt::DirectConnection);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, next, Qt::DirectConnection);
    return true;
}
} // namespace

QDeadlineTimer TurnBudget::deadline(qint64 ms)
{
    // Work outside the event loop's thread, or before there is one, has a turn of its own each time.
    const QCoreApplication *application = QCoreApplication::instance();
    static const bool counting = countTurns();
    if (!counting || !application || QThread::currentThread() != application->thread())
        return QDeadlineTimer(ms);
    if (s_deadlineTurn != s_turn || !s_given.isValid() || s_given.elapsed() > TurnsAreShorterMs) {
        s_deadlineTurn = s_turn;
        s_deadline = QDeadlineTimer(ms);
        s_given.start();
    }
    return s_deadline;
}
