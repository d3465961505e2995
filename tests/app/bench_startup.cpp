// Start-up benchmark: the time from the program's start (the real main
// controller loading the main window's scene) to the window's first painted
// frame, over a database of N tasks, as a ratio to the same start over a
// fresh database, and the longest pause of the event loop after that first
// frame: in the first 1.5 s and in the first 10 s, how long input would wait
// while the program finishes its start.
//
// The database is a long-time user's (longtimeuser.h) with a library of 1,000
// projects and 200 contexts, written by a process of its own; each start runs
// in a fresh process too, so it meets the file cold, as a user's start does
// (no page of it in the program's caches, no statement prepared). The starts
// take turns over a few rounds; the figures are their medians with spread.
//
//   bench_startup [tasks ...]     (default 100000 1000000)
#include "../taskmodel/longtimeuser.h"
#include "benchfigures.h"
#include "runningcontroller.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Rounds = 3;
constexpr qint64 ShortWatchNs = 1500 * 1000000LL;
constexpr qint64 LongWatchNs = 10000 * 1000000LL;
constexpr double FirstFrameTarget = 2.0;
constexpr double PauseTargetMs = 100;
const LongTimeUser::Library RealisticLibrary{1000, 200};

struct StartFigures
{
    qint64 firstFrameNs = -1;
    // The longest waits of the event loop after the first frame.
    qint64 longestShortWatchNs = 0;
    qint64 longestLongWatchNs = 0;
};

// Starts the program over the open database and watches its event loop for
// ten seconds after the first frame; no first frame within a minute leaves
// firstFrameNs at -1.
StartFigures startProgram()
{
    QElapsedTimer timer;
    StartFigures figures;
    qint64 lastTurn = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        const qint64 pause = now - lastTurn;
        // A pause counts in the watch its start falls into.
        if (lastTurn - figures.firstFrameNs < ShortWatchNs)
            figures.longestShortWatchNs = std::max(figures.longestShortWatchNs, pause);
        figures.longestLongWatchNs = std::max(figures.longestLongWatchNs, pause);
        lastTurn = now;
    });
    RunningController program;
    program.sceneCreated = [&](QObject *scene) {
        if (auto *window = qobject_cast<QQuickWindow *>(scene)) {
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
                if (figures.firstFrameNs >= 0)
                    return;
                figures.firstFrameNs = lastTurn = timer.nsecsElapsed();
                turns.start(1);
            });
        }
    };
    timer.start();
    if (!program.start() || !QTest::qWaitFor([&] { return figures.firstFrameNs >= 0; }, 60000))
        return figures;
    QTest::qWait(int((LongWatchNs - (timer.nsecsElapsed() - figures.firstFrameNs)) / 1000000));
    return figures;
}

// One start in this process, over the file or over a fresh database.
int startOnce(const QString &path)
{
    const bool opened = path.isEmpty() ? TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
                                       : TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path);
    if (!opened)
        return 1;
    const StartFigures figures = startProgram();
    TestDatabase::closeMaster();
    if (figures.firstFrameNs < 0) {
        std::fprintf(stderr, "the program showed no frame\n");
        return 1;
    }
    std::printf("start %.3f %.3f %.3f\n", figures.firstFrameNs / 1e6, figures.longestShortWatchNs / 1e6,
                figures.longestLongWatchNs / 1e6);
    return 0;
}

int generateFile(const QString &path, int tasks)
{
    QFile(path).open(QIODevice::WriteOnly); // an empty file is a new SQLite database
    if (!TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path) || !LongTimeUser::generate(TestDatabase::master(), tasks, RealisticLibrary))
        return 1;
    TestDatabase::closeMaster();
    std::printf("generated %d\n", tasks);
    return 0;
}

struct Runs
{
    QVector<double> firstFrameMs;
    QVector<double> shortWatchMs;
    QVector<double> longWatchMs;
};

