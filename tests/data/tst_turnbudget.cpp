#include "testenvironment.h"
#include "turnbudget.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

// The slices of several lists due in one turn of the event loop share one
// deadline; the next turn has its own.
class TestTurnBudget : public QObject
{
    Q_OBJECT

private slots:
    void slicesOfOneTurnShareItsDeadline()
    {
        constexpr qint64 SliceMs = 40;
        QList<QDeadlineTimer> deadlines;
        QTimer first;
        QTimer second;
        for (QTimer *timer : {&first, &second}) {
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [&deadlines] {
                deadlines << TurnBudget::deadline(SliceMs);
                // Each slice uses its time.
                QThread::msleep(5);
            });
        }
        // Both timers come due in the same turn.
        first.start(0);
        second.start(0);
        QTRY_COMPARE(deadlines.size(), 2);
        QCOMPARE(deadlines.at(1).deadline(), deadlines.at(0).deadline());

        // A later turn starts a deadline of its own.
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        first.start(0);
        QTRY_COMPARE(deadlines.size(), 3);
        QVERIFY(deadlines.at(2).deadline() > deadlines.at(0).deadline());
    }

    // Work that asks again long after, with no turn between, has a turn of its own.
    void aCallerWithoutTheLoopGetsAFreshDeadline()
    {
        const QDeadlineTimer first = TurnBudget::deadline(10);
        QThread::msleep(300);
        const QDeadlineTimer later = TurnBudget::deadline(10);
        QVERIFY(!later.hasExpired());
        QVERIFY(later.deadline() > first.deadline());
    }
};

QUORVANE_TEST_MAIN(TestTurnBudget)
#include "tst_turnbudget.moc"
