// Start-up benchmark: the time from the program's start (the real main
// controller loading the main window's scene) to the window's first painted
// frame, over a database of N tasks, as a ratio to the same start over a
// fresh database, and the longest pause of the event loop after that first
// frame: in the first 1.5 s and in the first 10 s, how long input would wait
// while the program finishes its start; with the statements run until then
// and the CPU time the window's thread spent in them.
//
// The database is a long-time user's (longtimeuser.h) with a library of 1,000
// projects and 200 contexts, written by a process of its own; each start runs
// in a fresh process too, so it meets the file cold, as a user's start does
// (no page of it in the program's caches, no statement prepared). The starts
// take turns over a few rounds; the figures are their medians with spread.
// With a PostgreSQL test server configured, the same library is written into
// a server database too and the starts on it take their turns beside the
// file's, with their first frame against the file's.
//
//   bench_startup [tasks ...]     (default 100000 1000000)
#include "../taskmodel/longtimeuser.h"
#include "benchfigures.h"
#include "runningcontroller.h"
#include "statementcounter.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
const int Rounds = BenchFigures::rounds(3);
constexpr qint64 ShortWatchNs = 1500 * 1000000LL;
constexpr qint64 LongWatchNs = 10000 * 1000000LL;
constexpr double FirstFrameTarget = 2.0;
constexpr double PauseTargetMs = 100;
// A start on the server shows its first frame within this much of the file's.
constexpr double ServerTarget = 1.5;
// A start that shows no frame within this much counts as failed.
constexpr int FirstFrameTimeoutMs = 60000;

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
    if (!program.start(FirstFrameTimeoutMs)
        || !QTest::qWaitFor([&] { return figures.firstFrameNs >= 0; }, FirstFrameTimeoutMs))
        return figures;
    QTest::qWait(int((LongWatchNs - (timer.nsecsElapsed() - figures.firstFrameNs)) / 1000000));
    return figures;
}

// One start in this process, over the database or over a fresh file.
int startOnce(const QString &backend, const QString &database)
{
    const bool opened = database.isEmpty() ? TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
                                           : TestDatabase::openMaster(backend, database);
    if (!opened)
        return 1;
    const StatementCounter counter;
    const quint64 applicationThreadNs = SqlRunner::totals().applicationThreadNs;
    const StartFigures figures = startProgram();
    const double applicationThreadMs = (SqlRunner::totals().applicationThreadNs - applicationThreadNs) / 1e6;
    TestDatabase::closeMaster();
    if (figures.firstFrameNs < 0) {
        std::fprintf(stderr, "the program showed no frame\n");
        return 1;
    }
    std::printf("start %.3f %.3f %.3f %d %.3f\n", figures.firstFrameNs / 1e6, figures.longestShortWatchNs / 1e6,
                figures.longestLongWatchNs / 1e6, counter.count(), applicationThreadMs);
    return 0;
}

// "generated N" only once the library is stored; a backend this program
// does not know, or a library that could not be written, is said so.
int generateDatabase(const QString &backend, const QString &database, int tasks)
{
    const bool file = backend == QLatin1String(TestDatabase::SQLite);
    if (!file && backend != QLatin1String(TestDatabase::PostgreSQL)) {
        std::fprintf(stderr, "unknown backend \"%s\": use %s or %s\n", qPrintable(backend), TestDatabase::SQLite,
                     TestDatabase::PostgreSQL);
        return 2;
    }
    if (file && !TestDatabase::createSQLiteFile(database)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(database));
        return 1;
    }
    const bool generated = TestDatabase::openMaster(backend, database)
                           && LongTimeUser::generate(TestDatabase::master(), tasks, LongTimeUser::RealisticLibrary);
    TestDatabase::closeMaster();
    if (!generated) {
        std::fprintf(stderr, "could not generate %d tasks on %s %s\n", tasks, qPrintable(backend),
                     qPrintable(database));
        return 1;
    }
    std::printf("generated %d\n", tasks);
    return 0;
}

struct Runs
{
    QVector<double> firstFrameMs;
    QVector<double> shortWatchMs;
    QVector<double> longWatchMs;
    QVector<double> statements;
    QVector<double> applicationThreadMs;
};

// A library of that many tasks on that backend.
struct Library
{
    QString backend;
    QString database;
    int tasks = 0;
    Runs runs;
};

