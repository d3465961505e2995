// The statements the real program sends for its start, for Next Steps and for
// a project list, counted at the one place that runs statements: a library of
// ten times the projects, its tasks spread over all of them, sends as many.
#include "../taskmodel/longtimeuser.h"
#include "reserveduids.h"
#include "runningcontroller.h"
#include "statementcounter.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QtTest>
#include <cstdio>

namespace {
constexpr int Tasks = 8000;
constexpr int Contexts = 40;
// The start's last steps come a few seconds after the first frame.
constexpr int StartSettleMs = 4000;
constexpr int QuietMs = 1000;

struct Counts
{
    int start = -1;
    int nextSteps = -1;
    int project = -1;
};

// Waits until no statement has run for a while, and at least minimumMs.
void settle(const StatementCounter &counter, int minimumMs)
{
    QElapsedTimer since;
    since.start();
    int last = -1;
    QElapsedTimer quiet;
    quiet.start();
    while (since.elapsed() < 30000) {
        QTest::qWait(50);
        if (counter.count() != last) {
            last = counter.count();
            quiet.restart();
        } else if (quiet.elapsed() >= QuietMs && since.elapsed() >= minimumMs) {
            return;
        }
    }
}
} // namespace

class TestStatementGrowth : public QObject
{
    Q_OBJECT

private slots:
    void statementsDoNotGrowWithTheLibrary();

private:
    Counts countsFor(int projects);
};

Counts TestStatementGrowth::countsFor(int projects)
{
    Counts counts;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !LongTimeUser::generate(TestDatabase::master(), Tasks, LongTimeUser::Library{projects, Contexts}))
        return counts;
    {
        StatementCounter counter;
        RunningController program;
        if (!program.start())
            return counts;
        settle(counter, StartSettleMs);
        counts.start = counter.count();

        counter.reset();
        program.showList(QString(ReservedUID::ReviewNextSteps));
        settle(counter, 0);
        counts.nextSteps = counter.count();

        counter.reset();
        program.showList(LongTimeUser::projectUID(0));
        settle(counter, 0);
        counts.project = counter.count();
    }
    TestDatabase::closeMaster();
    return counts;
}

void TestStatementGrowth::statementsDoNotGrowWithTheLibrary()
{
    const Counts small = countsFor(200);
    const Counts large = countsFor(2000);
    std::printf("statements for 200 projects: start %d, next steps %d, project %d\n", small.start, small.nextSteps,
          small.project);
    std::printf("statements for 2000 projects: start %d, next steps %d, project %d\n", large.start, large.nextSteps,
          large.project);
    QVERIFY(small.start > 0 && small.nextSteps > 0 && small.project > 0);
    QCOMPARE(large.start, small.start);
    QCOMPARE(large.nextSteps, small.nextSteps);
    QCOMPARE(large.project, small.project);
}

QUORVANE_TEST_MAIN(TestStatementGrowth)
#include "tst_statementgrowth.moc"
