// Scope bar benchmark, over the real task view controller and its scene on a
// generated SQLite file: the scope bar's re-initialisation after a rebuild
// (names of every loaded project, one button each) for tasks spread over 100
// and over 1000 projects, as a ratio to a plain scan of the loaded tasks'
// projects; then a search from Return to the rebuilt list, as a ratio to a
// plain scan of the matching rows, with the reloads one Return makes.
//
//   bench_scopebar [tasks] [searchTasks]     (default 5000 10000; the search
//                                             also runs on 5 x searchTasks)

#include "actionmodel.h"
#include "barsscene.h"
#include "testenvironment.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int SearchGrowth = 5;
constexpr int ReloadTimeoutMs = 120000;

void exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("generation failed: %s", qPrintable(sql));
}

// Tasks named "Task n", spread evenly over the projects.
void generate(int projects, int tasks)
{
    QSqlDatabase db = TestDatabase::master();
    db.transaction();
    QSqlQuery query(db);
    for (int i = 0; i < projects; ++i)
        exec(query, QStringLiteral("insert into aiprojects (uid, name, type) values (?, ?, 'P')"),
             {QStringLiteral("P%1").arg(i), QStringLiteral("Project %1").arg(i)});
    for (int i = 0; i < tasks; ++i)
        exec(query, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values (?, ?, ?, 0)"),
             {QStringLiteral("T%1").arg(i), QStringLiteral("Task %1").arg(i), QStringLiteral("P%1").arg(i % projects)});
    db.commit();
}

template<typename Operation>
double medianMilliseconds(Operation operation)
{
    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        operation();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void plainScan(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    while (query.next())
        query.value(0);
}

struct SearchRun
{
    double milliseconds = 0;
    int reloads = 0;
};

// Types the text into the scene's search field and runs the search as Return
// does, until the controller shows the rebuilt list.
SearchRun search(TaskViewContainer &container, const QString &text)
{
    QSignalSpy reloads(container.controller(), &AIActionMapWidget::requestReload);
    QQuickItem *input = container.item("searchFieldInput");
    input->setProperty("text", text);
    const ActionModel *before = container.controller()->model();
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(container.item("mapExtScopeBar"), "runSearch");
    if (!QTest::qWaitFor([&] { return container.controller()->model() != before; }, ReloadTimeoutMs))
        qFatal("the search did not rebuild the list");
    SearchRun run{timer.nsecsElapsed() / 1e6, 0};
    // Whatever else the Return sets off arrives within the reload delay.
    QTest::qWait(200);
    run.reloads = reloads.count();
    return run;
}

// A fresh database and the container over it.
std::unique_ptr<TaskViewContainer> freshContainer(int projects, int tasks)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        qFatal("no database");
    generate(projects, tasks);
    auto container = std::make_unique<TaskViewContainer>();
    if (!container->ready())
        qFatal("no scene");
    container->showInbox();
    return container;
}

double scopeBar(int projects, int tasks)
{
    auto container = freshContainer(projects, tasks);
    // Every task matches: the list spans all projects.
    search(*container, QStringLiteral("Task"));
    const double scan = medianMilliseconds([] { plainScan(QStringLiteral("select aiprojects_uid from aiitems")); });
    const double init = medianMilliseconds([&] {
        container->controller()->initScopeBar();
        QCoreApplication::processEvents();
    });
    const int buttons = container->controller()->currentViewProjectNameList().size();
    std::printf("scope bar  %5d projects %6d tasks  %8.1f ms  %5d names   ratio %.2f x plain scan\n", projects, tasks,
                init, buttons, init / scan);
    return init;
}

double searchRun(int tasks)
{
    auto container = freshContainer(100, tasks);
    const QString text = QStringLiteral("Task 1");
    const double scan = medianMilliseconds([&] {
        plainScan(QStringLiteral("select * from aiitems where name like ?"), {QStringLiteral("%Task 1%")});
    });
    const SearchRun run = search(*container, text);
    std::printf("search     %6d tasks  %8.1f ms  reloads per Return %d   ratio %.2f x plain scan\n", tasks,
                run.milliseconds, run.reloads, run.milliseconds / scan);
    return run.milliseconds;
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    ContainerScene::prepareProcess();
    const QStringList arguments = app.arguments();
    const int tasks = arguments.value(1, QStringLiteral("5000")).toInt();
    const int searchTasks = arguments.value(2, QStringLiteral("10000")).toInt();

    const double few = scopeBar(100, tasks);
    const double many = scopeBar(1000, tasks);
    std::printf("scope bar 1000 / 100 projects: %.2f (linear: at most 11)\n", many / few);
    const double small = searchRun(searchTasks);
    const double large = searchRun(searchTasks * SearchGrowth);
    std::printf("search %d / %d tasks: %.2f (linear: at most %.1f)\n", searchTasks * SearchGrowth, searchTasks,
                large / small, SearchGrowth * 1.1);
    return 0;
}
