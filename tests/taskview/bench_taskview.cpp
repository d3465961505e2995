// What a user waits for when a list opens in the task view, in the real
// program: the main controller started over a database with one project of
// N tasks (and a short other list), its main window drawn with the software
// renderer as in the tests, the list asked for as a selection in the library
// asks for it, in a window of 1280 x 800. For each size:
//  - the first open (no rows to reuse) and the reopen after the other list,
//    from the moment the list is asked for (its rows read on a connection of
//    their own, as the program reads them, included): the
//    time until the first frame that shows every row of the viewport, the
//    process CPU until the program is idle, the longest turn of the event
//    loop meanwhile, and the row scenes made; the list's model is also loaded
//    alone, so the data's part of the wait can be read beside it;
//  - the rebuild of the list on show (after an edit);
//  - Next Steps as Ctrl+2 asks for it, on its Upcoming segment (every fifth
//    task of the project is reviewed in the next days, and one task in
//    twenty of the database repeats, in a project of its own), from the
//    moment it is asked for, measured as the first open; then Today as
//    Ctrl+T asks for it, and the Project Dashboard as Ctrl+3 asks for it
//    (its first content: every panel drawn with the rows it shows);
//  - memory: resident before the list is asked for and after its first
//    open; and per task added to the list on show (tasks written by another
//    connection in rounds, the list asked for again after each, as a sync
//    does).
// Each size runs in a process of its own, the sizes taking turns over a few
// rounds; the ratios to the smallest size are medians of the rounds' ratios,
// each between sizes measured one after the other, so a machine that slows
// down or speeds up over the run moves both sides of a ratio alike. Every
// figure with a target is printed beside it.
// Sizes on the command line (default 20 2000 20000; the first is the
// reference), or --large for 20, 2,000, 20,000 and 100,000; never fails on
// time.
#include "../app/runningcontroller.h"
#include "../taskmodel/longtimeuser.h"
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "benchfigures.h"
#include "listonshow.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQuickWindow>
#include <QVector>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
// Rounds when sizes are compared; a single size (a check that the benchmark
// still runs) takes one.
constexpr int Rounds = 3;
// The program is idle when a window this long passes with less CPU than this.
constexpr int IdleWindowMs = 200;
constexpr double IdleCpuMs = 6;
// Gives up waiting for idle after this long (the figure then says so).
constexpr qint64 SettleLimitMs = 120000;
// The other list the reopen comes back from, and the Inbox the program starts on.
constexpr int OtherListTasks = 20;
constexpr int InboxTasks = 4;
// The program's last step after its start comes this long after it.
constexpr int ProgramStartStepsMs = 3500;
// The probe of the event loop's turns fires this often.
constexpr int TurnProbeMs = 5;
// Tasks added to the list on show in each round, for the memory per task;
// the first round's growth (a model loaded while the last one lives) stays
// out of the figure.
constexpr int AddedTasks = 250;
constexpr int AddingRounds = 5;
// The date bar's Upcoming segment (today and the next two weeks), the one
// Next Steps opens on here; one task in so many repeats.
constexpr int UpcomingSegment = 4;
constexpr int TasksPerRepeatingTask = 20;

// The targets.
constexpr double FirstRowsTargetMs = 150;
constexpr double PauseTargetMs = 50;
constexpr double LongToShortTarget = 2.0;
constexpr double MemoryRatioTarget = 1.5;
// A library of 100,000 tasks against one of 20.
constexpr int LargeLibrary = 100000;
constexpr double LargeMemoryRatioTarget = 1.3;
constexpr double PerAddedTaskTargetKB = 32;
// Next Steps at any size: shown, and idle, within these.
constexpr double NextStepsShownTargetMs = 500;
constexpr double NextStepsIdleTargetMs = 1000;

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

// One task in twenty of the database repeats, in a project of its own:
// rules of every kind a user keeps, started a year ago.
bool generateRepeating(QSqlDatabase db, int tasks)
{
    using namespace TaskFixture;
    const QString project = QStringLiteral("REPEATS");
    bool ok = db.transaction() && insertProject(db, project, project);
    for (int k = 0; k < qMax(1, tasks / TasksPerRepeatingTask) && ok; ++k) {
        Task task;
        task.uid = QStringLiteral("R%1").arg(k);
        task.name = QStringLiteral("Repeating task %1").arg(k);
        task.project = project;
        task.repeat = LongTimeUser::ruleOf(k);
        task.start = at(-365 - k % 30, 7 + k % 12);
        ok = insertTask(db, task);
    }
    return ok && db.commit();
}

