// Rebuild figures of the task view: the program's own list rows and map nodes
// built offscreen over one project of N tasks, timed against the model load of
// the same list, with the scene objects per row, the time until the rebuild
// hands the window back and its longest batch after that, the SQL statements
// per rebuild and the memory across 50 rebuilds.
// Each time is the median of its repeats: a pause of the machine in one of
// them moves a mean by more than the growth between the sizes.
// Each size runs in a process of its own, the sizes taking turns over a few
// rounds; the growth is the median of the rounds' growths, each between sizes
// measured one after the other, so a machine that slows down or speeds up
// over the run moves both sides of a growth alike.
// Sizes on the command line (default 1000 5000); prints figures, never fails on time.
#include "statementcounter.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Repeats = 7;
constexpr int Rounds = 3;
constexpr int MemoryRebuilds = 50;
// Turns of the event loop in which no old row went: the rest stays.
constexpr int SettleIdleTurns = 100;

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

// The rows of the rebuild before the last one: those it did not take again go a slice at a time.
QList<QPointer<QQuickItem>> oldRows;

void rebuild(AIActionMapWidget &controller)
{
    for (QQuickItem *node : controller.nodeList())
        oldRows << node;
    controller.reload(false);
}

// Rows the rebuild took again are not old rows.
bool oldRowsRemain(const AIActionMapWidget &controller)
{
    oldRows.removeAll(nullptr);
    const QList<QQuickItem *> &nodes = controller.nodeList();
    // A set: a search of the list per old row would grow with the square of the rows.
    const QSet<QQuickItem *> shown(nodes.begin(), nodes.end());
    oldRows.erase(std::remove_if(oldRows.begin(), oldRows.end(),
                                 [&shown](const QPointer<QQuickItem> &row) { return shown.contains(row.data()); }),
                  oldRows.end());
    return !oldRows.isEmpty();
}

// Until the scene work of the last rebuild is done and the old rows are gone,
// or no more of them go.
void settle(const TaskViewScene &scene)
{
    int idleTurns = 0;
    while (idleTurns < SettleIdleTurns) {
        const int before = oldRows.size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!scene.controller.sceneBuildPending() && !oldRowsRemain(scene.controller))
            return;
        idleTurns = scene.controller.sceneBuildPending() || oldRows.size() < before ? 0 : idleTurns + 1;
    }
}

// The bars every rebuild reaches by name, which the test container leaves
// out: a name the scene lacks is searched for through every row's objects.
void addBarsTheRebuildReaches(TaskViewScene &scene)
{
    QQmlComponent component(scene.view.engine());
    component.setData("import QtQuick 2.12\n"
                      "Item {\n"
                      "    Item { objectName: \"scopeFieldFrame\"\n"
                      "        function setCurrentScopeFilter(selector, index) {}\n"
                      "        function reloadSelectionOptions() {} }\n"
                      "    Item { objectName: \"searchFieldInput\"; property string text: \"\"\n"
                      "        function activate() {} }\n"
                      "    Item { objectName: \"mapExtDashboardInspectorDetails\" }\n"
                      "}\n",
                      QUrl());
    auto *bars = qobject_cast<QQuickItem *>(component.create());
    if (!bars) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return;
    }
    QQuickItem *container = scene.item("mapLayoutItem");
    bars->setParent(container);
    bars->setParentItem(container);
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double msOf(const TaskViewScene &scene, const std::function<void()> &work)
{
    QVector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < Repeats; ++i) {
        timer.start();
        work();
        settle(scene);
        times << double(timer.nsecsElapsed()) / 1e6;
    }
    return median(times);
}

struct Figures
{
    int tasks = 0;
    double loadMs = 0;
    double listMs = 0;
    double mapMs = 0;
    int statements = 0;
    int nodes = 0;
    double objectsPerRow = 0;
    double firstBatchMs = 0;
    double longestBatchMs = 0;
    long memoryBeforeKB = 0;
    long memoryAfterKB = 0;
};

