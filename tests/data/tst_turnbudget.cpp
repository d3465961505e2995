#include "testenvironment.h"
#include "threadwork.h"
#include "turnbudget.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {
// Keeps the calling thread at work for `ms` of its own time.
void work(qint64 ms)
{
    keepTheThreadAtWork(ms * 1000000);
}
} // namespace

// A slice takes what is left of its turn of the event loop: the work done
// before it in the turn, the slices of other lists included, counts; the
// next turn has a budget of its own.
class TestTurnBudget : public QObject
{
    Q_OBJECT

private slots:
    void workBeforeASliceCountsForItsTurn_data()
    {
        QTest::addColumn<qint64>("workBeforeMs");
        QTest::addColumn<bool>("spent");
        QTest::newRow("none") << qint64(0) << false;
        QTest::newRow("a part of the turn") << TurnBudget::TurnWorkMs / 2 << false;
        QTest::newRow("the whole turn") << TurnBudget::TurnWorkMs << true;
    }
    void workBeforeASliceCountsForItsTurn()
    {
        QFETCH(qint64, workBeforeMs);
        QFETCH(bool, spent);
        bool sliceSpent = !spent;
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            work(workBeforeMs);
            sliceSpent = TurnBudget::slice(TurnBudget::TurnWorkMs).isSpent();
            ran = true;
        });
        QTRY_VERIFY(ran);
        QCOMPARE(sliceSpent, spent);
    }

    void slicesOfOneTurnShareIt()
    {
        QList<bool> spent;
        QTimer first;
        QTimer second;
        for (QTimer *timer : {&first, &second}) {
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [&spent] {
                const ThreadWorkBudget slice = TurnBudget::slice(TurnBudget::TurnWorkMs * 2);
                spent << slice.isSpent();
                // Each slice uses its budget.
                while (!slice.isSpent()) {
                }
            });
        }
        // Both timers come due in the same turn.
        first.start(0);
        second.start(0);
        QTRY_COMPARE(spent.size(), 2);
        QCOMPARE(spent, (QList<bool>{false, true}));

        // A later turn starts a budget of its own.
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        first.start(0);
        QTRY_COMPARE(spent.size(), 3);
        QVERIFY(!spent.at(2));
    }

    // A window shown in a turn has its first frame come later in it: the
    // slices after the show leave the rest of that turn to the frame.
    void aSpentTurnLeavesItsSlicesNothing()
    {
        QList<bool> spent;
        QTimer show;
        QTimer slice;
        show.setSingleShot(true);
        slice.setSingleShot(true);
        connect(&show, &QTimer::timeout, this, [] { TurnBudget::spendTurn(); });
        connect(&slice, &QTimer::timeout, this,
                [&spent] { spent << TurnBudget::slice(TurnBudget::TurnWorkMs).isSpent(); });
        // Both come due in the same turn, the show first.
        show.start(0);
        slice.start(0);
        QTRY_COMPARE(spent.size(), 1);
        QVERIFY(spent.at(0));

        // The next turn has its budget again.
        slice.start(0);
        QTRY_COMPARE(spent.size(), 2);
        QVERIFY(!spent.at(1));
    }

    // Work that asks again long after, with no turn between, has a turn of its own.
    void aCallerWithoutTheLoopGetsAFreshBudget()
    {
        const ThreadWorkBudget first = TurnBudget::slice(1);
        work(TurnBudget::TurnWorkMs);
        QVERIFY(first.isSpent());
        QThread::msleep(300);
        QVERIFY(!TurnBudget::slice(10).isSpent());
    }
};

QUORVANE_TEST_MAIN(TestTurnBudget)
#include "tst_turnbudget.moc"
