// What a user waits for when a list opens in the task view: the program's own
// list rows built offscreen over one project of N tasks, with frames drawn
// while the rows come as in the program (software renderer, a 1000 x 700
// window). For each size:
//  - the first open (no rows to reuse) and the reopen after another list,
//    from the moment the list's model is handed to the view: the time until
//    the first frame that shows every row of the viewport, the process CPU
//    until the view is idle, the longest turn of the event loop meanwhile,
//    and the row scenes made; the model's own load is timed beside them;
//  - the rebuild of the list on show (after an edit);
//  - memory: resident before the list's model, with it, and after the first
//    open; and per task added to the list on show (tasks written by another
//    connection in rounds, the list loaded again after each, as a sync does).
// Each size runs in a process of its own, the sizes taking turns over a few
// rounds; the ratios to the smallest size are medians of the rounds' ratios,
// each between sizes measured one after the other, so a machine that slows
// down or speeds up over the run moves both sides of a ratio alike.
// Sizes on the command line (default 20 2000 20000; the first is the
// reference); prints figures, never fails on time.
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
constexpr int Rounds = 3;
// A view is idle when a window this long passes with less CPU than this.
constexpr int IdleWindowMs = 200;
constexpr double IdleCpuMs = 6;
// Gives up waiting for idle after this long (the figure then says so).
constexpr qint64 SettleLimitMs = 300000;
// The other list the reopen comes back from.
constexpr int OtherListTasks = 20;
// The probe of the event loop's turns fires this often.
constexpr int TurnProbeMs = 5;
// Tasks added to the list on show in each round, for the memory per task;
// the first round's growth (a model loaded while the last one lives) stays
// out of the figure.
constexpr int AddedTasks = 250;
constexpr int AddingRounds = 5;

long statusKB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// A project of n tasks as a user keeps them: groups of seven (a task, two
// subtasks, four sub-subtasks); every third task with a note, every fifth
// reviewed in the next days, every seventh with a context.
bool generate(QSqlDatabase db, const QString &project, int n, int first = 0)
{
    using namespace TaskFixture;
    bool ok = db.transaction();
    if (first == 0)
        ok = ok && insertProject(db, project, project) && insertContext(db, project + QStringLiteral("-C"), project);
    for (int i = first; i < first + n && ok; ++i) {
        Task task;
        task.uid = QStringLiteral("%1-T%2").arg(project).arg(i);
        task.name = QStringLiteral("Task %1 of the list").arg(i, 6, 10, QLatin1Char('0'));
        task.project = project;
        const int inGroup = i % 7;
        const int group = i - inGroup;
        if (inGroup == 1 || inGroup == 2)
            task.superUID = QStringLiteral("%1-T%2").arg(project).arg(group);
        else if (inGroup >= 3)
            task.superUID = QStringLiteral("%1-T%2").arg(project).arg(group + 1 + (inGroup - 3) / 2);
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>Note of task %1, with a second line</p><p>and more</p>").arg(i);
        if (i % 5 == 0)
            task.review = at(i % 11, 9);
        ok = insertTask(db, task);
        if (ok && i % 7 == 0)
            ok = linkContext(db, task.uid, project + QStringLiteral("-C"));
    }
    return ok && db.commit();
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

// The row items of the container that a user sees.
QList<QQuickItem *> shownRows(const TaskViewScene &scene)
{
    QList<QQuickItem *> rows;
    QQuickItem *container = scene.item("mapContainer");
    if (!container)
        return rows;
    for (QQuickItem *item : container->childItems()) {
        if (item->isVisible() && item->opacity() > 0 && !item->property("itemUID").toString().isEmpty())
            rows << item;
    }
    return rows;
}

// Every row the viewport reaches is there: the rows on show cover the
// viewport from its top down to the end of the list (or the viewport's
// bottom), with no gap wider than the rows' inset.
bool viewportRowsMade(const TaskViewScene &scene)
{
    const QRectF view = scene.controller.visibleMapRect();
    const double bottom = qMin(view.bottom(), double(scene.controller.mapHeight()));
    QVector<QPair<double, double>> spans;
    for (const QQuickItem *row : shownRows(scene)) {
        if (row->y() + row->height() > view.top() && row->y() < bottom)
            spans.append({row->y(), row->y() + row->height()});
    }
    if (spans.isEmpty())
        return scene.controller.mapHeight() <= 0;
    std::sort(spans.begin(), spans.end());
    constexpr double Gap = 12;
    double reached = qMax(view.top(), spans.first().first - Gap);
    if (spans.first().first > reached + Gap)
        return false;
    for (const auto &span : spans) {
        if (span.first > reached + Gap)
            return false;
        reached = qMax(reached, span.second);
    }
    return reached + Gap >= bottom;
}

// What a user waits for from the moment a list is asked for.
struct Wait
{
    double firstRowsMs = -1;
    double cpuUntilIdleMs = 0;
    double wallUntilIdleMs = 0;
    double longestPauseMs = 0;
    bool settled = false;
};

// Runs the event loop as the program does after `work` (a call that asks
// for a list), drawing frames, until the view is idle.
Wait waitFor(TaskViewScene &scene, const std::function<void()> &work)
{
    Wait wait;
    QQuickWindow *window = &scene.view;
    bool rowsComplete = false;
    QElapsedTimer clock;
    // The first frame drawn once the viewport's rows are made shows them.
    const QMetaObject::Connection frames = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (rowsComplete && wait.firstRowsMs < 0)
            wait.firstRowsMs = double(clock.nsecsElapsed()) / 1e6;
    });
    // The longest time the event loop was away: a timer of a short interval
    // fires late by that much.
    QElapsedTimer sinceTurn;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    turns.setInterval(TurnProbeMs);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        wait.longestPauseMs = qMax(wait.longestPauseMs, double(sinceTurn.nsecsElapsed()) / 1e6 - TurnProbeMs);
        sinceTurn.start();
        if (!rowsComplete)
            rowsComplete = viewportRowsMade(scene);
    });

    const double cpuStart = cpuMs();
    clock.start();
    sinceTurn.start();
    work();
    wait.longestPauseMs = double(clock.nsecsElapsed()) / 1e6;
    rowsComplete = viewportRowsMade(scene);
    window->update();
    turns.start();

    while (clock.elapsed() < SettleLimitMs) {
        const double cpuWindowStart = cpuMs();
        const double wallWindowStart = double(clock.nsecsElapsed()) / 1e6;
        // Objects let go meanwhile go with the turns of the program's own loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop loop;
        QTimer::singleShot(IdleWindowMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (cpuMs() - cpuWindowStart < IdleCpuMs && wait.firstRowsMs >= 0 && !scene.controller.rowsPending()) {
            wait.cpuUntilIdleMs = cpuWindowStart - cpuStart;
            wait.wallUntilIdleMs = wallWindowStart;
            wait.settled = true;
            break;
        }
    }
    turns.stop();
    QObject::disconnect(frames);
    if (!wait.settled) {
        wait.cpuUntilIdleMs = cpuMs() - cpuStart;
        wait.wallUntilIdleMs = double(clock.nsecsElapsed()) / 1e6;
    }
    return wait;
}

