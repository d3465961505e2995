// Figures of the task inspector: from selecting a task to the filled
// inspector in the real container, for a task with N progress entries and
// one with N context pills, each timed against a plain scan of the same rows
// through the same driver. Sizes on the command line (default 10 100 1000).
// Then the project settings: the whole load of a project with 20 and with 200
// people and default contexts among 2,000 contexts, which should grow with the
// links (200 within 11 times 20). Last a field commit in the context
// settings (the write and the reload of the panel) with 1,000 and with 10,000
// contexts, which should not grow with them (10,000 within 11 times 1,000).
// Prints figures, never fails on time; fails when a timed step does not do
// what it is timed for (a write not stored, a panel not shown).
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Repeats = 5;
// Set by every step that did not do its work: its time says nothing then.
bool g_stepFailed = false;

void stepFailed(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    g_stepFailed = true;
}
const QString Project = QStringLiteral("P-BENCH");
constexpr int ProjectContexts = 2000;
const QList<int> ProjectLinkCounts = {20, 200};
// The roles of a project's links: participants, plain default contexts and default people.
const char *const ProjectRoles[] = {"O", "B", "P", "T", "", "R", "A", "C", "I"};

QString linkedProject(int links)
{
    return QStringLiteral("P-LINKS-%1").arg(links);
}

QString progressTask(int n)
{
    return QStringLiteral("T-PROGRESS-%1").arg(n);
}

QString pillTask(int n)
{
    return QStringLiteral("T-PILLS-%1").arg(n);
}

bool generate(QSqlDatabase db, const QList<int> &sizes)
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertProject(db, Project, Project);
    for (int n : sizes) {
        ok = ok && insertTask(db, task(qPrintable(progressTask(n)), qPrintable(Project)))
            && insertTask(db, task(qPrintable(pillTask(n)), qPrintable(Project)));
        for (int i = 0; i < n && ok; ++i) {
            const QString context = QStringLiteral("C-%1-%2").arg(n).arg(i);
            ok = exec(db, QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, "
                                         "progresspercent, entrydts) values (?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("E-%1-%2").arg(n).arg(i), progressTask(n), QStringLiteral("me"),
                       QStringLiteral("Step %1").arg(i), i % 100, QStringLiteral("2026-01-01 09:00:00 +0000")})
                && insertContext(db, context, QStringLiteral("Context %1").arg(i))
                && linkContext(db, pillTask(n), context);
        }
    }
    return ok && db.commit();
}

// Projects whose links spread over every role, each to another of the contexts.
bool generateProjectLinks(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = db.transaction();
    for (int i = 0; i < ProjectContexts && ok; ++i)
        ok = insertContext(db, QStringLiteral("C-PERSON-%1").arg(i), QStringLiteral("Person %1").arg(i, 4, 10, QLatin1Char('0')));
    for (int links : ProjectLinkCounts) {
        ok = ok && insertProject(db, linkedProject(links), linkedProject(links));
        for (int i = 0; i < links && ok; ++i) {
            const QString role = QString::fromLatin1(ProjectRoles[i % std::size(ProjectRoles)]);
            ok = exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, deleted_flag) "
                                         "values (?, ?, ?, ?, 0)"),
                      {QStringLiteral("L-%1-%2").arg(links).arg(i), linkedProject(links),
                       QStringLiteral("C-PERSON-%1").arg((i * 7) % ProjectContexts), textOrNull(role)});
        }
    }
    return ok && db.commit();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// The raw operation: the same rows read through the same driver.
