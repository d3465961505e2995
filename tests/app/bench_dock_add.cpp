// Figures of the dock's bulk paths on the running program: the HTML report of
// a shown list of N and 5N tasks, a quick list of 200 lines (time and
// reloads), and S selected tasks of deep trees dropped onto a task, timed
// against a plain update of the same rows (the median of rounds in which the
// two take turns, with its spread and target); with the time each list took
// to show. Prints figures, never fails on time.
//
//   bench_dock_add [tasks] [selected]     (default 1000 500)
#include "../taskmodel/taskfixture.h"
#include "benchfigures.h"
#include "runningcontroller.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMimeData>
#include <QQuickItem>
#include <QSignalSpy>
#include <cstdio>

namespace {
constexpr int QuickListLines = 200;
constexpr int MoveRounds = 7;
constexpr int BranchesPerTree = 100;
constexpr int TrunkDepth = 10;
const QString Template = QStringLiteral(
    "<html><h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
    "##REPEAT-START##<div>##ACTIONTITLE## ##ACTIONREVIEWDTS## ##ACTIONPRIORITY## ##ACTIONAIDTAG## "
    "##ACTIONCOMMENT## <a href=\"##ADDITEMHREF##\">add</a> ##ACTIONRACIPILLS## ##ACTIONPROJECT##</div>"
    "##REPEAT-END##</html>");

bool insertTasks(const QString &project, const QList<TaskFixture::Task> &tasks)
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction() && TaskFixture::insertProject(db, project, project);
    for (const TaskFixture::Task &task : tasks) {
        if (!ok)
            break;
        ok = TaskFixture::insertTask(db, task);
    }
    return db.commit() && ok;
}

// n tasks in groups of three: a task with two subtasks, each with a note.
bool generateReportList(const QString &project, int n)
{
    QList<TaskFixture::Task> tasks;
    for (int i = 0; i < n; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("%1-T%2").arg(project).arg(i);
        task.name = QStringLiteral("Task %1 & more").arg(i);
        task.project = project;
        if (i % 3 != 0)
            task.superUID = QStringLiteral("%1-T%2").arg(project).arg(i - i % 3);
        task.comment = QStringLiteral("Note of task %1").arg(i);
        task.review = QDateTime(QDate(2026, 3, 1 + i % 28), QTime(9, 0), Qt::UTC);
        tasks << task;
    }
    return insertTasks(project, tasks);
}

// Trees of a trunk chain with branches hanging from its end, each branch a
// task with one subtask; answers the branch heads.
QStringList generateDeepTrees(const QString &project, int branches)
{
    QList<TaskFixture::Task> tasks;
    QStringList heads;
    auto add = [&](const QString &uid, const QString &superUID) {
        TaskFixture::Task task;
        task.uid = uid;
        task.name = uid;
        task.project = project;
        task.superUID = superUID;
        tasks << task;
    };
    add(QStringLiteral("TARGET"), QString());
    add(QStringLiteral("TARGET2"), QString());
    for (int tree = 0; tree * BranchesPerTree < branches; ++tree) {
        QString above;
        for (int depth = 0; depth < TrunkDepth; ++depth) {
            const QString uid = QStringLiteral("R%1-%2").arg(tree).arg(depth);
            add(uid, above);
            above = uid;
        }
        const QString trunkEnd = above;
        for (int branch = 0; branch < BranchesPerTree && heads.size() < branches; ++branch) {
            QString branchAbove = trunkEnd;
            for (int depth = 0; depth < 2; ++depth) {
                const QString uid = QStringLiteral("B%1-%2-%3").arg(tree).arg(branch).arg(depth);
                add(uid, branchAbove);
                if (depth == 0)
                    heads << uid;
                branchAbove = uid;
            }
        }
    }
    return insertTasks(project, tasks) ? heads : QStringList();
}

// Shows the list in the task view; prints how long the scene took.
void show(RunningController &app, const QString &project)
{
    QElapsedTimer timer;
    timer.start();
    app.showList(project);
    std::printf("  %s shown in %.3f s\n", qPrintable(project), timer.nsecsElapsed() / 1e9);

}

double reportSeconds(RunningController &app, const QString &project)
{
    show(app, project);
    QElapsedTimer timer;
    timer.start();
    const QString html = app.controller->dock()->composeHTMLFromTemplate(Template);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (html.contains(QLatin1String("##")))
        qFatal("a marker was left in the report");
    return seconds;
}

void benchReport(RunningController &app, int n)
{
    const QString small = QStringLiteral("PREPORTS");
    const QString large = QStringLiteral("PREPORTL");
    if (!generateReportList(small, n) || !generateReportList(large, 5 * n))
        qFatal("generation failed");
    const double smallSeconds = reportSeconds(app, small);
    const double largeSeconds = reportSeconds(app, large);
    std::printf("report: %d tasks %.3f s, %d tasks %.3f s, growth %.2fx (target <= 5.5x)\n", n, smallSeconds, 5 * n,
                largeSeconds, largeSeconds / smallSeconds);
}