// The Inbox the program starts on: a few tasks, one of them selected when
// the first list is asked for.
bool fillInbox(QSqlDatabase db)
{
    bool ok = true;
    for (int i = 0; i < InboxTasks && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("INBOX-T%1").arg(i);
        task.name = QStringLiteral("Inbox task %1").arg(i);
        task.project = QString(ReservedUID::Inbox);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok;
}

// The program as the benchmark watches it.
struct Program
{
    RunningController running;
    QQuickWindow *window = nullptr;
    QQuickItem *container = nullptr;

    AIActionMapWidget &view() const { return *running.taskView(); }
    AIActionDockWidget &dock() const { return *running.controller->dock(); }
};

bool viewportRowsMade(const Program &program)
{
    return ListOnShow::viewportRowsMade(program.view(), program.container);
}

bool dashboardShown(const Program &program)
{
    return ListOnShow::dashboardShown(program.view(), program.container);
}

// What a user waits for from the moment a list is asked for; the view's
// part of it from the moment the loaded list is handed to the task view
// (-1 when the hand-over was not seen).
struct Wait
{
    double firstRowsMs = -1;
    double cpuUntilIdleMs = 0;
    double wallUntilIdleMs = 0;
    double longestPauseMs = 0;
    double handOverMs = -1;
    double viewFirstRowsMs = -1;
    double viewCpuUntilIdleMs = 0;
    double viewLongestPauseMs = 0;
    int scenesMade = 0;
    bool settled = false;
};

// Runs the event loop as the program does after `work` (a call that asks
// for a list), drawing frames, until the program is idle; `shown` says when
// the rows on the screen are those of the list asked for. The dock clears
// the task view's selection just before it hands the loaded list over: with
// a task selected, that marks the hand-over.
Wait waitFor(Program &program, const std::function<void()> &work,
             const std::function<bool()> &shown = [] { return true; },
             const std::function<bool(const Program &)> &complete = viewportRowsMade)
{
    Wait wait;
    double cpuAtHandOver = 0;
    const int madeBefore = program.view().rowScenesMade();
    bool rowsComplete = false;
    QElapsedTimer clock;
    const auto checkRows = [&] {
        if (!rowsComplete)
            rowsComplete = shown() && complete(program);
    };
    // The first frame drawn once the viewport's rows are made shows them.
    const QMetaObject::Connection frames = QObject::connect(program.window, &QQuickWindow::frameSwapped, [&] {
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
        const double pause = double(sinceTurn.nsecsElapsed()) / 1e6 - TurnProbeMs;
        wait.longestPauseMs = qMax(wait.longestPauseMs, pause);
        if (wait.handOverMs >= 0)
            wait.viewLongestPauseMs = qMax(wait.viewLongestPauseMs, pause);
        sinceTurn.start();
        checkRows();
    });

    const QMetaObject::Connection handOver = QObject::connect(
        program.view().selectionModel(), &QItemSelectionModel::selectionChanged, [&] {
            if (wait.handOverMs < 0) {
                wait.handOverMs = double(clock.nsecsElapsed()) / 1e6;
                cpuAtHandOver = cpuMs();
            }
        });

    const double cpuStart = cpuMs();
    clock.start();
    sinceTurn.start();
    turns.start();
    work();
    const double workEndMs = double(clock.nsecsElapsed()) / 1e6;
    wait.longestPauseMs = qMax(wait.longestPauseMs, double(sinceTurn.nsecsElapsed()) / 1e6);
    // The view's own turn: from the hand-over to the end of the call (a
    // list read in the background is handed over in a later turn).
    if (wait.handOverMs >= 0)
        wait.viewLongestPauseMs = workEndMs - wait.handOverMs;
    sinceTurn.start();
    checkRows();
    program.window->update();

    while (clock.elapsed() < SettleLimitMs) {
        const double cpuWindowStart = cpuMs();
        const double wallWindowStart = double(clock.nsecsElapsed()) / 1e6;
        // Objects let go meanwhile go with the turns of the program's own loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEventLoop loop;
        QTimer::singleShot(IdleWindowMs, &loop, &QEventLoop::quit);
        loop.exec();
        if (cpuMs() - cpuWindowStart < IdleCpuMs && wait.firstRowsMs >= 0 && !program.view().rowsPending()) {
            wait.cpuUntilIdleMs = cpuWindowStart - cpuStart;
            wait.wallUntilIdleMs = wallWindowStart;
            wait.settled = true;
            break;
        }
    }
    turns.stop();
    QObject::disconnect(handOver);
    QObject::disconnect(frames);
    if (!wait.settled) {
        wait.cpuUntilIdleMs = cpuMs() - cpuStart;
        wait.wallUntilIdleMs = double(clock.nsecsElapsed()) / 1e6;
    }
    wait.scenesMade = program.view().rowScenesMade() - madeBefore;
    if (wait.handOverMs >= 0) {
        wait.viewFirstRowsMs = wait.firstRowsMs - wait.handOverMs;
        wait.viewCpuUntilIdleMs = wait.cpuUntilIdleMs - (cpuAtHandOver - cpuStart);
    }
    return wait;
}

struct Figures
{
    int tasks = 0;
    double modelLoadMs = 0;
    QSize viewport;
    Wait firstOpen;
    Wait reopen;
    Wait rebuild;
    Wait nextSteps;
    Wait today;
    Wait dashboard;
    long beforeKB = 0;
    long residentKB = 0;
    long peakKB = 0;
    double perAddedTaskKB = 0;
};

QString describe(const Wait &wait)
{
    const QString whole = QStringLiteral("first rows %1 ms, CPU until idle %2 ms (%3 ms wall%4), longest pause %5 ms, "
                                         "%6 row scenes made")
                              .arg(wait.firstRowsMs, 0, 'f', 1)
                              .arg(wait.cpuUntilIdleMs, 0, 'f', 1)
                              .arg(wait.wallUntilIdleMs, 0, 'f', 1)
                              .arg(wait.settled ? QString() : QStringLiteral(", not idle yet"))
                              .arg(wait.longestPauseMs, 0, 'f', 1)
                              .arg(wait.scenesMade);
    if (wait.handOverMs < 0)
        return whole;
    return whole + QStringLiteral("; the list handed to the view after %1 ms, then first rows %2 ms, CPU until "
                                  "idle %3 ms, longest pause %4 ms")
                       .arg(wait.handOverMs, 0, 'f', 1)
                       .arg(wait.viewFirstRowsMs, 0, 'f', 1)
                       .arg(wait.viewCpuUntilIdleMs, 0, 'f', 1)
                       .arg(wait.viewLongestPauseMs, 0, 'f', 1);
}

Figures measure(int tasks)
{
    const QString project = QStringLiteral("P%1").arg(tasks);
    const QString other = QStringLiteral("OTHER");
    Figures figures;
    figures.tasks = tasks;
    if (!generate(TestDatabase::master(), project, tasks) || !generate(TestDatabase::master(), other, OtherListTasks)
        || !generateRepeating(TestDatabase::master(), tasks) || !fillInbox(TestDatabase::master())) {
        std::fprintf(stderr, "could not build %d tasks\n", tasks);
        return figures;
    }
    PreferenceStore::setValue(QStringLiteral("reviewPreSelection"), UpcomingSegment);
    Program program;
    if (!program.running.start() || !program.running.showAtDesktopSize()) {
        std::fprintf(stderr, "the program did not start\n");
        return figures;
    }
    program.window = program.running.window();
    program.container = program.window ? descendantNamed(program.window->contentItem(), QStringLiteral("mapContainer"))
                                       : nullptr;
    if (!program.container) {
        std::fprintf(stderr, "the program shows no task list\n");
        return figures;
    }
    program.dock().setAuthenticationLevel(3, true);

    // A list is asked for; its rows are on show once the task view shows its model.
    const auto ask = [&](const std::function<void()> &asking, bool withSelection = true) {
        // The user has a task of the list before selected, as after working in it.
        const RowRecords &records = program.view().rowRecords();
        if (withSelection && records.size() > 1)
            program.running.select({records.at(1).uid});
        const ActionModel *before = program.dock().actionModel();
        return waitFor(program, asking, [&] {
            return program.dock().actionModel() != before && program.view().model() == program.dock().actionModel();
        });
    };
    // As a selection in the library asks for it.
    const auto show = [&](const QString &uid) {
        return ask([&] {
            program.dock().reloadItemsBySelection(uid, true, 0, 0, program.view().itemSortOrder(), QString());
        });
    };

    // The program is idle on its first list before the list is asked for,
    // as after its start: past the steps it takes seconds after it (the drop
    // target's window, the inspectors built ahead), which the memory of
    // every size then holds alike.
    waitFor(program, [] { QTest::qWait(ProgramStartStepsMs); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QRectF viewport = program.view().visibleMapRect();
    figures.viewport = QSize(int(viewport.width()), int(viewport.height()));
    figures.beforeKB = statusKB("VmRSS:");
    figures.firstOpen = show(project);
    figures.residentKB = statusKB("VmRSS:");
    figures.peakKB = statusKB("VmHWM:");
    // The list's model alone, as the task view's list asks for it; after the
    // memory figures, which would otherwise count what it leaves in the heap.
    {
        QElapsedTimer clock;
        clock.start();
        const std::unique_ptr<ActionModel> model = ViewCase{project}.build(TestDatabase::master());
        figures.modelLoadMs = double(clock.nsecsElapsed()) / 1e6;
    }

    show(other);
    figures.reopen = show(project);
    figures.rebuild = waitFor(program, [&] { program.view().reload(true); });
    // The command clears the selection in its own turn: no hand-over is seen.
    const auto command = [&](MainWindowQMLIntegrated::MenuAction action) {
        return [&program, action] { program.running.controller->menuAction(action)->trigger(); };
    };
    figures.nextSteps = ask(command(MainWindowQMLIntegrated::ActionGoReviewNextSteps), false);
    figures.today = ask(command(MainWindowQMLIntegrated::ActionGoReviewNextStepsToday), false);
    {
        const ActionModel *before = program.dock().actionModel();
        figures.dashboard = waitFor(
            program, command(MainWindowQMLIntegrated::ActionGoProjectDashboard),
            [&] { return program.dock().actionModel() != before; }, dashboardShown);
    }

    // Tasks that arrive while the list shows, written by another connection
    // in rounds; the list is asked for again after each.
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
        program.running.engine->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (round == 0)
            grownFromKB = statusKB("VmRSS:");
    }
    figures.perAddedTaskKB = double(statusKB("VmRSS:") - grownFromKB) / ((AddingRounds - 1) * AddedTasks);
    return figures;
}

// The figures of a size's process, in the line "values ..." of its output.
// The view's part of the first open and the reopen (View...) in their order.
enum Value {
    FirstOpenRows,
    FirstOpenCpu,
    FirstOpenPause,
    ReopenRows,
    ReopenCpu,
    ReopenPause,
    NextStepsRows,
    NextStepsCpu,
    NextStepsPause,
    TodayRows,
    TodayCpu,
    TodayPause,
    DashboardRows,
    DashboardCpu,
    DashboardPause,
    ReopenWall,
    NextStepsWall,
    ViewFirstOpenRows,
    ViewFirstOpenCpu,
    ViewFirstOpenPause,
    ViewReopenRows,
    ViewReopenCpu,
    ViewReopenPause,
    ModelLoad,
    Resident,
    PerAddedTask,
    ValueCount
};

QVector<double> values(const Figures &f)
{
    QVector<double> v(ValueCount);
    v[FirstOpenRows] = f.firstOpen.firstRowsMs;
    v[FirstOpenCpu] = f.firstOpen.cpuUntilIdleMs;
    v[FirstOpenPause] = f.firstOpen.longestPauseMs;
    v[ReopenRows] = f.reopen.firstRowsMs;
    v[ReopenCpu] = f.reopen.cpuUntilIdleMs;
    v[ReopenPause] = f.reopen.longestPauseMs;
    v[ViewFirstOpenRows] = f.firstOpen.viewFirstRowsMs;
    v[ViewFirstOpenCpu] = f.firstOpen.viewCpuUntilIdleMs;
    v[ViewFirstOpenPause] = f.firstOpen.viewLongestPauseMs;
    v[ViewReopenRows] = f.reopen.viewFirstRowsMs;
    v[ViewReopenCpu] = f.reopen.viewCpuUntilIdleMs;
    v[ViewReopenPause] = f.reopen.viewLongestPauseMs;
    v[NextStepsRows] = f.nextSteps.firstRowsMs;
    v[NextStepsCpu] = f.nextSteps.cpuUntilIdleMs;
    v[NextStepsPause] = f.nextSteps.longestPauseMs;
    v[TodayRows] = f.today.firstRowsMs;
    v[TodayCpu] = f.today.cpuUntilIdleMs;
    v[TodayPause] = f.today.longestPauseMs;
    v[DashboardRows] = f.dashboard.firstRowsMs;
    v[DashboardCpu] = f.dashboard.cpuUntilIdleMs;
    v[DashboardPause] = f.dashboard.longestPauseMs;
    v[ReopenWall] = f.reopen.wallUntilIdleMs;
    v[NextStepsWall] = f.nextSteps.wallUntilIdleMs;
    v[ModelLoad] = f.modelLoadMs;
    v[Resident] = double(f.residentKB);
    v[PerAddedTask] = f.perAddedTaskKB;
    return v;
}

// One size in this process: its figures, and last the "values" line.
int measureOneSize(int size)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;
    const Figures f = measure(size);
    std::printf("%6d tasks, a viewport of %d x %d (the list's model alone loads in %.1f ms)\n", f.tasks,
                f.viewport.width(), f.viewport.height(), f.modelLoadMs);
    std::printf("  first open: %s\n", qPrintable(describe(f.firstOpen)));
    std::printf("  reopen after another list: %s\n", qPrintable(describe(f.reopen)));
    std::printf("  rebuild of the list on show: %s\n", qPrintable(describe(f.rebuild)));
    std::printf("  Next Steps (Ctrl+2, Upcoming): %s\n", qPrintable(describe(f.nextSteps)));
    std::printf("  Today (Ctrl+T): %s\n", qPrintable(describe(f.today)));
    std::printf("  Project Dashboard (Ctrl+3): %s\n", qPrintable(describe(f.dashboard)));
    std::printf("  memory: resident %ld kB before the list, %ld kB after its first open (peak %ld kB); %.1f kB "
                "per task added to the list on show\n",
                f.beforeKB, f.residentKB, f.peakKB, f.perAddedTaskKB);
    QStringList line;
    for (double value : values(f))
        line << QString::number(value, 'f', 3);
    std::printf("values %s\n", qPrintable(line.join(QLatin1Char(' '))));
    return f.firstOpen.settled ? 0 : 2;
}

// Each size in a fresh process of its own: a size measured after another
// finds the memory the other's rows left behind, and runs slower for it.
bool measureInOwnProcess(int size, QVector<double> *figures)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QString::number(size)});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || (process.exitCode() != 0 && process.exitCode() != 2)) {
        std::fprintf(stderr, "measuring %d tasks failed\n", size);
        return false;
    }
    const QByteArray output = process.readAllStandardOutput();
    for (const QByteArray &line : output.split('\n')) {
        if (!line.isEmpty() && !line.startsWith("values "))
            std::printf("%s\n", line.constData());
    }
    std::fflush(stdout);
    *figures = BenchFigures::valuesOfLine(output, "values");
    return figures->size() == ValueCount;
}

