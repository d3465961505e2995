// Start-up benchmark: the time from the program's start (the real main
// controller loading the main window's scene) to the window's first painted
// frame, over a database of N tasks, as a ratio to the same start over a
// fresh database. Each start runs three times, in turns; the medians are
// compared.
//
//   bench_startup [tasks]     (default 100000)
#include "../taskmodel/taskfixture.h"
#include "runningcontroller.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Runs = 3;
constexpr int Projects = 50;
constexpr int Contexts = 20;

// Tasks spread over the projects, a third with a context and a review date in
// the coming weeks, one in twenty repeating weekly.
bool generate(QSqlDatabase db, int tasks)
{
    using namespace TaskFixture;
    bool ok = db.transaction();
    for (int p = 0; ok && p < Projects; ++p)
        ok = insertProject(db, QStringLiteral("P%1").arg(p), QStringLiteral("Project %1").arg(p));
    for (int c = 0; ok && c < Contexts; ++c)
        ok = insertContext(db, QStringLiteral("C%1").arg(c), QStringLiteral("Context %1").arg(c));
    QSqlQuery insert(db);
    ok = ok && insert.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, "
                                             "review_dt, start_dt, repeat, comment, delegatedto) "
                                             "values (?, ?, ?, ?, 0, ?, ?, ?, ?, '0')"));
    QSqlQuery link(db);
    ok = ok && link.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"));
    for (int i = 0; ok && i < tasks; ++i) {
        const QString uid = QStringLiteral("T%1").arg(i);
        const bool repeating = i % 20 == 0;
        insert.addBindValue(uid);
        insert.addBindValue(QStringLiteral("P%1").arg(i % Projects));
        insert.addBindValue(QStringLiteral("Task %1").arg(i));
        insert.addBindValue(i % 4);
        insert.addBindValue(i % 3 == 0 ? dateValue(at(i % 30, 9)) : nullText());
        insert.addBindValue(repeating ? dateValue(at(-30, 9)) : nullText());
        insert.addBindValue(repeating ? weeklyRuleForToday() : QString());
        insert.addBindValue(QStringLiteral("A note for task %1").arg(i));
        ok = insert.exec();
        if (ok && i % 3 == 0) {
            link.addBindValue(uid + QStringLiteral("-C"));
            link.addBindValue(uid);
            link.addBindValue(QStringLiteral("C%1").arg(i % Contexts));
            ok = link.exec();
        }
    }
    return db.commit() && ok;
}

struct StartFigures
{
    qint64 firstFrameNs = -1;
    // The longest wait of the event loop in the time after the first frame
    // while the program finishes its start: how long input would wait.
    qint64 longestPauseNs = 0;
};

// Starts the program over the open database; no first frame within a minute
// leaves firstFrameNs at -1.
StartFigures startProgram()
{
    QElapsedTimer timer;
    StartFigures figures;
    qint64 lastTurn = 0;
    QTimer turns;
    turns.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = timer.nsecsElapsed();
        figures.longestPauseNs = std::max(figures.longestPauseNs, now - lastTurn);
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
    // Let the work queued after the first frame run before the program ends.
    QTest::qWait(1500);
    return figures;
}

StartFigures startOverTasks(int tasks)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !generate(TestDatabase::master(), tasks))
        qFatal("cannot generate %d tasks", tasks);
    const StartFigures figures = startProgram();
    TestDatabase::closeMaster();
    if (figures.firstFrameNs < 0)
        qFatal("the program showed no frame over %d tasks", tasks);
    return figures;
}

qint64 median(QList<qint64> runs)
{
    std::sort(runs.begin(), runs.end());
    return runs.at(runs.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    // The scenes render without OpenGL, as in the tests.
    qputenv("QT_QUICK_BACKEND", "software");
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    const int tasks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;

    // The two starts take turns, so that both meet the same load.
    QList<qint64> freshRuns;
    QList<qint64> fullRuns;
    QList<qint64> freshPauses;
    QList<qint64> fullPauses;
    for (int run = 0; run < Runs; ++run) {
        const StartFigures fresh = startOverTasks(0);
        freshRuns << fresh.firstFrameNs;
        freshPauses << fresh.longestPauseNs;
        const StartFigures full = startOverTasks(tasks);
        fullRuns << full.firstFrameNs;
        fullPauses << full.longestPauseNs;
    }
    const qint64 fresh = median(freshRuns);
    const qint64 full = median(fullRuns);
    std::printf("start to first frame: %d tasks %.1f ms, fresh database %.1f ms, ratio %.2f (median of %d)\n", tasks,
                full / 1e6, fresh / 1e6, double(full) / double(std::max<qint64>(fresh, 1)), Runs);
    std::printf("longest pause of the event loop in the 1.5 s after the first frame: %d tasks %.1f ms, fresh "
                "database %.1f ms (medians)\n",
                tasks, median(fullPauses) / 1e6, median(freshPauses) / 1e6);
    return 0;
}