struct Figures
{
    int tasks = 0;
    double modelLoadMs = 0;
    Wait firstOpen;
    int firstOpenScenes = 0;
    Wait reopen;
    int reopenScenes = 0;
    Wait rebuild;
    long beforeModelKB = 0;
    long withModelKB = 0;
    long residentKB = 0;
    long peakKB = 0;
    double perAddedTaskKB = 0;
};

QString describe(const Wait &wait)
{
    return QStringLiteral("first rows %1 ms, CPU until idle %2 ms (%3 ms wall%4), longest pause %5 ms")
        .arg(wait.firstRowsMs, 0, 'f', 1)
        .arg(wait.cpuUntilIdleMs, 0, 'f', 1)
        .arg(wait.wallUntilIdleMs, 0, 'f', 1)
        .arg(wait.settled ? QString() : QStringLiteral(", not idle yet"))
        .arg(wait.longestPauseMs, 0, 'f', 1);
}

Figures measure(int tasks)
{
    const QString project = QStringLiteral("P%1").arg(tasks);
    const QString other = QStringLiteral("OTHER");
    Figures figures;
    figures.tasks = tasks;
    if (!generate(TestDatabase::master(), project, tasks) || !generate(TestDatabase::master(), other, OtherListTasks)) {
        std::fprintf(stderr, "could not build %d tasks\n", tasks);
        return figures;
    }
    const auto listOf = [](const QString &uid) {
        ViewCase view = TaskViewFixture::project(uid);
        view.showRecentlyCompleted = false;
        return view;
    };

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
    controller.setReadOnly(false);
    controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);

    // A list is shown as the program switches to it: its model loaded, then
    // handed to the view (what is timed); the model of the list before goes.
    std::unique_ptr<ActionModel> shown;
    std::unique_ptr<ActionModel> loaded;
    const auto load = [&](const QString &uid) {
        controller.setCurrentProjectUID(uid, 0);
        QElapsedTimer clock;
        clock.start();
        loaded = listOf(uid).build(TestDatabase::master());
        figures.modelLoadMs = double(clock.nsecsElapsed()) / 1e6;
    };
    const auto handOver = [&] {
        controller.setModel(loaded.get());
        shown = std::move(loaded);
    };
    const auto show = [&](const QString &uid) {
        load(uid);
        return waitFor(scene, handOver);
    };

    // The view is set up and idle before its first list, as after the program's start.
    waitFor(scene, [] {});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    figures.beforeModelKB = statusKB("VmRSS:");
    load(project);
    figures.withModelKB = statusKB("VmRSS:");
    figures.firstOpen = waitFor(scene, handOver);
    figures.firstOpenScenes = controller.rowScenesMade();
    figures.residentKB = statusKB("VmRSS:");
    figures.peakKB = statusKB("VmHWM:");

    show(other);
    const int madeBefore = controller.rowScenesMade();
    figures.reopen = show(project);
    figures.reopenScenes = controller.rowScenesMade() - madeBefore;
    figures.rebuild = waitFor(scene, [&] { controller.reload(true); });

    // Tasks that arrive while the list shows, written by another connection
    // in rounds; the list is loaded again after each.
    long grownFromKB = 0;
    for (int round = 0; round < AddingRounds; ++round) {
        {
            const QString connection = QStringLiteral("bench-writer");
            QSqlDatabase writer = QSqlDatabase::cloneDatabase(TestDatabase::master(), connection);
            if (!writer.open() || !generate(writer, project, AddedTasks, tasks + round * AddedTasks))
                std::fprintf(stderr, "could not add tasks\n");
            writer.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-writer"));
        show(project);
        scene.view.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round == 0)
            grownFromKB = statusKB("VmRSS:");
    }
    figures.perAddedTaskKB = double(statusKB("VmRSS:") - grownFromKB) / ((AddingRounds - 1) * AddedTasks);

    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}

