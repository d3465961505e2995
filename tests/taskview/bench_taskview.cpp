// Rebuild figures of the task view: the list and map scenes built offscreen
// over one project of N tasks, timed against the model load of the same list,
// with the SQL statements per rebuild and the memory across 50 rebuilds.
// Sizes on the command line (default 1000 5000); prints figures, never fails on time.
#include "statementcounter.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {
constexpr int Repeats = 5;
constexpr int MemoryRebuilds = 50;

long residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// One project of n tasks in groups of seven: a task, two subtasks, four sub-subtasks.
bool generate(QSqlDatabase db, const QString &project, int n)
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertProject(db, project, project);
    for (int i = 0; i < n && ok; ++i) {
        Task task;
        task.uid = QStringLiteral("%1-T%2").arg(project).arg(i);
        task.name = QStringLiteral("Task %1").arg(i, 6, 10, QLatin1Char('0'));
        task.project = project;
        const int inGroup = i % 7;
        const int group = i - inGroup;
        if (inGroup == 1 || inGroup == 2)
            task.superUID = QStringLiteral("%1-T%2").arg(project).arg(group);
        else if (inGroup >= 3)
            task.superUID = QStringLiteral("%1-T%2").arg(project).arg(group + 1 + (inGroup - 3) / 2);
        task.comment = QStringLiteral("<p>Note of task %1</p>").arg(i);
        ok = insertTask(db, task);
    }
    return ok && db.commit();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i) {
        work();
        settle();
    }
    return double(timer.nsecsElapsed()) / 1e6 / Repeats;
}

struct Figures
{
    int tasks = 0;
    double loadMs = 0;
    double listMs = 0;
    double mapMs = 0;
    int statements = 0;
    int nodes = 0;
    long memoryBeforeKB = 0;
    long memoryAfterKB = 0;
};

Figures measure(int tasks)
{
    const QString project = QStringLiteral("P%1").arg(tasks);
    Figures figures;
    figures.tasks = tasks;
    if (!generate(TestDatabase::master(), project, tasks)) {
        std::fprintf(stderr, "could not build %d tasks\n", tasks);
        return figures;
    }
    ViewCase view = TaskViewFixture::project(project);
    view.showRecentlyCompleted = false;

    TaskViewScene scene;
    AIActionMapWidget &controller = scene.controller;
    controller.setCurrentProjectUID(project, 0);
    controller.setReadOnly(false);
    figures.loadMs = msOf([&] { view.build(TestDatabase::master()); });

    controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);
    controller.setModel(scene.load(view));
    settle();
    figures.listMs = msOf([&] { controller.reload(false); });
    figures.nodes = controller.nodeList().size();

    {
        const StatementCounter statements;
        controller.reload(false);
        figures.statements = statements.count();
    }
    settle();

    figures.memoryBeforeKB = residentKB();
    for (int i = 0; i < MemoryRebuilds; ++i) {
        controller.reload(false);
        settle();
    }
    figures.memoryAfterKB = residentKB();

    controller.setMapStyle(AIActionMapWidget::XA_MapStyleWBS);
    controller.reload(false);
    settle();
    figures.mapMs = msOf([&] { controller.reload(false); });
    return figures;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    TaskViewScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};

    QList<Figures> all;
    for (int size : qAsConst(sizes)) {
        const Figures f = measure(size);
        all << f;
        std::printf("%6d tasks: %5d nodes | model load %8.1f ms | list rebuild %8.1f ms (%.2fx the load) | "
                    "WBS rebuild %8.1f ms | %d SQL statements per rebuild (%.2f per node) | "
                    "RSS %ld -> %ld kB after %d rebuilds (%+.1f%%)\n",
                    f.tasks, f.nodes, f.loadMs, f.listMs, f.listMs / f.loadMs, f.mapMs, f.statements,
                    double(f.statements) / qMax(1, f.nodes), f.memoryBeforeKB, f.memoryAfterKB, MemoryRebuilds,
                    100.0 * double(f.memoryAfterKB - f.memoryBeforeKB) / double(qMax(1L, f.memoryBeforeKB)));
    }
    if (all.size() >= 2) {
        const Figures &small = all.first();
        const Figures &large = all.last();
        std::printf("growth %d -> %d tasks (%.1fx): list rebuild %.2fx, WBS rebuild %.2fx\n", small.tasks,
                    large.tasks, double(large.tasks) / small.tasks, large.listMs / small.listMs,
                    large.mapMs / small.mapMs);
    }
    return 0;
}
