// What a developer waits for in the edition's window, in the real program:
// the start with --main-scene edition (the real controller and the shell
// drawn offscreen with the software renderer) over a database whose Inbox
// holds N tasks, for each size:
//  - the first frame of the edition's window, from the start;
//  - the first task nodes: from the moment the start has asked for the
//    Inbox to the frame that shows its first nodes;
//  - a 200-pixel resize drag of its right edge, a pixel per frame as a hand
//    drags it: the time until the last frame, and the layouts of the task
//    map it caused (at most one per frame);
//  - the longest turn of the event loop while the nodes are made: as the
//    list is read and shown, and through a scroll over twenty screens, a
//    screen a frame;
//  - memory: resident once the whole list is read and shown.
// Each size runs in a process of its own, the sizes taking turns over the
// rounds; the first nodes and the longest turn are medians against their
// own limits, the others the medians of the rounds' ratios of the largest
// size to the smallest, against their target. A start that shows no window
// or no nodes, a list not read whole, or a drag or scroll the window does
// not follow fails the benchmark; time does not.
// Then the deck's pick, in one process over a file with a project of 20 and
// one of 20,000 tasks, picked in turn for three rounds: the first nodes
// after each pick against their limit, and memory back on the 20-task list
// against that of its first showing. A pick that shows no nodes fails.
//   bench_edition_map [sizes ...]     (default 20 20000; the first is the reference)
#include "benchfigures.h"
#include "dbhandler.h"
#include "editioncontroller.h"
#include "mainscene.h"
#include "programstart.h"
#include "reserveduids.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "../taskmodel/taskfixture.h"

#include "actionmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
const int Rounds = BenchFigures::rounds(3);
constexpr double RatioTarget = 1.5;
constexpr int DragPixels = 200;
constexpr int FrameTimeoutMs = 5000;
constexpr int StartTimeoutMs = 60000;
constexpr double FirstNodesTargetMs = 150;
constexpr double LongestTurnTargetMs = 50;
constexpr int ScrolledScreens = 20;

// The longest time between two turns of the event loop: a timer that fires
// in every turn notes the gaps.
class TurnWatch
{
public:
    TurnWatch()
    {
        m_turns.setInterval(0);
        QObject::connect(&m_turns, &QTimer::timeout, [this] {
            m_longestMs = qMax(m_longestMs, double(m_clock.nsecsElapsed()) / 1e6);
            m_clock.restart();
        });
    }
    void start()
    {
        m_clock.start();
        m_turns.start();
    }
    void stop() { m_turns.stop(); }
    double longestMs() const { return m_longestMs; }

private:
    QTimer m_turns;
    QElapsedTimer m_clock;
    double m_longestMs = 0;
};

bool nodesShown(const EditionTaskList &list)
{
    const QList<QQuickItem *> nodes = list.rows().rowScenes();
    return std::any_of(nodes.cbegin(), nodes.cend(), [](const QQuickItem *node) { return node->isVisible(); });
}

// The tasks of a list, every third with a note: "<name> <number>", uids
// "<uidPrefix>-T<number>".
bool insertTasks(QSqlDatabase db, const QString &listUID, const QString &uidPrefix, const QString &name, int tasks)
{
    bool ok = true;
    for (int i = 0; i < tasks && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("%1-T%2").arg(uidPrefix).arg(i);
        task.name = QStringLiteral("%1 %2").arg(name).arg(i, 6, 10, QLatin1Char('0'));
        task.project = listUID;
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>Note of task %1</p>").arg(i);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok;
}

// A new database file, written by `write` in one transaction before the program starts on it.
bool writeFile(const std::function<bool(QSqlDatabase)> &write)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return false;
    bool ok = false;
    {
        QSqlDatabase db = TestDatabase::master();
        ok = db.transaction() && write(db) && db.commit();
    }
    TestDatabase::closeMaster();
    return ok;
}