// The list rebuild as the window lives it: until the rebuild returns with the
// rows on show, then the longest turn of the event loop while the batches run
// and the old rows go.
void measureBatches(TaskViewScene &scene, Figures &figures)
{
    AIActionMapWidget &controller = scene.controller;
    QVector<double> firstBatches;
    QElapsedTimer timer;
    for (int i = 0; i < Repeats; ++i) {
        timer.start();
        rebuild(controller);
        firstBatches << double(timer.nsecsElapsed()) / 1e6;
        while (controller.sceneBuildPending()) {
            timer.start();
            QCoreApplication::processEvents();
            figures.longestBatchMs = qMax(figures.longestBatchMs, double(timer.nsecsElapsed()) / 1e6);
        }
        settle(scene);
    }
    figures.firstBatchMs = median(firstBatches);
}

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

    // The rows and nodes the program shows, not the controller tests' stand-ins;
    // the globals outlive the scene that reads them.
    XAGlobalsHandler globals;
    globals.setPlatformName(QStringLiteral("windows"));
    TaskViewScene scene;
    AIActionMapWidget &controller = scene.controller;
    scene.view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
    addBarsTheRebuildReaches(scene);
    controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
    controller.setNotePreviewLines(2);
    controller.setCurrentProjectUID(project, 0);
    controller.setReadOnly(false);
    figures.loadMs = msOf(scene, [&] { view.build(TestDatabase::master()); });

    controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);
    controller.setModel(scene.load(view));
    settle(scene);
    // Warm, as the model load: the first rebuild after the rows' creation and
    // the script garbage of their creation stay out of the figure.
    rebuild(controller);
    controller.finishSceneBuild();
    settle(scene);
    scene.view.engine()->collectGarbage();
    figures.listMs = msOf(scene, [&] {
        rebuild(controller);
        controller.finishSceneBuild();
    });
    measureBatches(scene, figures);
    figures.nodes = controller.nodeList().size();
    int objects = 0;
    for (const QQuickItem *node : controller.nodeList())
        objects += 1 + node->findChildren<QObject *>().size();
    figures.objectsPerRow = double(objects) / qMax(1, figures.nodes);

    {
        const StatementCounter statements;
        rebuild(controller);
        controller.finishSceneBuild();
        figures.statements = statements.count();
    }
    settle(scene);

    // Script garbage is collected when the engine allocates enough: a
    // rebuild that allocates little would leave it in the figure.
    scene.view.engine()->collectGarbage();
    figures.memoryBeforeKB = residentKB();
    for (int i = 0; i < MemoryRebuilds; ++i) {
        rebuild(controller);
        controller.finishSceneBuild();
        settle(scene);
    }
    scene.view.engine()->collectGarbage();
    figures.memoryAfterKB = residentKB();

    controller.setMapStyle(AIActionMapWidget::XA_MapStyleWBS);
    rebuild(controller);
    controller.finishSceneBuild();
    settle(scene);
    figures.mapMs = msOf(scene, [&] {
        rebuild(controller);
        controller.finishSceneBuild();
    });
    // The nodes go before the scene that their bindings read.
    for (QQuickItem *node : controller.nodeList())
        oldRows << node;
    controller.resetSceneView();
    settle(scene);
    return figures;
}

// One size in this process: its figures, and last "times <list ms> <WBS ms>" for the growth.
int measureOneSize(int argc, char *argv[], int size)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    TaskViewScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;
    const Figures f = measure(size);
    std::printf("%6d tasks: %5d nodes | model load %8.1f ms | list rebuild %8.1f ms (%.2fx the load) | "
                "%.0f objects per row | first batch %6.1f ms, longest batch %6.1f ms | WBS rebuild %8.1f ms | %d SQL statements per rebuild (%.2f per node) | "
                "RSS %ld -> %ld kB after %d rebuilds (%+.1f%%)\n",
                f.tasks, f.nodes, f.loadMs, f.listMs, f.listMs / f.loadMs, f.objectsPerRow, f.firstBatchMs, f.longestBatchMs, f.mapMs, f.statements,
                double(f.statements) / qMax(1, f.nodes), f.memoryBeforeKB, f.memoryAfterKB, MemoryRebuilds,
                100.0 * double(f.memoryAfterKB - f.memoryBeforeKB) / double(qMax(1L, f.memoryBeforeKB)));
    std::printf("times %.3f %.3f\n", f.listMs, f.mapMs);
    return f.nodes > 0 ? 0 : 1;
}

struct Times
{
    double listMs = 0;
    double mapMs = 0;
};

// Each size in a fresh process of its own: a size measured after another
// finds the memory the other's rows left behind, and runs slower for it.
bool measureInOwnProcess(const QString &program, int size, Times *times)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QStringLiteral("--one"), QString::number(size)});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "measuring %d tasks failed\n", size);
        return false;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words.first() == "times") {
            times->listMs = words.at(1).toDouble();
            times->mapMs = words.at(2).toDouble();
        } else if (!line.isEmpty()) {
            std::printf("%s\n", line.constData());
        }
    }
    std::fflush(stdout);
    return times->listMs > 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--one") == 0)
        return measureOneSize(argc, argv, QByteArray(argv[2]).toInt());

    QCoreApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 5000};

    QVector<QVector<double>> listMs(sizes.size());
    QVector<QVector<double>> mapMs(sizes.size());
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        for (int s = 0; s < sizes.size(); ++s) {
            Times times;
            if (!measureInOwnProcess(QCoreApplication::applicationFilePath(), sizes.at(s), &times))
                return 1;
            listMs[s] << times.listMs;
            mapMs[s] << times.mapMs;
        }
    }
    for (int s = 0; s < sizes.size(); ++s)
        std::printf("%6d tasks, median of the rounds: list rebuild %8.1f ms, WBS rebuild %8.1f ms\n", sizes.at(s),
                    median(listMs.at(s)), median(mapMs.at(s)));
    if (sizes.size() >= 2) {
        const int large = sizes.size() - 1;
        QVector<double> listGrowth;
        QVector<double> mapGrowth;
        for (int round = 0; round < Rounds; ++round) {
            listGrowth << listMs.at(large).at(round) / listMs.first().at(round);
            mapGrowth << mapMs.at(large).at(round) / mapMs.first().at(round);
        }
        std::printf("growth %d -> %d tasks (%.1fx), median of the rounds: list rebuild %.2fx, WBS rebuild %.2fx\n",
                    sizes.first(), sizes.at(large), double(sizes.at(large)) / sizes.first(), median(listGrowth),
                    median(mapGrowth));
    }
    return 0;
}
