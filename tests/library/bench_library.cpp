// Library build benchmark: builds the three library models over a generated
// database and prints the build time as a ratio to a plain scan of the same
// rows through the same driver, and the statements each build runs; then a
// project tree sent to the trash, as a ratio to a plain update of its tasks;
// then the scope bar's project names of a list spanning 300 projects, as a
// ratio to a plain scan of those projects; then the project tree reloaded for
// the library list at the given number of projects and five times as many,
// over the given tasks, as a ratio of the two; then the library's manual order
// of twice the given projects saved, as a ratio to one plain transaction
// writing the same rows; then a project moved to another parent in a tree of
// twice the given projects, ten levels deep, as a ratio to one plain scan of
// aiprojects (these two as medians of rounds in which both sides take turns,
// printed with their spread and target); then the calendar preview rebuilt from 100 and from 500
// calendar entries, as a ratio of the two. "bench_library 1000 500 50000"
// gives the library figures for 1000 and 5000 projects over 50000 tasks and
// 2000 projects.
//
//   bench_library [projects] [contexts] [tasks]     (default 1000 500 20000)

#include "../taskmodel/viewcase.h"
#include "benchfigures.h"
#include "calendareventstore.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "statementcounter.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "threadtimes.h"
#include "xacalendarmodel.h"
#include "xawinhelper.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>
#include <cstdio>

namespace {
// Rounds of the figures whose two sides take turns.
constexpr int Rounds = 7;

void exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qFatal("generation failed: %s", qPrintable(sql));
}

void generate(QSqlDatabase db, int projects, int contexts, int tasks)
{
    db.transaction();
    QSqlQuery query(db);
    // Projects: a tenth at the top, the rest as children of earlier projects.
    const int topProjects = std::max(1, projects / 10);
    for (int i = 0; i < projects; ++i) {
        const QString parent = i < topProjects ? QString() : QStringLiteral("P%1").arg((i - topProjects) / 3);
        // Every fiftieth project is one joined from another member.
        exec(query, QStringLiteral("insert into aiprojects (uid, name, super_uid, runstatus, category, flagged, status, "
                                   "informonprogress) values (?, ?, ?, ?, ?, 0, 0, ?)"),
             {QStringLiteral("P%1").arg(i), QStringLiteral("Project %1").arg(i), parent, i % 4, i % 3,
              i % 50 == 49 ? QVariant(QStringLiteral("member")) : QVariant(QVariant::String)});
        exec(query, QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)"),
             {QStringLiteral("S%1").arg(i), QStringLiteral("PSORT P%1").arg(i), projects - i});
    }
    for (int i = 0; i < projects / 20; ++i) {
        exec(query, QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid) values (?, 'owner', ?)"),
             {QStringLiteral("M%1").arg(i), QStringLiteral("P%1").arg(i * 7)});
    }
    const int topContexts = std::max(1, contexts / 5);
    for (int i = 0; i < contexts; ++i) {
        const QString parent = i < topContexts ? QString() : QStringLiteral("C%1").arg(i % topContexts);
        exec(query, QStringLiteral("insert into aicontexts (uid, subject, super_uid) values (?, ?, ?)"),
             {QStringLiteral("C%1").arg(i), QStringLiteral("Context %1").arg(i), parent});
    }
    for (int i = 0; i < tasks; ++i) {
        const QString uid = QStringLiteral("T%1").arg(i);
        exec(query, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, completed_dt, deleted_flag, "
                                   "protectionlevel) values (?, ?, ?, ?, ?, ?)"),
             {uid, QStringLiteral("Task %1").arg(i), QStringLiteral("P%1").arg(i % projects),
              i % 7 == 0 ? QVariant(QStringLiteral("2020-01-01 10:00:00 +0000")) : QVariant(QVariant::String),
              i % 11 == 0 ? 1 : 0, i % 6});
        exec(query, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, '')"),
             {QStringLiteral("L%1").arg(i), uid, QStringLiteral("C%1").arg(i % contexts)});
    }
    db.commit();
}

