// Figures of the My Day window on the real scene, handler and main
// controller: the TODAY list built anew (model and the rows on show, as after
// every propagated change) over N and 5N tasks of which D are due today,
// timed against the frame it must fit in and beside a plain query of the same
// rows (the median of interleaved rounds with its spread); the statements one rebuild runs,
// against the rows it shows; and the resident memory after C propagated
// changes against after 50. Prints figures, never fails on time.
//
//   bench_myday [tasks] [dueToday] [changes]     (default 10000 500 1000)
#include "../taskmodel/taskfixture.h"
#include "benchfigures.h"
#include "mainwindowqmlintegrated.h"
#include "mydaywindow.h"
#include "preferencestore.h"
#include "scenegraphbackend.h"
#include "sceneitems.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xamydayhandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <cstdio>

namespace {
constexpr int Rounds = 7;
constexpr int BaselineChanges = 50;
// A rebuild follows every change while My Day is open, in the turn the user
// waits on: it fits in a frame at 60 Hz. Against the bare query the rebuild
// also builds the model's tree and binds the rows on show, so that ratio is a
// figure to follow, not a bound.
constexpr double FrameMs = 16.7;

// n tasks in a project, of them `due` with a review time today, the others
// spread over the years before and after; every tenth has two subtasks.
bool generate(int n, int due)
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction() && TaskFixture::insertProject(db, QStringLiteral("P"), QStringLiteral("Work"));
    for (int i = 0; i < n && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("T%1").arg(i);
        task.name = QStringLiteral("Task %1").arg(i);
        task.project = QStringLiteral("P");
        if (i % 10 > 0 && i % 10 < 3)
            task.superUID = QStringLiteral("T%1").arg(i - i % 10);
        if (i < due)
            task.review = TaskFixture::at(0, 8 + i % 12, i % 60);
        else
            task.review = TaskFixture::at(i % 1500 == 750 ? 1 : i % 1500 - 750, 9);
        ok = TaskFixture::insertTask(db, task);
    }
    return db.commit() && ok;
}

// The rows of the TODAY list read by hand: what a rebuild must at least do.
int plainQuery()
{
    const QDate today = QDate::currentDate();
    SqlRows rows;
    SqlRunner::exec(TestDatabase::master(),
                    SqlStatement(QStringLiteral("select uid, name, review_dt from aiitems where review_dt >= ? and "
                                                "review_dt <= ? and completed_dt is null and (deleted_flag = 0 or "
                                                "deleted_flag is null)"),
                                 {XAHelper::sqlStringFromDateTime(QDateTime(today, QTime(0, 0))),
                                  XAHelper::sqlStringFromDateTime(QDateTime(today, QTime(23, 59, 59)))}),
                    &rows);
    int count = 0;
    while (rows.next()) {
        rows.value(1).toString();
        ++count;
    }
    return count;
}

int shownRows(QQuickItem *root)
{
    int count = 0;
    for (QQuickItem *item : descendantItems(root)) {
        if (item->objectName() == QLatin1String("taskListViewItem_") && item->isVisible())
            ++count;
    }
    return count;
}

qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Until the list being read in the background is on show, every row of it.
void waitForList(XAMyDayHandler &handler)
{
    while (handler.isReadingList() || (handler.model() && handler.model()->isLoading()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

// The rebuild as a change brings it: a new model, its rows on show drawn.
void rebuild(XAMyDayHandler &handler)
{
    handler.reloadModelRequested(QStringLiteral("T0"));
    waitForList(handler);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void measure(int tasks, int due, int changes)
{
    std::printf("\n-- %d tasks, %d due today\n", tasks, due);
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)) || !generate(tasks, due)) {
        std::printf("could not build the database\n");
        return;
    }
    XAGlobalsHandler globals;
    MainWindowQMLIntegrated controller;
    XAMyDayHandler handler;
    MyDayWindow window(&globals, &handler);
    controller.attachMyDayHandler(&handler);
    window.show(QString());
    window.view()->resize(320, 800);
    QCoreApplication::processEvents();

    QElapsedTimer first;
    first.start();
    rebuild(handler);
    std::printf("first TODAY list: %.1f ms, %d rows shown\n", first.nsecsElapsed() / 1e6, shownRows(window.rootItem()));

    QVector<double> ratios;
    QVector<double> modelRatios;
    QVector<double> rebuildMs;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer modelOnly;
        modelOnly.start();
        {
            ActionModel model(TestDatabase::master(), QStringLiteral("INTERNAL REVIEW TODAY"),
                              ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(),
                              QString(), 0, 0, 0, 7, -1, -1, 0, true);
        }
        const double modelMs = modelOnly.nsecsElapsed() / 1e6;
        QElapsedTimer plain;
        plain.start();
        const int found = plainQuery();
        const double plainMs = plain.nsecsElapsed() / 1e6;
        QElapsedTimer built;
        built.start();
        rebuild(handler);
        const double builtMs = built.nsecsElapsed() / 1e6;
        if (round == 0)
            std::printf("plain query %.1f ms for %d rows, rebuild %.1f ms\n", plainMs, found, builtMs);
        ratios << builtMs / plainMs;
        rebuildMs << builtMs;
        modelRatios << modelMs / plainMs;
    }
    std::printf("TODAY rebuild / plain query: %s\n", qPrintable(BenchFigures::spreadText(ratios, "x")));
    std::printf("(of it: the task model alone / plain query): %s\n",
                qPrintable(BenchFigures::spreadText(modelRatios, "x")));
    BenchFigures::printAgainstTarget(QStringLiteral("TODAY rebuild"), rebuildMs, FrameMs, "ms");

    StatementCounter statements;
    rebuild(handler);
    const int shown = shownRows(window.rootItem());
    std::printf("statements of one rebuild: %d, rows shown: %d (%s)\n", statements.count(), shown,
                statements.count() < shown ? "no statement per shown row: met" : "NOT met");

    // Each change comes from its own turn of the event loop, as a user's do.
    const auto propagate = [&controller, &handler](int change) {
        controller.changePropagatorForTasks(QStringLiteral("T%1").arg(change));
        waitForList(handler);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int i = 0; i < BaselineChanges; ++i)
        propagate(i);
    const qint64 baseline = residentBytes();
    for (int i = BaselineChanges; i < changes; ++i)
        propagate(i);
    const qint64 after = residentBytes();
    std::printf("resident memory after %d changes: %.1f MB, after %d: %.1f MB\n", BaselineChanges, baseline / 1e6,
                changes, after / 1e6);
    BenchFigures::printAgainstTarget(QStringLiteral("memory after %1 changes / after %2").arg(changes).arg(BaselineChanges),
                                     {double(after) / double(baseline)}, 1.10);
    TestDatabase::closeMaster();
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    chooseSceneGraphBackend();
    // The quote service is not what is measured.
    PreferenceStore::setValue(QStringLiteral("quoteServiceAddress"), QString());
    const int tasks = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10000;
    const int due = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 500;
    const int changes = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 1000;
    BenchFigures::printMachineLoad("start");
    for (int size : {tasks, 5 * tasks})
        measure(size, qMin(due, size), changes);
    return 0;
}