double scanMs(const QString &sql, const QString &uid)
{
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(TestDatabase::master());
        query.prepare(sql);
        query.addBindValue(uid);
        query.exec();
        while (query.next())
            query.value(0);
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

double loadMs(AIActionMapWidget &controller, ActionModel &model, const QString &uid)
{
    QList<double> times;
    for (int r = 0; r < Repeats; ++r) {
        controller.clearSelection();
        QElapsedTimer timer;
        timer.start();
        controller.changeSelectionByIndex(QString(), uid, 0);
        controller.loadInspectorValues();
        QCoreApplication::processEvents();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

// The whole load of the project settings, from the values to the pills
// drawn, for one project after another: each load replaces the pills of the
// one before, as a switch between projects does.
double projectLoadMs(AIActionMapWidget &controller, const QString &uid)
{
    controller.setCurrentProjectUID(uid, 0);
    QElapsedTimer timer;
    timer.start();
    controller.reloadValuesForProjectSettingsInspector();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

void printProjectFigures(AIActionMapWidget &controller, ContainerScene &scene)
{
    controller.setCurrentProjectUID(linkedProject(ProjectLinkCounts.first()), 0);
    scene.call(scene.root, "showProjectSettingsOverlay");
    QQuickItem *inspector = nullptr;
    if (!QTest::qWaitFor([&] {
            inspector = scene.item("mapExtPSInspectorDetails");
            return inspector && inspector->isVisible();
        })) {
        stepFailed("the project settings did not show");
        return;
    }
    std::printf("\nproject settings over %d contexts\n%8s %22s\n", ProjectContexts, "links", "load (x scan)");
    QVector<QList<double>> rounds(ProjectLinkCounts.size());
    for (int r = 0; r < Repeats; ++r) {
        for (int i = 0; i < ProjectLinkCounts.size(); ++i)
            rounds[i] << projectLoadMs(controller, linkedProject(ProjectLinkCounts.at(i)));
    }
    QList<double> loads;
    for (int i = 0; i < ProjectLinkCounts.size(); ++i) {
        const int links = ProjectLinkCounts.at(i);
        const double load = median(rounds.at(i));
        const double scan = scanMs(QStringLiteral("select * from aiprojectcontext where projectuid=?"), linkedProject(links));
        loads << load;
        std::printf("%8d %10.2f ms (%6.1fx)  spread %.2f-%.2f ms\n", links, load, load / std::max(scan, 1e-3),
                    *std::min_element(rounds.at(i).begin(), rounds.at(i).end()),
                    *std::max_element(rounds.at(i).begin(), rounds.at(i).end()));
    }
    std::printf("%d links take %.1fx the time of %d (target: at most 11x)\n", ProjectLinkCounts.last(),
                loads.last() / std::max(loads.first(), 1e-3), ProjectLinkCounts.first());
}
QString placeUID(int i)
{
    return QStringLiteral("C-MANY-%1").arg(i);
}

int countOf(QSqlDatabase db, const QString &sql)
{
    QSqlQuery counted(db);
    return counted.exec(sql) && counted.next() ? counted.value(0).toInt() : -1;
}

// Places (contexts with a few address fields) up to that count, besides the
// other contexts of the benchmark.
bool growPlaces(QSqlDatabase db, int count)
{
    using namespace TaskFixture;
    const int made = countOf(db, QStringLiteral("select count(*) from aicontexts where uid like 'C-MANY-%'"));
    if (made < 0)
        return false;
    bool ok = db.transaction();
    for (int i = made; i < count && ok; ++i) {
        const QString uid = placeUID(i);
        ok = insertContext(db, uid, QStringLiteral("Place %1").arg(i))
            && exec(db, QStringLiteral("update aicontexts set type='2', adr_city=?, adr_email=? where uid=?"),
                    {QStringLiteral("City %1").arg(i), QStringLiteral("p%1@example.org").arg(i), uid});
    }
    return ok && db.commit();
}

// One kept edit of a context's city: the write and the reload of the panel.
double contextCommitMs(AIActionMapWidget &controller, const QString &uid, int round)
{
    QElapsedTimer timer;
    timer.start();
    const bool stored =
        controller.setTextFieldForContext(uid, QStringLiteral("adr_city"), QStringLiteral("Lyon %1").arg(round));
    QCoreApplication::processEvents();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (!stored)
        stepFailed("the commit was not stored");
    return elapsed;
}

void printContextFigures(AIActionMapWidget &controller, ContainerScene &scene)
{
    const QList<int> counts = {1000, 10000};
    const QString uid = placeUID(counts.first() / 2);
    std::printf("\ncontext field commit\n%10s %10s %12s\n", "places", "contexts", "commit");
    QList<double> commits;
    for (int count : counts) {
        if (!growPlaces(TestDatabase::master(), count)) {
            stepFailed("the contexts could not be made");
            return;
        }
        controller.setCurrentProjectUID(uid, 1);
        scene.call(scene.root, "showContextSettingsOverlay");
        if (!QTest::qWaitFor([&] {
                QQuickItem *inspector = scene.item("mapExtCSInspectorDetails");
                return inspector && inspector->isVisible();
            })) {
            stepFailed("the context settings did not show");
            return;
        }
        QList<double> times;
        for (int r = 0; r < Repeats; ++r)
            times << contextCommitMs(controller, uid, count + r);
        commits << median(times);
        QSqlQuery check(TestDatabase::master());
        check.prepare(QStringLiteral("select adr_city from aicontexts where uid=?"));
        check.addBindValue(uid);
        const QString last = QStringLiteral("Lyon %1").arg(count + Repeats - 1);
        if (!check.exec() || !check.next() || check.value(0).toString() != last
            || scene.item("mapExtCSInspectorDetails")->property("context_adr_city").toString() != last)
            stepFailed("the city was not stored and shown");
        std::printf("%10d %10d %9.2f ms  spread %.2f-%.2f ms\n", count,
                    countOf(TestDatabase::master(), QStringLiteral("select count(*) from aicontexts")), commits.last(),
                    *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    }
    std::printf("%d places take %.1fx the time of %d (target: at most 11x)\n", counts.last(),
                commits.last() / std::max(commits.first(), 1e-3), counts.first());
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {10, 100, 1000};
    ContainerScene::prepareProcess();
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))
        || !generate(TestDatabase::master(), sizes) || !generateProjectLinks(TestDatabase::master())) {
        std::fprintf(stderr, "the benchmark database could not be made\n");
        return 1;
    }
    AIActionMapWidget controller;
    ContainerScene scene(ContainerOptions(), &controller);
    controller.initSceneView(&scene.engine, scene.window);
    controller.setCurrentProjectUID(Project, 0);
    controller.setMapStyle(AIActionMapWidget::XA_MapStyleList);
    controller.setReadOnly(false);
    ViewCase view;
    view.uid = Project;
    std::unique_ptr<ActionModel> model = view.build(TestDatabase::master());
    controller.setModel(model.get());

    std::printf("%8s %22s %22s\n", "N", "progress (x scan)", "pills (x scan)");
    for (int n : sizes) {
        const double progress = loadMs(controller, *model, progressTask(n));
        const double progressScan =
            scanMs(QStringLiteral("select * from aiitemprogress where itemuid=?"), progressTask(n));
        const double pills = loadMs(controller, *model, pillTask(n));
        const double pillScan = scanMs(QStringLiteral("select * from aiitemcontext where itemuid=?"), pillTask(n));
        std::printf("%8d %10.2f ms (%6.1fx) %10.2f ms (%6.1fx)\n", n, progress, progress / std::max(progressScan, 1e-3),
                    pills, pills / std::max(pillScan, 1e-3));
    }
    printProjectFigures(controller, scene);
    printContextFigures(controller, scene);
    // The rows go before the scene they live in.
    controller.resetSceneView();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_stepFailed) {
        std::fprintf(stderr, "a timed step failed: its figures say nothing\n");
        return 1;
    }
    return 0;
}