// Reads every value of every row of the tables a build touches.
void plainScan(QSqlDatabase db)
{
    for (const char *table : {"aiprojects", "aicontexts", "aiitems", "aiitemcontext", "aiitemsorting", "aisyncmembers"}) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(QStringLiteral("select * from ") + QLatin1String(table));
        const int columns = query.record().count();
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                query.value(column);
        }
    }
}

void buildLibrary(QSqlDatabase db)
{
    for (int type : {ProjectListModel::FocusModelType, ProjectListModel::ProjectModelType,
                     ProjectListModel::ContextModelType}) {
        ProjectListModel model(db, QString(), QString(), 0, 5, type);
    }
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

void report(QSqlDatabase db, int projects, int contexts, int tasks)
{
    generate(db, projects, contexts, tasks);
    const double scan = medianMilliseconds([&] { plainScan(db); });
    const double build = medianMilliseconds([&] { buildLibrary(db); });

    QList<int> statements;
    {
        StatementCounter counter;
        for (int type : {ProjectListModel::FocusModelType, ProjectListModel::ProjectModelType,
                         ProjectListModel::ContextModelType}) {
            counter.reset();
            ProjectListModel model(db, QString(), QString(), 0, 5, type);
            statements << counter.count();
        }
    }

    std::printf("library build: %d projects, %d contexts, %d tasks (SQLite)\n", projects, contexts, tasks);
    std::printf("plain scan        %8.1f ms\n", scan);
    std::printf("library build     %8.1f ms   ratio %.2f x plain scan\n", build, build / scan);
    std::printf("statements/build  focus %d, projects %d, contexts %d\n", statements.at(0), statements.at(1),
                statements.at(2));
}

// A project with sub-projects holding the tasks, trashed as one tree, against
// a plain UPDATE of the same task rows in one transaction.
void measureTreeDeletion(QSqlDatabase db, const QString &backend, int tasks)
{
    constexpr int Subprojects = 100;
    db.transaction();
    QSqlQuery query(db);
    exec(query, QStringLiteral("insert into aiprojects (uid, name) values ('ROOT', 'Root')"), {});
    for (int i = 0; i < Subprojects; ++i)
        exec(query, QStringLiteral("insert into aiprojects (uid, name, super_uid) values (?, ?, 'ROOT')"),
             {QStringLiteral("SUB%1").arg(i), QStringLiteral("Sub %1").arg(i)});
    QStringList uids;
    for (int i = 0; i < tasks; ++i) {
        uids << QStringLiteral("T%1").arg(i);
        exec(query, QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, deleted_flag) values (?, ?, ?, 0)"),
             {uids.last(), QStringLiteral("Task %1").arg(i), QStringLiteral("SUB%1").arg(i % Subprojects)});
    }
    db.commit();

    QElapsedTimer timer;
    timer.start();
    db.transaction();
    for (const QString &uid : qAsConst(uids))
        exec(query, QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), {uid});
    db.commit();
    const double plain = timer.nsecsElapsed() / 1e6;
    exec(query, QStringLiteral("update aiitems set deleted_flag=0"), {});

    ProjectListModel model(db, QString(), QString(), 0, 5, ProjectListModel::ProjectModelType);
    timer.restart();
    const bool trashed = model.trashProjectTree(QStringLiteral("ROOT"));
    const double tree = timer.nsecsElapsed() / 1e6;
    std::printf("tree deletion: %d sub-projects, %d tasks (%s)%s\n", Subprojects, tasks, qPrintable(backend),
                trashed ? "" : " FAILED");
    std::printf("plain update      %8.1f ms\n", plain);
    std::printf("tree to trash     %8.1f ms   ratio %.2f x plain update\n", tree, tree / plain);
}

void reportTreeDeletion(const QString &backend, int tasks)
{
    if (!TestDatabase::openFreshMaster(backend))
        return;
    measureTreeDeletion(TestDatabase::master(), backend, tasks);
    TestDatabase::closeMaster();
}