// The figures a ratio is taken of, in the line "values ..." of a size's process.
QVector<double> ratioValues(const Figures &f)
{
    return {f.firstOpen.firstRowsMs, f.firstOpen.cpuUntilIdleMs, f.reopen.firstRowsMs, f.reopen.cpuUntilIdleMs,
            double(f.residentKB), double(f.residentKB - f.withModelKB), f.firstOpen.longestPauseMs,
            f.perAddedTaskKB};
}
const char *const RatioNames[] = {"first open, first rows",   "first open, CPU until idle", "reopen, first rows",
                                  "reopen, CPU until idle",   "resident memory",           "the view's memory",
                                  "first open, longest pause", "kB per added task"};
constexpr int RatioCount = 8;

// One size in this process: its figures, and last the "values" line for the ratios.
int measureOneSize(int argc, char *argv[], int size)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    TaskViewScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;
    const Figures f = measure(size);
    std::printf("%6d tasks (the list's model loads in %.1f ms, before the view's part below)\n", f.tasks,
                f.modelLoadMs);
    std::printf("  first open: %s; %d row scenes made\n", qPrintable(describe(f.firstOpen)), f.firstOpenScenes);
    std::printf("  reopen after another list: %s; %d row scenes made\n", qPrintable(describe(f.reopen)),
                f.reopenScenes);
    std::printf("  rebuild of the list on show: %s\n", qPrintable(describe(f.rebuild)));
    std::printf("  memory: resident %ld kB before the model, %ld kB with it, %ld kB after the first open (the "
                "view's part %ld kB, peak %ld kB); %.1f kB per task added to the list on show\n",
                f.beforeModelKB, f.withModelKB, f.residentKB, f.residentKB - f.withModelKB, f.peakKB,
                f.perAddedTaskKB);
    QStringList values;
    for (double value : ratioValues(f))
        values << QString::number(value, 'f', 3);
    std::printf("values %s\n", qPrintable(values.join(QLatin1Char(' '))));
    return f.firstOpen.settled ? 0 : 2;
}

// Each size in a fresh process of its own: a size measured after another
// finds the memory the other's rows left behind, and runs slower for it.
bool measureInOwnProcess(const QString &program, int size, QVector<double> *values)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {QStringLiteral("--one"), QString::number(size)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || (process.exitCode() != 0 && process.exitCode() != 2)) {
        std::fprintf(stderr, "measuring %d tasks failed\n", size);
        return false;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("values ")) {
            for (const QByteArray &word : line.mid(7).split(' '))
                *values << word.toDouble();
        } else if (!line.isEmpty()) {
            std::printf("%s\n", line.constData());
        }
    }
    std::fflush(stdout);
    return values->size() == RatioCount;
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
        sizes = {20, 2000, 20000};

    // values[size][round] = that round's figures of the size.
    QVector<QVector<QVector<double>>> values(sizes.size());
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        for (int s = 0; s < sizes.size(); ++s) {
            QVector<double> figures;
            if (!measureInOwnProcess(QCoreApplication::applicationFilePath(), sizes.at(s), &figures))
                return 1;
            values[s] << figures;
        }
    }
    for (int s = 0; s < sizes.size(); ++s) {
        QStringList medians;
        for (int v = 0; v < RatioCount; ++v) {
            QVector<double> rounds;
            for (const QVector<double> &round : values.at(s))
                rounds << round.at(v);
            medians << QStringLiteral("%1 %2").arg(QLatin1String(RatioNames[v])).arg(median(rounds), 0, 'f', 1);
        }
        std::printf("%6d tasks, median of the rounds: %s (ms, kB)\n", sizes.at(s), qPrintable(medians.join(", ")));
    }
    for (int s = 1; s < sizes.size(); ++s) {
        QStringList ratios;
        for (int v = 0; v < RatioCount; ++v) {
            QVector<double> rounds;
            for (int round = 0; round < Rounds; ++round)
                rounds << values.at(s).at(round).at(v) / qMax(1e-9, values.at(0).at(round).at(v));
            ratios << QStringLiteral("%1 %2x").arg(QLatin1String(RatioNames[v])).arg(median(rounds), 0, 'f', 2);
        }
        std::printf("%d against %d tasks, median of the rounds: %s\n", sizes.at(s), sizes.first(),
                    qPrintable(ratios.join(", ")));
    }
    return 0;
}
