// Figures of the project dashboard: building ten panels (Everything and both
// charts among them) in the real container over N tasks, up to the first
// frame drawn, timed against a plain scan of the same rows through the same
// driver, with the statements one statistics panel runs. Sizes on the command
// line, ascending (default 1000 5000); the last lines compare the largest
// size with the smallest and check that two changes a moment apart leave one
// set of panels. The same build is then timed in the real program (the main
// controller, its dock and scenes over the same kind of database), in a
// process of its own. Prints figures, never fails on time.
#include "../app/runningcontroller.h"
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "benchfigures.h"
#include "containerscene.h"
#include "dashboardtiles.h"
#include "reserveduids.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int Repeats = 5;
// Two tile changes this far apart, within the 50 ms the first one waits.
constexpr int QuickChangeGapMs = 20;
constexpr int SettleTimeoutMs = 10000;
constexpr double LargestToSmallestTarget = 5.5;
const QString Project = QStringLiteral("P-BENCH");

// Tasks up to the given count: due over the past and next weeks, some
// completed, some flagged.
bool generateUpTo(QSqlDatabase db, int from, int count)
{
    using namespace TaskFixture;
    bool ok = db.transaction();
    for (int i = from; i < count && ok; ++i) {
        Task task = TaskFixture::task("", qPrintable(Project));
        task.uid = QStringLiteral("T%1").arg(i);
        task.name = QStringLiteral("Task %1").arg(i);
        task.review = at(i % 21 - 10, 9 + i % 8);
        task.flagged = i % 7 == 0 ? 1 : 0;
        task.priority = i % 4;
        if (i % 5 == 0)
            task.completed = at(-(i % 14), 12);
        ok = insertTask(db, task);
    }
    return ok && db.commit();
}

double scanMs()
{
    QVector<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(TestDatabase::master());
        query.exec(QStringLiteral("select * from aiitems"));
        while (query.next())
            query.value(0);
        times << timer.nsecsElapsed() / 1e6;
    }
    return BenchFigures::median(times);
}

// The panels' lists and counts are read in the background; a figure taken
// before they are in would time the wrong thing.
void waitForPanelRows(AIActionMapWidget &controller)
{
    if (!QTest::qWaitFor([&controller] { return !controller.rowsPending(); }, 60000)) {
        std::fprintf(stderr, "the dashboard's rows were still pending after a minute\n");
        std::exit(1);
    }
}

// The build as the user waits for it: the panels made and the first frame
// drawn; rows counts the task rows the panels were given.
QVector<double> buildMs(AIActionMapWidget &controller, QQuickWindow *window, int &rows)
{
    QVector<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        controller.reloadDashboard();
        waitForPanelRows(controller);
        window->grabWindow();
        times << timer.nsecsElapsed() / 1e6;
        rows = controller.nodeList().size();
        controller.resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return times;
}

int panelsShown(QQuickItem *container)
{
    int count = 0;
    for (QQuickItem *item : container->childItems()) {
        if (item->isVisible()
            && QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("DashboardFrame_")))
            ++count;
    }
    return count;
}