// The names the scope bar lists for a list spanning every project.
void reportScopeNames()
{
    constexpr int Projects = 300;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return;
    QSqlDatabase db = TestDatabase::master();
    generate(db, Projects, 10, Projects);
    ViewCase project;
    project.uid = QStringLiteral("P0");
    const std::unique_ptr<ActionModel> model = project.build(db);
    QStringList uids;
    for (int i = 0; i < Projects; ++i)
        uids << QStringLiteral("P%1").arg(i);

    const double scan = medianMilliseconds([&] {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.exec(QStringLiteral("select uid, name from aiprojects"));
        while (query.next()) {
            query.value(0);
            query.value(1);
        }
    });
    int named = 0;
    const double names = medianMilliseconds([&] { named = model->getProjectNamesForProjectUIDs(uids).size(); });
    std::printf("scope names: %d of %d projects (SQLite)\n", named, Projects);
    std::printf("plain scan        %8.2f ms\n", scan);
    std::printf("scope names       %8.2f ms   ratio %.2f x plain scan\n", names, names / scan);
    TestDatabase::closeMaster();
}
// The project tree read again, as the library list does after every change,
// at two sizes of the library over the same number of tasks.
void reportLibraryReload(int baseProjects, int tasks)
{
    QList<double> times;
    for (int projects : {baseProjects, 5 * baseProjects}) {
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
            return;
        generate(TestDatabase::master(), projects, 10, tasks);
        ProjectListModel model(TestDatabase::master(), QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
        times << medianMilliseconds([&] { model.reloadProjects(); });
        TestDatabase::closeMaster();
    }
    std::printf("library reload: %d and %d projects, %d tasks (SQLite)\n", baseProjects, 5 * baseProjects, tasks);
    std::printf("reload            %8.1f ms\n", times.at(0));
    std::printf("reload, 5x        %8.1f ms   ratio %.2f x reload\n", times.at(1), times.at(1) / times.at(0));
}

// Milliseconds one call of the operation takes of its own: the clock less
// what the thread waited for a CPU that other programs had. The user waits
// for the work and the disk, on a machine whose CPUs are free for the
// program; a shared machine's turns to others are no part of a drop's
// growth with the library.
template<typename Operation>
double milliseconds(Operation operation)
{
    QElapsedTimer timer;
    const qint64 waitedBefore = threadWaitForCpuNs();
    timer.start();
    operation();
    return (timer.nsecsElapsed() - (threadWaitForCpuNs() - waitedBefore)) / 1e6;
}

// The whole manual order written at once, against the same rows inserted in
// one plain transaction without change-log rows; the two take turns.
void reportOrderSave(int projects)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return;
    QSqlDatabase db = TestDatabase::master();
    generate(db, projects, 10, 0);
    QStringList uids;
    for (int i = 0; i < projects; ++i)
        uids << QStringLiteral("P%1").arg(projects - 1 - i);

    ProjectListModel model(db, QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    QVector<double> plains;
    QVector<double> saves;
    QVector<double> ratios;
    bool saved = true;
    for (int round = 0; round < Rounds; ++round) {
        plains << milliseconds([&] {
            db.transaction();
            QSqlQuery query(db);
            exec(query, QStringLiteral("delete from aiitemsorting where aiprojects_uid like 'PSORT%'"), {});
            for (int i = 0; i < projects; ++i)
                exec(query, QStringLiteral("insert into aiitemsorting (uid, aiprojects_uid, sorting) values (?, ?, ?)"),
                     {QStringLiteral("R%1-%2").arg(round).arg(i), QStringLiteral("PSORT ") + uids.at(i), i});
            db.commit();
        });
        saves << milliseconds([&] { saved = model.replaceProjectSortOrder(uids) && saved; });
        ratios << saves.last() / plains.last();
    }
    std::printf("order save: %d projects (SQLite)%s\n", projects, saved ? "" : " FAILED");
    std::printf("plain transaction %s, order save %s\n", qPrintable(BenchFigures::spreadText(plains, " ms")),
                qPrintable(BenchFigures::spreadText(saves, " ms")));
    BenchFigures::printAgainstTarget(QStringLiteral("order save of %1 projects against one plain transaction").arg(projects),
                                     ratios, 3.0);
    TestDatabase::closeMaster();
}

// A project with the three levels below it moved back and forth between two
// parents, in a tree of chains ten levels deep, as the library's drop does
// it: the check against its own subtree, the write and the rebuilt tree. A
// plain scan of aiprojects and a move take turns.
void reportProjectMove(int projects)
{
    constexpr int Depth = 10;
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return;
    QSqlDatabase db = TestDatabase::master();
    const int chains = std::max(2, projects / Depth);
    db.transaction();
    QSqlQuery query(db);
    for (int i = 0; i < chains * Depth; ++i) {
        exec(query, QStringLiteral("insert into aiprojects (uid, name, super_uid, category, flagged, status) "
                                   "values (?, ?, ?, 0, 0, 0)"),
             {QStringLiteral("P%1").arg(i), QStringLiteral("Project %1").arg(i),
              i < chains ? QVariant(QVariant::String) : QVariant(QStringLiteral("P%1").arg(i - chains))});
    }
    db.commit();

    ProjectListModel model(db, QString(), QString(), 1, 0, ProjectListModel::ProjectModelType);
    // The sixth level of the first chain, moved under the tops of the next two.
    const QString moved = QStringLiteral("P%1").arg(6 * chains);
    QVector<double> scans;
    QVector<double> moves;
    QVector<double> ratios;
    bool movedAll = true;
    for (int round = 0; round < Rounds; ++round) {
        scans << milliseconds([&] {
            QSqlQuery scanQuery(db);
            scanQuery.setForwardOnly(true);
            scanQuery.exec(QStringLiteral("select * from aiprojects"));
            const int columns = scanQuery.record().count();
            while (scanQuery.next()) {
                for (int column = 0; column < columns; ++column)
                    scanQuery.value(column);
            }
        });
        moves << milliseconds([&] {
            movedAll = model.moveAIProjectUIDToAIProjectUID(QStringLiteral("P%1").arg(1 + round % 2), moved) && movedAll;
        });
        ratios << moves.last() / scans.last();
    }
    std::printf("project move: %d projects, %d levels (SQLite)%s\n", chains * Depth, Depth, movedAll ? "" : " FAILED");
    std::printf("plain scan %s, project move %s\n", qPrintable(BenchFigures::spreadText(scans, " ms")),
                qPrintable(BenchFigures::spreadText(moves, " ms")));
    BenchFigures::printAgainstTarget(
        QStringLiteral("project move in a tree of %1 projects against a plain scan").arg(chains * Depth), ratios, 3.0);
    TestDatabase::closeMaster();
}

// The deck's drop of a row onto another as its sub-entry, as the edition's
// deck makes it with every row on show: the visual order and the new parent
// in one write, and the rows put in their new place; 1,000 and 5,000
// projects, the drop going back and forth between two parents. The two
// libraries take turns round by round (each opened afresh, its first drop
// untimed), so that a change of the machine's pace between them does not
// pass for growth. The median of the rounds' ratios of the larger to the
// smaller; false when a drop was not stored.
bool reportDeckDrop()
{
    const QVector<int> sizes = {1000, 5000};
    QStringList files;
    for (const int projects : sizes) {
        if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
            return false;
        generate(TestDatabase::master(), projects, 10, 0);
        files << TestDatabase::masterDatabaseName();
        TestDatabase::closeMaster();
    }
    QVector<QVector<double>> drops(sizes.size());
    QVector<int> shown(sizes.size());
    bool dropped = true;
    for (int round = 0; round < Rounds; ++round) {
        for (int size = 0; size < sizes.size(); ++size) {
            if (!TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), files.at(size)))
                return false;
            // The model lets the connection go before it closes.
            auto model = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 0,
                                                            ProjectListModel::ProjectModelType);
            QStringList order;
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                if (index.data(ProjectListModel::LevelRole).toInt() >= 0
                    && !ReservedUID::isReserved(index.data(ProjectListModel::UidRole).toString()))
                    order << index.data(ProjectListModel::UidRole).toString();
            }
            shown[size] = order.size();
            // One of the last projects (not one joined from a member), dropped
            // under the first two top-level projects in turn.
            const QString moved = QStringLiteral("P%1").arg(sizes.at(size) - 2);
            dropped = model->dropProjectUnder(order, moved, QStringLiteral("P%1").arg(round % 2)) && dropped;
            const QString target = QStringLiteral("P%1").arg((round + 1) % 2);
            drops[size] << milliseconds([&] { dropped = model->dropProjectUnder(order, moved, target) && dropped; });
            model.reset();
            TestDatabase::closeMaster();
        }
    }
    for (int size = 0; size < sizes.size(); ++size) {
        std::printf("deck drop: %d projects shown (SQLite) %s%s\n", shown.at(size),
                    qPrintable(BenchFigures::spreadText(drops.at(size), " ms")), dropped ? "" : " FAILED");
    }
    // Each round's two drops were taken side by side: their ratio, over the
    // rounds, is the growth, not a change of the machine's pace between them.
    QVector<double> growth;
    for (int round = 0; round < Rounds; ++round)
        growth << drops.at(1).at(round) / qMax(1e-3, drops.at(0).at(round));
    BenchFigures::printAgainstTarget(QStringLiteral("deck drop with %1 projects against %2").arg(sizes.at(1)).arg(sizes.at(0)),
                                     growth, 5.5);
    return dropped;
}

