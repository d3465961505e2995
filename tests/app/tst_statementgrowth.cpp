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
constexpr int SettleLimitMs = 30000;

struct Counts
{
    int start = -1;
    int nextSteps = -1;
    int project = -1;
};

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
        StatementCounter::waitUntilQuiet(QuietMs, StartSettleMs, SettleLimitMs);
        counts.start = counter.count();

        counter.reset();
        program.showList(QString(ReservedUID::ReviewNextSteps));
        StatementCounter::waitUntilQuiet(QuietMs, 0, SettleLimitMs);
        counts.nextSteps = counter.count();

        counter.reset();
        program.showList(LongTimeUser::projectUID(0));
        StatementCounter::waitUntilQuiet(QuietMs, 0, SettleLimitMs);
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
