// Figures of the project dashboard: rebuilding ten panels in the real
// container over N tasks, timed against a plain scan of the same rows through
// the same driver, with the statements one statistics panel runs. Sizes on
// the command line, ascending (default 1000 5000); the last line compares the
// largest size with the smallest. Prints figures, never fails on time.
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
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

namespace {
constexpr int Repeats = 3;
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

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double scanMs()
{
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(TestDatabase::master());
        query.exec(QStringLiteral("select * from aiitems"));
        while (query.next())
            query.value(0);
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

double reloadMs(AIActionMapWidget &controller)
{
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        controller.reloadDashboard();
        QCoreApplication::processEvents();
        times << timer.nsecsElapsed() / 1e6;
        controller.resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return median(times);
}

int statisticsPanelStatements(AIActionMapWidget &controller)
{
    StatementCounter statements;
    controller.addDashboardPanel(ReservedUID::ReviewCompletedWeekly, 0);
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
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};
    std::sort(sizes.begin(), sizes.end());
    ContainerScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !TaskFixture::insertProject(TestDatabase::master(), Project, Project)) {
        std::fprintf(stderr, "the benchmark database could not be made\n");
        return 1;
    }
    DashboardTiles::store({ReservedUID::ReviewCompletedDaily, ReservedUID::ReviewCompletedWeekly,
                           ReservedUID::ReviewOverdue, ReservedUID::ReviewToday, ReservedUID::ReviewThisWeek,
                           ReservedUID::ReviewFlagged, ReservedUID::ReviewSomeday, ReservedUID::ReviewPriority,
                           ReservedUID::Inbox, Project});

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

    std::printf("%8s %26s %24s\n", "N", "10 panels (x scan)", "statements per chart");
    int made = 0;
    QList<double> reloads;
    for (int n : sizes) {
        if (!generateUpTo(TestDatabase::master(), made, n)) {
            std::fprintf(stderr, "the tasks could not be added\n");
            return 1;
        }
        made = n;
        const double reload = reloadMs(controller);
        reloads << reload;
        std::printf("%8d %12.2f ms (%7.1fx) %24d\n", n, reload, reload / std::max(scanMs(), 1e-3),
                    statisticsPanelStatements(controller));
    }
    if (sizes.size() > 1)
        std::printf("%d tasks take %.2fx the time of %d tasks\n", sizes.last(), reloads.last() / reloads.first(),
                    sizes.first());
    return 0;
}