// The calendar preview rebuilt from a calendar of 100 and of 500 entries over
// the longest preview period, as a ratio of the two.
void reportCalendarReload()
{
    constexpr int LongestPeriod = 4;
    constexpr int PeriodDays = 28;
    PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
    PreferenceStore::setValue(QStringLiteral("calsidebarPeriodeSelection"), LongestPeriod);
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    QList<double> times;
    for (int entries : {100, 500}) {
        InMemoryCalendarEventStore store;
        for (int i = 0; i < entries; ++i) {
            CalendarEvent event;
            event.subject = QStringLiteral("Entry %1").arg(i);
            event.entryId = QStringLiteral("E%1").arg(i);
            event.start = today.addDays(i % PeriodDays).addSecs(3600 * (i % 20));
            event.end = event.start.addSecs(1800);
            store.entries << event;
        }
        CalendarEventStore::install(&store);
        XACalendarModel model(std::make_unique<XAWinHelper>());
        times << medianMilliseconds([&] {
            model.reloadFromCalendarStore();
            model.reload();
        });
        CalendarEventStore::install(nullptr);
    }
    std::printf("calendar reload: 100 and 500 entries over %d days\n", PeriodDays);
    std::printf("reload, 100       %8.2f ms\n", times.at(0));
    std::printf("reload, 500       %8.2f ms   ratio %.2f x reload of 100\n", times.at(1), times.at(1) / times.at(0));
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    environment.configureApplication();
    const QStringList arguments = app.arguments();
    const int projects = arguments.value(1, QStringLiteral("1000")).toInt();
    const int contexts = arguments.value(2, QStringLiteral("500")).toInt();
    const int tasks = arguments.value(3, QStringLiteral("20000")).toInt();
    if (projects < 1 || contexts < 1 || tasks < 0) {
        std::fprintf(stderr, "usage: bench_library [projects] [contexts] [tasks]\n");
        return 2;
    }

    BenchFigures::printMachineLoad("at the start");
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return 1;
    report(TestDatabase::master(), projects, contexts, tasks);
    TestDatabase::closeMaster();
    reportTreeDeletion(QString::fromLatin1(TestDatabase::SQLite), std::min(tasks, 10000));
    if (TestDatabase::postgresConfigured())
        reportTreeDeletion(QString::fromLatin1(TestDatabase::PostgreSQL), std::min(tasks, 10000));
    reportScopeNames();
    reportLibraryReload(projects, tasks);
    reportOrderSave(2 * projects);
    reportProjectMove(2 * projects);
    reportCalendarReload();
    const bool dropsStored = reportDeckDrop();
    BenchFigures::printMachineLoad("at the end");
    return dropsStored ? 0 : 1;
}