bool startInOwnProcess(const QString &backend, const QString &database, Runs *runs)
{
    QStringList arguments{QStringLiteral("--start")};
    if (!database.isEmpty())
        arguments << backend << database;
    const QVector<double> values = BenchFigures::valuesOfLine(BenchFigures::runOwnProcess(arguments), "start");
    if (values.size() != 5)
        return false;
    runs->firstFrameMs << values.at(0);
    runs->shortWatchMs << values.at(1);
    runs->longWatchMs << values.at(2);
    runs->statements << values.at(3);
    runs->applicationThreadMs << values.at(4);
    std::printf("  %s: first frame %.1f ms, longest pause %.1f ms in 1.5 s, %.1f ms in 10 s, %.0f statements "
                "(%.1f ms of the window's thread's CPU)\n",
                database.isEmpty() ? "fresh database"
                                   : qPrintable(backend + QLatin1Char(' ') + database.section(QLatin1Char('/'), -1)),
                values.at(0), values.at(1), values.at(2), values.at(3), values.at(4));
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
        return startOnce(arguments.value(1), arguments.value(2));
    if (arguments.size() == 4 && arguments.first() == QLatin1String("--generate"))
        return generateDatabase(arguments.at(1), arguments.at(2), arguments.at(3).toInt());

    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << std::max(1, argument.toInt());
    if (sizes.isEmpty())
        sizes = {100000, 1000000};

    QStringList backends{QString::fromLatin1(TestDatabase::SQLite)};
    if (TestDatabase::postgresConfigured())
        backends << QString::fromLatin1(TestDatabase::PostgreSQL);

    BenchFigures::printMachineLoad("at the start");
    QList<Library> libraries;
    for (int tasks : sizes) {
        for (const QString &backend : backends) {
            Library library{backend, QString(), tasks, {}};
            library.database = backend == QLatin1String(TestDatabase::SQLite)
                                   ? TestDatabase::freshSQLitePath().replace(QStringLiteral(".qvd"),
                                                                             QStringLiteral("-%1.qvd").arg(tasks))
                                   : TestDatabase::createServerDatabase();
            QElapsedTimer generation;
            generation.start();
            if (BenchFigures::valuesOfLine(BenchFigures::runOwnProcess({QStringLiteral("--generate"), backend,
                                                                         library.database, QString::number(tasks)}),
                                           "generated")
                    .value(0)
                != tasks)
                qFatal("cannot generate %d tasks on %s", tasks, qPrintable(backend));
            std::fprintf(stderr, "generated %d tasks (%d projects, %d contexts) on %s in %lld ms\n", tasks,
                         LongTimeUser::RealisticLibrary.projects, LongTimeUser::RealisticLibrary.contexts, qPrintable(backend),
                         generation.elapsed());
            libraries << library;
        }
    }

    // The starts take turns, so that all meet the same load.
    Runs fresh;
    for (int round = 1; round <= Rounds; ++round) {
        std::printf("round %d of %d\n", round, Rounds);
        if (!startInOwnProcess(QString(), QString(), &fresh))
            return 1;
        for (Library &library : libraries) {
            if (!startInOwnProcess(library.backend, library.database, &library.runs))
                return 1;
        }
    }

    std::printf("fresh database: first frame %s, longest pause %s in 1.5 s, %s in 10 s\n",
                qPrintable(BenchFigures::spreadText(fresh.firstFrameMs, " ms")),
                qPrintable(BenchFigures::spreadText(fresh.shortWatchMs, " ms")),
                qPrintable(BenchFigures::spreadText(fresh.longWatchMs, " ms")));
    for (const Library &library : qAsConst(libraries)) {
        const QString name = QStringLiteral("%1 tasks on %2").arg(library.tasks).arg(library.backend);
        QVector<double> ratios;
        for (int round = 0; round < Rounds; ++round)
            ratios << library.runs.firstFrameMs.at(round) / std::max(fresh.firstFrameMs.at(round), 1e-3);
        std::printf("%s: first frame %s, %s statements, %s of the window's thread's CPU in them\n", qPrintable(name),
                    qPrintable(BenchFigures::spreadText(library.runs.firstFrameMs, " ms")),
                    qPrintable(BenchFigures::spreadText(library.runs.statements, "")),
                    qPrintable(BenchFigures::spreadText(library.runs.applicationThreadMs, " ms")));
        BenchFigures::printAgainstTarget(QStringLiteral("%1: first frame against a fresh database").arg(name), ratios,
                                         FirstFrameTarget);
        BenchFigures::printAgainstTarget(QStringLiteral("%1: longest pause in the 1.5 s after the first frame").arg(name),
                                         library.runs.shortWatchMs, PauseTargetMs, " ms");
        BenchFigures::printAgainstTarget(QStringLiteral("%1: longest pause in the 10 s after the first frame").arg(name),
                                         library.runs.longWatchMs, PauseTargetMs, " ms");
        if (library.backend == QLatin1String(TestDatabase::SQLite))
            continue;
        // Against the file of the same size, round by round.
        for (const Library &file : qAsConst(libraries)) {
            if (file.tasks != library.tasks || file.backend != QLatin1String(TestDatabase::SQLite))
                continue;
            QVector<double> againstFile;
            for (int round = 0; round < Rounds; ++round)
                againstFile << library.runs.firstFrameMs.at(round) / std::max(file.runs.firstFrameMs.at(round), 1e-3);
            BenchFigures::printAgainstTarget(QStringLiteral("%1: first frame against the file's").arg(name),
                                             againstFile, ServerTarget);
        }
    }
    for (const Library &library : qAsConst(libraries)) {
        if (library.backend == QLatin1String(TestDatabase::SQLite))
            QFile::remove(library.database);
    }
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