// An Inbox of n tasks.
bool writeInbox(int tasks)
{
    return writeFile([tasks](QSqlDatabase db) {
        return insertTasks(db, QString(ReservedUID::Inbox), QStringLiteral("INBOX"), QStringLiteral("Inbox task"), tasks);
    });
}

bool nextFrame(QQuickWindow *window)
{
    QSignalSpy frame(window, &QQuickWindow::frameSwapped);
    window->update();
    return frame.wait(FrameTimeoutMs);
}

const QString ShortProject = QStringLiteral("PICK-SHORT");
const QString LongProject = QStringLiteral("PICK-LONG");
constexpr int ShortPickTasks = 20;
constexpr int LongPickTasks = 20000;
constexpr double PickMemoryTarget = 1.5;

// The two projects of the pick.
bool writePickProjects()
{
    return writeFile([](QSqlDatabase db) {
        return TaskFixture::insertProject(db, ShortProject, QStringLiteral("Short"))
               && TaskFixture::insertProject(db, LongProject, QStringLiteral("Long"))
               && insertTasks(db, ShortProject, ShortProject, QStringLiteral("Task"), ShortPickTasks)
               && insertTasks(db, LongProject, LongProject, QStringLiteral("Task"), LongPickTasks);
    });
}

// The time from the pick to the frame that shows the list's first nodes; -1 when none show.
double pick(EditionController *edition, QQuickWindow *window, const QString &uid)
{
    const EditionTaskList &list = edition->taskList();
    QElapsedTimer timer;
    timer.start();
    edition->projectSelectionChanged(uid);
    const auto firstNodes = [&list, &uid] {
        return list.model() && list.model()->selectedProjectUID() == uid && list.records().size() > 1
            && list.nodeOf(1) && list.nodeOf(1)->isVisible();
    };
    if (!QTest::qWaitFor(firstNodes, StartTimeoutMs) || !nextFrame(window))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

// The picks, in this process: prints "short", "long" and "memory" lines, a value a round.
int measurePicks()
{
    if (!writePickProjects()) {
        std::fprintf(stderr, "the projects of the pick were not written\n");
        return 1;
    }
    ProgramStart program;
    program.setMainScene(MainScene::names().constFirst());
    if (!program.start({}) || !program.editionController() || !program.mainWindow()) {
        std::fprintf(stderr, "the edition did not start\n");
        return 1;
    }
    EditionController *edition = program.editionController();
    QQuickWindow *window = program.mainWindow();
    const EditionTaskList &list = edition->taskList();
    const auto readWhole = [&list](int tasks) {
        return QTest::qWaitFor([&list, tasks] {
            return list.model() && !list.model()->isLoading() && list.records().size() == 1 + tasks
                && !list.rows().pending();
        }, StartTimeoutMs);
    };
    QVector<double> shortMs;
    QVector<double> longMs;
    QVector<double> memory;
    long firstShowingKB = -1;
    for (int round = 0; round < Rounds; ++round) {
        shortMs << pick(edition, window, ShortProject);
        if (!readWhole(ShortPickTasks) || shortMs.constLast() < 0) {
            std::fprintf(stderr, "the short project showed no nodes\n");
            return 1;
        }
        if (round > 0)
            memory << double(BenchFigures::residentKB()) / double(firstShowingKB);
        else
            firstShowingKB = BenchFigures::residentKB();
        longMs << pick(edition, window, LongProject);
        if (longMs.constLast() < 0 || !readWhole(LongPickTasks)) {
            std::fprintf(stderr, "the long project showed no nodes or was not read whole\n");
            return 1;
        }
    }
    shortMs << pick(edition, window, ShortProject);
    if (!readWhole(ShortPickTasks) || shortMs.constLast() < 0) {
        std::fprintf(stderr, "the short project showed no nodes\n");
        return 1;
    }
    memory << double(BenchFigures::residentKB()) / double(firstShowingKB);
    const auto line = [](const char *key, const QVector<double> &values) {
        std::printf("%s", key);
        for (double value : values)
            std::printf(" %.3f", value);
        std::printf("\n");
    };
    line("short", shortMs);
    line("long", longMs);
    line("memory", memory);
    return 0;
}

// One size, in this process: prints "first", "drag", "layouts" and "memory" lines.
int measure(int tasks)
{
    if (!writeInbox(tasks)) {
        std::fprintf(stderr, "the Inbox of %d tasks was not written\n", tasks);
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    ProgramStart program;
    program.setMainScene(MainScene::names().constFirst());
    if (!program.start({}) || !program.editionController() || !program.mainWindow()) {
        std::fprintf(stderr, "the edition did not start\n");
        return 1;
    }
    // The start has asked for the Inbox: its nodes are on their way.
    QElapsedTimer nodesTimer;
    nodesTimer.start();
    TurnWatch turns;
    turns.start();
    QQuickWindow *window = program.mainWindow();
    QSignalSpy firstFrame(window, &QQuickWindow::frameSwapped);
    if (firstFrame.isEmpty() && !firstFrame.wait(StartTimeoutMs)) {
        std::fprintf(stderr, "the edition's window drew no frame\n");
        return 1;
    }
    const double firstFrameMs = double(timer.nsecsElapsed()) / 1e6;

    EditionController *edition = program.editionController();
    const EditionTaskList &list = edition->taskList();
    if (!QTest::qWaitFor([&list] { return nodesShown(list); }, StartTimeoutMs) || !nextFrame(window)) {
        std::fprintf(stderr, "the edition showed no task nodes\n");
        return 1;
    }
    const double firstNodesMs = double(nodesTimer.nsecsElapsed()) / 1e6;
    const auto readWhole = [&list, tasks] {
        return list.model() && !list.model()->isLoading() && list.records().size() == 1 + tasks
            && !list.rows().pending();
    };
    if (!QTest::qWaitFor(readWhole, StartTimeoutMs)) {
        std::fprintf(stderr, "the Inbox was not read whole: %d records\n", int(list.records().size()));
        return 1;
    }
    // A screen a frame down the list; each lands on rows with their nodes.
    const QRectF view = edition->taskMap().viewport();
    for (int screen = 1; screen <= ScrolledScreens; ++screen) {
        const double top = qMin(screen * view.height(), list.rows().size().height() - view.height());
        edition->taskMap().scrollToTop(qMax(0.0, top));
        if (!nextFrame(window) || !list.nodeOf(list.recordAt(qMax(0.0, top) + view.height() / 2))) {
            std::fprintf(stderr, "the scroll showed no nodes at %.0f\n", top);
            return 1;
        }
    }
    turns.stop();
    edition->taskMap().scrollToTop(0);
    if (!nextFrame(window)) {
        std::fprintf(stderr, "the window drew no frame at the list's top\n");
        return 1;
    }
    const long memoryKB = BenchFigures::residentKB();

    QSignalSpy layouts(&edition->taskMap(), &EditionTaskMap::laidOut);
    const int startWidth = window->width();
    timer.restart();
    for (int pixel = 1; pixel <= DragPixels; ++pixel) {
        edition->setWindowSize(startWidth + pixel, window->height());
        if (!nextFrame(window)) {
            std::fprintf(stderr, "the window drew no frame during the drag\n");
            return 1;
        }
    }
    const double dragMs = double(timer.nsecsElapsed()) / 1e6;
    if (window->width() != startWidth + DragPixels || layouts.count() > DragPixels + 1 || layouts.isEmpty()) {
        std::fprintf(stderr, "the window did not follow the drag: width %d, %d layouts\n", window->width(),
                     int(layouts.count()));
        return 1;
    }
    std::printf("first %.2f\nnodes %.2f\nturn %.2f\ndrag %.2f\nlayouts %d\nmemory %ld\n", firstFrameMs, firstNodesMs,
                turns.longestMs(), dragMs, int(layouts.count()), memoryKB);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--measure"))
        return measure(arguments.value(1).toInt());
    if (arguments.value(0) == QLatin1String("--measure-picks"))
        return measurePicks();

    QVector<int> sizes;
    for (const QString &argument : qAsConst(arguments))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {20, 20000};
    BenchFigures::printMachineLoad("before");
    const QList<QByteArray> keys = {"first", "drag", "memory", "nodes", "turn"};
    QVector<QVector<QVector<double>>> values(sizes.size(), QVector<QVector<double>>(keys.size()));
    for (int round = 0; round < Rounds; ++round) {
        for (int size = 0; size < sizes.size(); ++size) {
            const QByteArray output = BenchFigures::runOwnProcess({QStringLiteral("--measure"),
                                                                   QString::number(sizes.at(size))});
            if (output.isEmpty()) {
                std::fprintf(stderr, "the measurement of %d tasks failed\n", sizes.at(size));
                return 1;
            }
            for (int key = 0; key < keys.size(); ++key)
                values[size][key] << BenchFigures::valuesOfLine(output, keys.at(key)).value(0);
            std::printf("round %d, %d tasks: %s\n", round + 1, sizes.at(size),
                        QByteArray(output).replace('\n', ' ').constData());
        }
    }
    const char *const names[] = {"first frame", "200-pixel resize drag", "resident memory"};
    constexpr int RatioKeys = 3;
    for (int size = 0; size < sizes.size(); ++size) {
        BenchFigures::printAgainstTarget(QStringLiteral("first task nodes, %1 tasks").arg(sizes.at(size)),
                                         values[size][3], FirstNodesTargetMs, "ms");
        BenchFigures::printAgainstTarget(QStringLiteral("longest turn while nodes are made, %1 tasks").arg(sizes.at(size)),
                                         values[size][4], LongestTurnTargetMs, "ms");
    }
    for (int size = 1; size < sizes.size(); ++size) {
        for (int key = 0; key < RatioKeys; ++key) {
            QVector<double> ratios;
            for (int round = 0; round < Rounds; ++round)
                ratios << values[size][key].at(round) / values[0][key].at(round);
            BenchFigures::printAgainstTarget(QStringLiteral("%1, %2 against %3 tasks")
                                                 .arg(QLatin1String(names[key])).arg(sizes.at(size)).arg(sizes.at(0)),
                                             ratios, RatioTarget);
        }
    }
    for (int size = 0; size < sizes.size(); ++size)
        std::printf("%d tasks: first frame %s, first nodes %s, longest turn %s, drag %s, memory %s\n", sizes.at(size),
                    qPrintable(BenchFigures::spreadText(values[size][0], "ms")),
                    qPrintable(BenchFigures::spreadText(values[size][3], "ms")),
                    qPrintable(BenchFigures::spreadText(values[size][4], "ms")),
                    qPrintable(BenchFigures::spreadText(values[size][1], "ms")),
                    qPrintable(BenchFigures::spreadText(values[size][2], "KB")));
    const QByteArray picks = BenchFigures::runOwnProcess({QStringLiteral("--measure-picks")});
    if (picks.isEmpty()) {
        std::fprintf(stderr, "the measurement of the picks failed\n");
        return 1;
    }
    BenchFigures::printAgainstTarget(QStringLiteral("first task nodes after a pick of %1 tasks").arg(ShortPickTasks),
                                     BenchFigures::valuesOfLine(picks, "short"), FirstNodesTargetMs, "ms");
    BenchFigures::printAgainstTarget(QStringLiteral("first task nodes after a pick of %1 tasks").arg(LongPickTasks),
                                     BenchFigures::valuesOfLine(picks, "long"), FirstNodesTargetMs, "ms");
    BenchFigures::printAgainstTarget(QStringLiteral("memory back on %1 tasks after %2, against their first showing")
                                         .arg(ShortPickTasks)
                                         .arg(LongPickTasks),
                                     BenchFigures::valuesOfLine(picks, "memory"), PickMemoryTarget);
    BenchFigures::printMachineLoad("after");
    return 0;
}