bool startInOwnProcess(const QString &path, Runs *runs)
{
    QStringList arguments{QStringLiteral("--start")};
    if (!path.isEmpty())
        arguments << path;
    const QVector<double> values = BenchFigures::valuesOfLine(BenchFigures::runOwnProcess(arguments), "start");
    if (values.size() != 3)
        return false;
    runs->firstFrameMs << values.at(0);
    runs->shortWatchMs << values.at(1);
    runs->longWatchMs << values.at(2);
    std::printf("  %s: first frame %.1f ms, longest pause %.1f ms in 1.5 s, %.1f ms in 10 s\n",
                path.isEmpty() ? "fresh database" : qPrintable(path.section(QLatin1Char('/'), -1)), values.at(0),
                values.at(1), values.at(2));
    std::fflush(stdout);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // The scenes render without OpenGL, as in the tests.
    qputenv("QT_QUICK_BACKEND", "software");
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    const QStringList arguments = application.arguments().mid(1);
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--start"))
        return startOnce(arguments.value(1));
    if (arguments.size() == 3 && arguments.first() == QLatin1String("--generate"))
        return generateFile(arguments.at(1), arguments.at(2).toInt());

    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << std::max(1, argument.toInt());
    if (sizes.isEmpty())
        sizes = {100000, 1000000};

    BenchFigures::printMachineLoad("at the start");
    QStringList files;
    for (int tasks : sizes) {
        const QString path = TestDatabase::freshSQLitePath().replace(QStringLiteral(".qvd"),
                                                                     QStringLiteral("-%1.qvd").arg(tasks));
        QElapsedTimer generation;
        generation.start();
        if (BenchFigures::valuesOfLine(
                BenchFigures::runOwnProcess({QStringLiteral("--generate"), path, QString::number(tasks)}), "generated")
                .value(0)
            != tasks)
            qFatal("cannot generate %d tasks", tasks);
        std::fprintf(stderr, "generated %d tasks (%d projects, %d contexts) in %lld ms\n", tasks,
                     RealisticLibrary.projects, RealisticLibrary.contexts, generation.elapsed());
        files << path;
    }

    // The starts take turns, so that all meet the same load.
    Runs fresh;
    QVector<Runs> full(sizes.size());
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        if (!startInOwnProcess(QString(), &fresh))
            return 1;
        for (int s = 0; s < sizes.size(); ++s) {
            if (!startInOwnProcess(files.at(s), &full[s]))
                return 1;
        }
    }

    std::printf("fresh database: first frame %s, longest pause %s in 1.5 s, %s in 10 s\n",
                qPrintable(BenchFigures::spreadText(fresh.firstFrameMs, " ms")),
                qPrintable(BenchFigures::spreadText(fresh.shortWatchMs, " ms")),
                qPrintable(BenchFigures::spreadText(fresh.longWatchMs, " ms")));
    for (int s = 0; s < sizes.size(); ++s) {
        QVector<double> ratios;
        for (int round = 0; round < Rounds; ++round)
            ratios << full.at(s).firstFrameMs.at(round) / std::max(fresh.firstFrameMs.at(round), 1e-3);
        std::printf("%d tasks: first frame %s\n", sizes.at(s),
                    qPrintable(BenchFigures::spreadText(full.at(s).firstFrameMs, " ms")));
        BenchFigures::printAgainstTarget(QStringLiteral("%1 tasks: first frame against a fresh database").arg(sizes.at(s)),
                                         ratios, FirstFrameTarget);
        BenchFigures::printAgainstTarget(QStringLiteral("%1 tasks: longest pause in the 1.5 s after the first frame")
                                             .arg(sizes.at(s)),
                                         full.at(s).shortWatchMs, PauseTargetMs, " ms");
        BenchFigures::printAgainstTarget(QStringLiteral("%1 tasks: longest pause in the 10 s after the first frame")
                                             .arg(sizes.at(s)),
                                         full.at(s).longWatchMs, PauseTargetMs, " ms");
    }
    for (const QString &file : qAsConst(files))
        QFile::remove(file);
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
