#include "logcapture.h"
#include "testenvironment.h"
#include "threadwork.h"
#include "threadtimes.h"
#include "turnmeter.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <ctime>

Q_DECLARE_METATYPE(TurnMeter::Source)

namespace {
constexpr qint64 Ms = 1000000;
constexpr qint64 BlockMs = 120;

// Holds the thread for that much of its own CPU time: as long on the clock
// at least, however busy the machine is.
void holdTheThread(qint64 ms)
{
    keepTheThreadAtWork(ms * Ms);
}

// Runs the event loop for that long, on the clock.
void runTheLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

class TestTurnMeter : public QObject
{
    Q_OBJECT

private slots:
    void sources_data()
    {
        QTest::addColumn<TurnMeter::Source>("source");
        QTest::newRow("the event loop's poll") << TurnMeter::Source::EventLoopPoll;
        QTest::newRow("a timer that fires late") << TurnMeter::Source::LateTimer;
    }

    // Debian's Qt runs its event loop on GLib: the poll is what the program watches.
    void theProgramWatchesThePoll() { QCOMPARE(TurnMeter::bestSource(), TurnMeter::Source::EventLoopPoll); }

    // A turn that holds the thread for 120 ms is caught as that long, on the
    // clock, on the CPU and in its own time, and logged; the short turns
    // around it are not.
    void aLongTurnIsCaughtAndLogged_data() { sources_data(); }
    void aLongTurnIsCaughtAndLogged()
    {
        QFETCH(TurnMeter::Source, source);
        const LogCapture log;
        TurnMeter meter(source);
        QCOMPARE(meter.source(), source);
        const TurnMeter::Watch watch = meter.watch();
        runTheLoop(50);
        QTimer::singleShot(0, [] { holdTheThread(BlockMs); });
        runTheLoop(100);

        const TurnMeter::Turn longest = watch.longest();
        // The late timer sees the block less its interval at worst.
        QVERIFY2(longest.wallNs >= (BlockMs - 15) * Ms, qPrintable(QString::number(longest.wallNs / 1e6)));
        QVERIFY2(watch.longestCpuNs() >= (BlockMs - 15) * Ms, qPrintable(QString::number(watch.longestCpuNs() / 1e6)));
        // Its own time leaves out only what other programs took of the CPU.
        const TurnMeter::Turn own = watch.longestOwn();
        QVERIFY2(own.ownNs() >= (BlockMs - 15) * Ms && own.ownNs() <= own.wallNs,
                 qPrintable(QString::number(own.ownNs() / 1e6)));
        QVERIFY(watch.turns() > 2);
        // The block is logged once. A short turn a busy machine kept waiting
        // for the CPU is logged too, by the clock, but its own time is short.
        const QRegularExpression logged(
            QStringLiteral("a turn of ([0-9.]+) ms \\(([0-9.]+) ms on the CPU, ([0-9.]+) ms waiting for one\\)"));
        int blocks = 0;
        for (auto match = logged.globalMatch(log.text()); match.hasNext();) {
            const QRegularExpressionMatch turn = match.next();
            if (turn.captured(2).toDouble() >= BlockMs - 15) {
                ++blocks;
                continue;
            }
            const double ownMs = turn.captured(1).toDouble() - turn.captured(3).toDouble();
            QVERIFY2(ownMs < TurnMeter::NoticedTurnNs / 1e6, qPrintable(turn.captured(0)));
        }
        QCOMPARE(blocks, 1);
    }

    // A watch sees the turns after it was made, not those before.
    void aWatchSeesOnlyLaterTurns_data() { sources_data(); }
    void aWatchSeesOnlyLaterTurns()
    {
        QFETCH(TurnMeter::Source, source);
        TurnMeter meter(source);
        const TurnMeter::Watch before = meter.watch();
        QTimer::singleShot(0, [] { holdTheThread(BlockMs); });
        runTheLoop(100);
        const TurnMeter::Watch after = meter.watch();
        runTheLoop(100);
        QVERIFY(before.longest().wallNs >= (BlockMs - 15) * Ms);
        // On the CPU: a busy machine may stretch a later turn on the clock.
        QVERIFY2(after.longestCpuNs() < (BlockMs - 15) * Ms, qPrintable(QString::number(after.longestCpuNs() / 1e6)));
    }

    // Work before the event loop first runs (a start's) is one turn from the
    // launch: on the clock from then, on the CPU all the thread did. A watch
    // of another meter made at the same moment sees only the turns after it.
    void aWatchFromTheLaunchSeesTheWorkBeforeTheLoop_data() { sources_data(); }
    void aWatchFromTheLaunchSeesTheWorkBeforeTheLoop()
    {
        QFETCH(TurnMeter::Source, source);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 launchedNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
        TurnMeter meter(source);
        TurnMeter other(source);
        holdTheThread(BlockMs);
        const TurnMeter::Watch fromLaunch = meter.watchFromLaunch(launchedNs);
        const TurnMeter::Watch fromNow = other.watch();
        runTheLoop(50);
        QVERIFY2(fromLaunch.longest().wallNs >= (BlockMs - 15) * Ms,
                 qPrintable(QString::number(fromLaunch.longest().wallNs / 1e6)));
        QVERIFY2(fromLaunch.longestCpuNs() >= BlockMs * Ms, qPrintable(QString::number(fromLaunch.longestCpuNs() / 1e6)));
        QVERIFY2(fromNow.longestCpuNs() < BlockMs * Ms, qPrintable(QString::number(fromNow.longestCpuNs() / 1e6)));
    }

    // A start made in a process that ran before it (a test's): its work until
    // the event loop next runs is one turn, and what the thread did before
    // the start is not part of it.
    void aWatchFromNowSeesTheWorkUntilTheLoopRuns_data() { sources_data(); }
    void aWatchFromNowSeesTheWorkUntilTheLoopRuns()
    {
        QFETCH(TurnMeter::Source, source);
        TurnMeter meter(source);
        holdTheThread(BlockMs);
        const TurnMeter::Watch fromNow = meter.watchFromNow();
        holdTheThread(BlockMs / 2);
        runTheLoop(50);
        const QString cpuMs = QString::number(fromNow.longestCpuNs() / 1e6);
        QVERIFY2(fromNow.longestCpuNs() >= BlockMs / 2 * Ms, qPrintable(cpuMs));
        QVERIFY2(fromNow.longestCpuNs() < BlockMs * Ms, qPrintable(cpuMs));
    }

    // A block inside a nested event loop (a dialog, a menu) is a turn of its own.
    void aBlockInANestedLoopIsCaught()
    {
        TurnMeter meter;
        const TurnMeter::Watch watch = meter.watch();
        constexpr int NestedLoopMs = 1000;
        QTimer::singleShot(0, [] {
            QTimer::singleShot(10, [] { holdTheThread(BlockMs); });
            runTheLoop(NestedLoopMs);
        });
        runTheLoop(NestedLoopMs + 100);
        // The turn that runs the nested loop waits in it: it is not one long turn.
        const qint64 longest = watch.longest().wallNs;
        QVERIFY2(longest >= BlockMs * Ms && longest < NestedLoopMs * Ms, qPrintable(QString::number(longest / 1e6)));
    }
};

QUORVANE_TEST_MAIN(TestTurnMeter)
#include "tst_turnmeter.moc"