void benchQuickList(RunningController &app)
{
    const QString project = QStringLiteral("PQUICK");
    if (!insertTasks(project, {}))
        qFatal("generation failed");
    show(app, project);
    QStringList lines;
    for (int i = 0; i < QuickListLines; ++i)
        lines << QStringLiteral("Line %1").arg(i);
    AIActionDockWidget *dock = app.controller->dock();
    QSignalSpy reloads(dock, &AIActionDockWidget::actionModelChanged);
    QElapsedTimer timer;
    timer.start();
    dock->addNewQuickList(project, lines.join(QLatin1Char('\n')));
    std::printf("quick list: %d lines %.3f s, %d reload(s) (target 1)\n", QuickListLines,
                timer.nsecsElapsed() / 1e9, int(reloads.count()));
}

// A plain UPDATE of the rows, committed as the move is. Their parents are
// put back afterwards, untimed, so the move starts from the generated trees.
double plainUpdateSeconds(const QStringList &uids)
{
    QSqlDatabase db = TestDatabase::master();
    QSqlQuery query(db);
    QHash<QString, QVariant> parents;
    query.prepare(QStringLiteral("select super_uid from aiitems where uid = ?"));
    for (const QString &uid : uids) {
        query.addBindValue(uid);
        if (query.exec() && query.next())
            parents.insert(uid, query.value(0));
    }
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    query.prepare(QStringLiteral("update aiitems set super_uid = ? where uid = ?"));
    for (const QString &uid : uids) {
        query.addBindValue(QStringLiteral("PLAIN"));
        query.addBindValue(uid);
        query.exec();
    }
    db.commit();
    const double seconds = timer.nsecsElapsed() / 1e9;
    db.transaction();
    for (const QString &uid : uids) {
        query.addBindValue(parents.value(uid));
        query.addBindValue(uid);
        query.exec();
    }
    db.commit();
    return seconds;
}

// The selection dropped on one target and then on the other, each drop after
// a plain update of the same rows: the two take turns over the rounds.
void benchMove(RunningController &app, int selected)
{
    const QString project = QStringLiteral("PDEEP");
    const QStringList heads = generateDeepTrees(project, selected);
    if (heads.isEmpty())
        qFatal("generation failed");
    show(app, project);
    AIActionMapWidget *view = app.taskView();
    QMimeData data;
    data.setData(QStringLiteral("xa-action"), QByteArrayLiteral("MOVE TASKS"));
    data.setData(QStringLiteral("xa-uidcount"), QByteArray::number(heads.size()));
    for (int i = 0; i < heads.size(); ++i)
        data.setData(QStringLiteral("xa-uid-%1").arg(i), heads.at(i).toUtf8());
    QVector<double> plains;
    QVector<double> moves;
    QVector<double> ratios;
    int movedTasks = 0;
    for (int round = 0; round < MoveRounds; ++round) {
        const QString targetUID = round % 2 ? QStringLiteral("TARGET2") : QStringLiteral("TARGET");
        if (!QTest::qWaitFor([&] { return view->nodeForUID(targetUID) != nullptr; }))
            qFatal("the target row was not shown");
        const QQuickItem *target = view->nodeForUID(targetUID);
        plains << plainUpdateSeconds(heads) * 1000;
        QDropEvent event(QPointF(target->x() + target->width() / 2, target->y() + target->height() / 4),
                         Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QSignalSpy undo(app.controller->dock(), &AIActionDockWidget::undoableActionTriggered);
        QElapsedTimer timer;
        timer.start();
        app.controller->dock()->addNewDropItem(&event);
        moves << timer.nsecsElapsed() / 1e6;
        ratios << moves.last() / plains.last();
        const auto *record = undo.isEmpty() ? nullptr : undo.constFirst().constFirst().value<UndoRedoObject *>();
        movedTasks = record ? int(record->value2().toStringList().size()) : 0;
    }
    std::printf("move: %d selected tasks (%d moved at the last drop), plain update %s, move %s\n", int(heads.size()),
                movedTasks, qPrintable(BenchFigures::spreadText(plains, " ms")),
                qPrintable(BenchFigures::spreadText(moves, " ms")));
    BenchFigures::printAgainstTarget(
        QStringLiteral("move of %1 selected tasks in deep trees against a plain committed update").arg(heads.size()),
        ratios, 5.0);
}
} // namespace

int main(int argc, char *argv[])
{
    // The scenes render without OpenGL, as in the tests.
    qputenv("QT_QUICK_BACKEND", "software");
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qRegisterMetaType<UndoRedoObject *>();
    qRegisterMetaType<ActionModel *>();
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int selected = argc > 2 ? std::max(1, std::atoi(argv[2])) : 500;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    BenchFigures::printMachineLoad("at the start");
    RunningController app;
    if (!app.start())
        qFatal("the program did not start");
    benchReport(app, n);
    benchQuickList(app);
    benchMove(app, selected);
    BenchFigures::printMachineLoad("at the end");
    return 0;
}