// The values of one figure over the rounds of a size.
QVector<double> overRounds(const QVector<QVector<double>> &rounds, Value value)
{
    QVector<double> figure;
    for (const QVector<double> &round : rounds)
        figure << round.at(value);
    return figure;
}

// The rounds' ratios of a figure between a size and the reference.
QVector<double> ratios(const QVector<QVector<double>> &size, const QVector<QVector<double>> &reference, Value value)
{
    QVector<double> figure;
    for (int round = 0; round < size.size(); ++round)
        figure << size.at(round).at(value) / qMax(1e-9, reference.at(round).at(value));
    return figure;
}
} // namespace

int main(int argc, char *argv[])
{
    // The scenes render without OpenGL, as in the tests.
    qputenv("QT_QUICK_BACKEND", "software");
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments.first() == QLatin1String("--one"))
        return measureOneSize(arguments.at(1).toInt());

    QList<int> sizes;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--large"))
            sizes << 20 << 2000 << 20000 << LargeLibrary;
        else
            sizes << std::max(1, argument.toInt());
    }
    if (sizes.isEmpty())
        sizes = {20, 2000, 20000};
    const int rounds = sizes.size() > 1 ? Rounds : 1;

    BenchFigures::printMachineLoad("at the start");
    // figures[size][round] = that round's values of the size.
    QVector<QVector<QVector<double>>> figures(sizes.size());
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d of %d\n", round, rounds);
        for (int s = 0; s < sizes.size(); ++s) {
            QVector<double> one;
            if (!measureInOwnProcess(sizes.at(s), &one))
                return 1;
            figures[s] << one;
        }
    }
    BenchFigures::printMachineLoad("at the end");

    // The user's wait from the ask, and the task view's part of it from the
    // hand-over of the loaded list; the list's model alone beside them.
    const struct
    {
        const char *part;
        Value rows, cpu, pause;
    } parts[] = {{"from the ask", FirstOpenRows, FirstOpenCpu, FirstOpenPause},
                 {"the view's part", ViewFirstOpenRows, ViewFirstOpenCpu, ViewFirstOpenPause}};
    // The project's list shows its first rows as soon whatever its length:
    // its ratio to the short list's is held to a target. The built-in lists
    // read the tasks due in their periods, and hold more of them the larger
    // the library: what the user waits for there is their first rows within
    // FirstRowsTargetMs at every size, and their ratios are figures to follow.
    const struct
    {
        const char *wait;
        int offset;
        bool viewPart;
        bool growthTarget;
    } waits[] = {{"first open", 0, true, true},
                 {"reopen", ReopenRows - FirstOpenRows, true, true},
                 {"Next Steps (Ctrl+2)", NextStepsRows - FirstOpenRows, false, false},
                 {"Today (Ctrl+T)", TodayRows - FirstOpenRows, false, false},
                 {"Project Dashboard (Ctrl+3)", DashboardRows - FirstOpenRows, false, false}};
    std::printf("against the targets (medians of the rounds):\n");
    for (int s = 0; s < sizes.size(); ++s) {
        const QVector<QVector<double>> &size = figures.at(s);
        const QString tasks = QStringLiteral("%1 tasks").arg(sizes.at(s));
        std::printf("%s: the list's model alone loads in %s\n", qPrintable(tasks),
                    qPrintable(BenchFigures::spreadText(overRounds(size, ModelLoad), "ms")));
        for (const auto &part : parts) {
            for (const auto &wait : waits) {
                if (part.rows == ViewFirstOpenRows && !wait.viewPart)
                    continue;
                const QString name = QStringLiteral("%1, %2 (%3)").arg(tasks, QLatin1String(wait.wait),
                                                                        QLatin1String(part.part));
                BenchFigures::printAgainstTarget(name + QStringLiteral(", first rows"),
                                                 overRounds(size, Value(part.rows + wait.offset)), FirstRowsTargetMs,
                                                 "ms");
                BenchFigures::printAgainstTarget(name + QStringLiteral(", longest pause of the event loop"),
                                                 overRounds(size, Value(part.pause + wait.offset)), PauseTargetMs,
                                                 "ms");
            }
        }
        BenchFigures::printAgainstTarget(tasks + QStringLiteral(", Next Steps (Ctrl+2) shown"),
                                         overRounds(size, NextStepsRows), NextStepsShownTargetMs, "ms");
        BenchFigures::printAgainstTarget(tasks + QStringLiteral(", Next Steps (Ctrl+2) idle"),
                                         overRounds(size, NextStepsWall), NextStepsIdleTargetMs, "ms");
        BenchFigures::printAgainstTarget(tasks + QStringLiteral(", memory per task added to the list on show"),
                                         overRounds(size, PerAddedTask), PerAddedTaskTargetKB, "kB");
    }
    for (int s = 1; s < sizes.size(); ++s) {
        const QString against = QStringLiteral("%1 against %2 tasks").arg(sizes.at(s)).arg(sizes.first());
        for (const auto &part : parts) {
            for (const auto &wait : waits) {
                if (part.rows == ViewFirstOpenRows && !wait.viewPart)
                    continue;
                const QString name = QStringLiteral("%1, %2 (%3)").arg(against, QLatin1String(wait.wait),
                                                                        QLatin1String(part.part));
                const QVector<double> firstRows = ratios(figures.at(s), figures.first(), Value(part.rows + wait.offset));
                if (wait.growthTarget)
                    BenchFigures::printAgainstTarget(name + QStringLiteral(", first rows"), firstRows, LongToShortTarget);
                else
                    std::printf("%s, first rows: %s\n", qPrintable(name),
                                qPrintable(BenchFigures::spreadText(firstRows, "x")));
                std::printf("%s, CPU until idle: %s\n", qPrintable(name),
                            qPrintable(BenchFigures::spreadText(
                                ratios(figures.at(s), figures.first(), Value(part.cpu + wait.offset)), "x")));
            }
        }
        // A list shown again with no change in between: its rows and idle
        // within 2x the short list's.
        BenchFigures::printAgainstTarget(against + QStringLiteral(", reopen (from the ask), idle"),
                                         ratios(figures.at(s), figures.first(), ReopenWall), LongToShortTarget);
        BenchFigures::printAgainstTarget(against + QStringLiteral(", resident memory after the first open"),
                                         ratios(figures.at(s), figures.first(), Resident),
                                         sizes.at(s) >= LargeLibrary ? LargeMemoryRatioTarget : MemoryRatioTarget);
    }
    return 0;
}