// The program's own figures: the dashboard asked for as the library asks for
// it, after another list, until its ten panels are made and drawn.
int programFigures(const QList<int> &sizes, int tileCount)
{
    RunningController running;
    if (!running.start() || !running.showAtDesktopSize()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    auto *container = running.window()->findChild<QQuickItem *>(QStringLiteral("mapContainer"));
    std::printf("%8s %40s\n", "N", "in the program, first frame");
    int made = 0;
    QVector<double> smallest;
    QVector<double> largest;
    for (int n : sizes) {
        if (!generateUpTo(TestDatabase::master(), made, n)) {
            std::fprintf(stderr, "the tasks could not be added\n");
            return 1;
        }
        made = n;
        QVector<double> times;
        for (int r = 0; r < Repeats; ++r) {
            running.showList(ReservedUID::Inbox);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QElapsedTimer timer;
            timer.start();
            running.showList(ReservedUID::ProjectDashboard);
            if (!container || !QTest::qWaitFor([&] { return panelsShown(container) == tileCount; })) {
                std::fprintf(stderr, "the program showed no dashboard\n");
                return 1;
            }
            running.window()->grabWindow();
            times << timer.nsecsElapsed() / 1e6;
        }
        if (smallest.isEmpty())
            smallest = times;
        largest = times;
        std::printf("%8d %40s\n", n, qPrintable(BenchFigures::spreadText(times, " ms")));
    }
    if (sizes.size() > 1) {
        QVector<double> ratios;
        for (double time : qAsConst(largest))
            ratios << time / std::max(BenchFigures::median(smallest), 1e-3);
        BenchFigures::printAgainstTarget(
            QStringLiteral("in the program, %1 tasks against %2 tasks").arg(sizes.last()).arg(sizes.first()), ratios,
            LargestToSmallestTarget);
    }
    running.showList(ReservedUID::Inbox);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

int statisticsPanelStatements(AIActionMapWidget &controller)
{
    StatementCounter statements;
    controller.addDashboardPanel(ReservedUID::ReviewCompletedWeekly, 0);
    waitForPanelRows(controller);
    const int count = statements.count();
    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return count;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool inProgram = arguments.value(0) == QLatin1String("--program");
    if (inProgram)
        arguments.removeFirst();
    QList<int> sizes;
    for (const QString &argument : qAsConst(arguments))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};
    std::sort(sizes.begin(), sizes.end());
    if (inProgram)
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    else
        ContainerScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !TaskFixture::insertProject(TestDatabase::master(), Project, Project)) {
        std::fprintf(stderr, "the benchmark database could not be made\n");
        return 1;
    }
    const QStringList tiles{ReservedUID::ReviewCompletedDaily, ReservedUID::ReviewCompletedWeekly,
                            ReservedUID::ReviewOverdue,        ReservedUID::ReviewToday,
                            ReservedUID::ReviewThisWeek,       ReservedUID::ReviewFlagged,
                            ReservedUID::ReviewSomeday,        ReservedUID::ReviewEverything,
                            ReservedUID::ReviewPriority,       Project};
    DashboardTiles::store(tiles);
    if (inProgram)
        return programFigures(sizes, tiles.size());

    AIActionMapWidget controller;
    ContainerScene scene(ContainerOptions(), &controller);
    controller.initSceneView(&scene.engine, scene.window);
    controller.setCurrentProjectUID(ReservedUID::ProjectDashboard, 0);
    controller.setReadOnly(false);
    ViewCase view;
    view.uid = ReservedUID::ProjectDashboard;
    view.loadflag = ActionModel::LoadDashboardList;
    std::unique_ptr<ActionModel> model = view.build(TestDatabase::master());
    controller.setModel(model.get());
    controller.resetSceneView();

    BenchFigures::printMachineLoad("at the start");
    std::printf("%8s %40s %12s %10s %24s\n", "N", "10 panels, first frame", "x scan", "rows", "statements per chart");
    int made = 0;
    QVector<double> smallest;
    QVector<double> largest;
    for (int n : sizes) {
        if (!generateUpTo(TestDatabase::master(), made, n)) {
            std::fprintf(stderr, "the tasks could not be added\n");
            return 1;
        }
        made = n;
        int rows = 0;
        const QVector<double> builds = buildMs(controller, scene.window, rows);
        if (smallest.isEmpty())
            smallest = builds;
        largest = builds;
        std::printf("%8d %40s %11.1fx %10d %24d\n", n, qPrintable(BenchFigures::spreadText(builds, " ms")),
                    BenchFigures::median(builds) / std::max(scanMs(), 1e-3), rows,
                    statisticsPanelStatements(controller));
    }
    if (sizes.size() > 1) {
        QVector<double> ratios;
        for (double build : qAsConst(largest))
            ratios << build / std::max(BenchFigures::median(smallest), 1e-3);
        BenchFigures::printAgainstTarget(
            QStringLiteral("%1 tasks against %2 tasks").arg(sizes.last()).arg(sizes.first()), ratios,
            LargestToSmallestTarget);
    }

    // Two changes a moment apart: each builds, the later one takes the earlier one's panels.
    controller.reloadDashboard();
    controller.moveDashboardProjectUp(Project);
    QTest::qWait(QuickChangeGapMs);
    controller.moveDashboardProjectDown(Project);
    // The panels come one a turn: wait for the set, then long enough for a
    // second set that should not come.
    if (!QTest::qWaitFor([&] { return panelsShown(scene.item("mapContainer")) >= tiles.size(); }, SettleTimeoutMs))
        std::printf("the panels did not all come within %d ms\n", SettleTimeoutMs);
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int shown = panelsShown(scene.item("mapContainer"));
    std::printf("two changes %d ms apart leave %d panels for %d tiles: %s\n", QuickChangeGapMs, shown,
                int(tiles.size()), shown == tiles.size() ? "one set" : "NOT one set");
    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList programArguments{QStringLiteral("--program")};
    for (int n : qAsConst(sizes))
        programArguments << QString::number(n);
    std::printf("%s", BenchFigures::runOwnProcess(programArguments).constData());
    BenchFigures::printMachineLoad("at the end");
    if (shown != tiles.size())
        return 1;
    return 0;
}
