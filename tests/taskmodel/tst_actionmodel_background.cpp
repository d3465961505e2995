#include "actionmodel.h"
#include "backgroundreader.h"
#include "calendarbarlist.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "sqldialect.h"
#include "statementcounter.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace TaskFixture;

namespace {
// Runs on the reader's thread after every read asked for before it: once it
// has run, those reads are done (their answers may still be on their way).
void waitForReadsAskedSoFar(BackgroundReader &reader)
{
    QSemaphore done;
    QObject receiver;
    reader.read<int>([&done](QSqlDatabase) {
        done.release();
        return 0;
    }, &receiver, [](const int &) {});
    done.acquire();
}

// Lets every answer already posted by the reader arrive.
void deliverAnswers(BackgroundReader &reader)
{
    waitForReadsAskedSoFar(reader);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Every row in pre-order with its depth and every value it holds.
QStringList everyValue(const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QStringList values;
        for (int column = 0; column < ActionModel::ColumnCount; ++column)
            values << model.data(index.sibling(row, column)).toString();
        rows << QString(depth, QLatin1Char('>')) + values.join(QLatin1Char('|'));
        rows += everyValue(model, index, depth + 1);
    }
    return rows;
}

// Repeating tasks of every kind around today, some stored occurrences and
// review dates among them, and tasks of every duration segment.
bool addReviewFixture(QSqlDatabase db)
{
    QList<Task> tasks;
    auto add = [&](const char *uid, const char *project, const QString &repeat, const QDateTime &start,
                   const QDateTime &review = {}) {
        Task t = task(uid, project);
        t.repeat = repeat;
        t.start = start;
        t.review = review;
        tasks << t;
        return &tasks.last();
    };
    add("T-RD", "P-ALPHA", QStringLiteral("d01"), at(-20, 8));
    Task done = task("T-RD-M", "P-ALPHA");
    done.repeatSuperUID = QStringLiteral("T-RD");
    done.repeatDate = at(0, 8);
    done.review = at(0, 8);
    tasks << done;
    add("T-R2", "P-ALPHA", QStringLiteral("d02"), at(-3, 7, 30), at(2, 9));
    add("T-RW", "P-BETA", QStringLiteral("w01:0111110"), at(-40, 18))->end = at(5, 18);
    add("T-RM", "P-BETA", QStringLiteral("m01:0:15"), at(-100, 12));
    add("T-RR", "P-DELTA", QStringLiteral("w01:0000001"), at(-30, 6), at(1, 10));
    add("T-ROLD", "P-DELTA", QStringLiteral("d01"), at(-30, 6))->end = at(-10, 6);
    const QList<QPair<const char *, int>> durations = {
        {"T-D5", 5}, {"T-D20", 20}, {"T-D45", 45}, {"T-D200", 200}, {"T-D300", 300}, {"T-D1500", 1500}, {"T-D3000", 3000}};
    for (const auto &duration : durations) {
        Task t = task(duration.first, "P-GAMMA");
        t.duration = duration.second;
        t.review = at(duration.second % 4, 9);
        tasks << t;
    }
    bool ok = true;
    for (const Task &each : qAsConst(tasks))
        ok = ok && insertTask(db, each);
    return ok && linkContext(db, QStringLiteral("T-RW"), QStringLiteral("C-OFFICE"));
}

// A project longer than the first part of a list: top-level tasks in an
// order of their own (priority, flags), each with subtasks below it, some
// of them done; a done task with an open subtask; every top-level task in a
// context too.
bool buildLongList(QSqlDatabase db)
{
    bool ok = db.transaction() && insertProject(db, QStringLiteral("P-LONG"), QStringLiteral("Long"))
        && insertContext(db, QStringLiteral("C-LONG"), QStringLiteral("Long context"));
    TaskInserter inserter(db);
    for (int i = 0; i < 150 && ok; ++i) {
        const QByteArray top = "L" + QByteArray::number(i);
        Task parent = task(top.constData(), "P-LONG");
        parent.priority = i % 4;
        parent.flagged = i % 9 == 0 ? 1 : 0;
        if (i == 7)
            parent.completed = at(-1, 10);
        ok = inserter.insert(parent) && linkContext(db, parent.uid, QStringLiteral("C-LONG"));
        for (int sub = 0; sub < 2 && ok; ++sub) {
            const QByteArray child = top + "-" + QByteArray::number(sub);
            Task below = task(child.constData(), "P-LONG", top.constData());
            if (i % 5 == 0 && sub == 1)
                below.completed = at(-2, 10);
            ok = inserter.insert(below) && inserter.insert(task((child + "-0").constData(), "P-LONG", child.constData()));
        }
    }
    return ok && db.commit();
}

// Every value of every row in pre-order, with its type.
QStringList typedValues(const ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QStringList values;
        for (int column = 0; column < ActionModel::ColumnCount; ++column) {
            const QVariant value = model.data(index.sibling(row, column));
            values << QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString();
        }
        rows << values.join(QLatin1Char('|'));
        rows += typedValues(model, index);
    }
    return rows;
}

void reloadEachRow(ActionModel &model, const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        model.reloadItemAtIndex(index);
        reloadEachRow(model, index);
    }
}

QString nameOf(const ActionModel &model, const QString &uid)
{
    const QModelIndex row = model.indexForUID(uid, QString());
    return row.sibling(row.row(), ActionModel::NameColumn).data().toString();
}
// The plan the database makes for the statement, a step a line; empty with a
// failure when it makes none. PostgreSQL prepares no "explain": the values go
// into its text.
QString planOf(QSqlDatabase db, const SqlStatement &statement)
{
    const bool postgres = SqlDialect::of(db) == SqlDialect::PostgreSQL;
    QString text = statement.text;
    for (const QVariant &value : statement.values) {
        const int mark = text.indexOf(QLatin1Char('?'));
        if (mark < 0)
            return QString();
        const QString literal = value.type() == QVariant::String
            ? QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'')
            : value.toString();
        text.replace(mark, 1, literal);
    }
    QSqlQuery query(db);
    if (!query.exec((postgres ? QStringLiteral("explain ") : QStringLiteral("explain query plan ")) + text)) {
        qWarning() << "no plan:" << query.lastError().text();
        return QString();
    }
    QStringList plan;
    while (query.next())
        plan << query.value(postgres ? 0 : 3).toString();
    return plan.join(QLatin1Char('\n'));
}
} // namespace

// A list's rows read on a connection of their own in a worker thread: the
// same rows as a load on the program's connection, on both backends, and
// never stale or late.
class TestActionModelBackground : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }
    void cleanup() { TestDatabase::closeMaster(); }

    void listsWhatALoadNowLists_data();
    void listsWhatALoadNowLists();
    void reviewListsWhatALoadNowLists_data();
    void reviewListsWhatALoadNowLists();
    void subfolderSectionsAreReadOnTheWorker_data();
    void subfolderSectionsAreReadOnTheWorker();
    void aWriteOvertakingTheReadIsShown_data();
    void aWriteOvertakingTheReadIsShown();
    void aDroppedLoadNeverLands_data();
    void aDroppedLoadNeverLands();
    void aLongListShowsItsFirstRowsFirst_data();
    void aLongListShowsItsFirstRowsFirst();
    void whoeverTakesTheFirstRowsHasThemBeforeTheRest_data();
    void whoeverTakesTheFirstRowsHasThemBeforeTheRest();
    void rowsHoldWhatTheDriverGivesForThem_data();
    void rowsHoldWhatTheDriverGivesForThem();
    void theProjectsNamesComeWithTheRows_data();
    void theProjectsNamesComeWithTheRows();
    void theInboxsFirstRowsAreReadInTheirOrder_data();
    void theInboxsFirstRowsAreReadInTheirOrder();
    void overdueListsReadTheOpenTasksAlongTheirOwnIndex_data();
    void overdueListsReadTheOpenTasksAlongTheirOwnIndex();
    void aTasksStoredOccurrencesAreReadAlongTheirOwnIndex_data();
    void aTasksStoredOccurrencesAreReadAlongTheirOwnIndex();
};

void TestActionModelBackground::listsWhatALoadNowLists_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");

    ViewCase projectTree;
    projectTree.uid = QStringLiteral("P-ALPHA");
    projectTree.inPlaceSubfolders = 1;
    ViewCase flat = projectTree;
    flat.inPlaceSubfolders = 0;
    flat.structure = 1;
    flat.sortOrder = 4;
    ViewCase scoped = projectTree;
    scoped.inPlaceSubfolders = 0;
    scoped.scopeContext = QStringLiteral("C-OFFICE");
    ViewCase context;
    context.uid = QStringLiteral("C-OFFICE");
    context.loadflag = 1;
    context.inPlaceSubfolders = 2;
    ViewCase projectPanel;
    projectPanel.uid = QStringLiteral("P-ALPHA");
    projectPanel.loadflag = 2;
    projectPanel.inPlaceSubfolders = 1;
    ViewCase nextSteps;
    nextSteps.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextSteps.from = at(0, 0);
    nextSteps.till = at(20, 23, 59);
    nextSteps.reviewScope = 1;
    const QList<QPair<const char *, ViewCase>> views = {
        {"project tree with folders and completed", projectTree},
        {"project flat by name", flat},
        {"project scoped to a context", scoped},
        {"context with subcontexts", context},
        {"project panel with subprojects", projectPanel},
        {"next steps with occurrences", nextSteps},
    };
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &view : views)
            QTest::addRow("%s: %s", backend, view.first) << QString::fromLatin1(backend) << view.second;
    }
}

void TestActionModelBackground::listsWhatALoadNowLists()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    const QStringList now = describe(*view.build(TestDatabase::master()));
    QVERIFY(!now.isEmpty());

    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto model = view.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QCOMPARE(model->rowCount(), 0);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    model->loadInBackground(reader);
    QVERIFY(model->isLoading());
    QVERIFY(loaded.wait(10000));
    QVERIFY(!model->isLoading());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(describe(*model), now);
}

void TestActionModelBackground::subfolderSectionsAreReadOnTheWorker_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");

    // Alpha holds Beta, which holds Gamma: sections within sections.
    ViewCase projectTree;
    projectTree.uid = QStringLiteral("P-ALPHA");
    projectTree.inPlaceSubfolders = 1;
    ViewCase context;
    context.uid = QStringLiteral("C-OFFICE");
    context.loadflag = 1;
    context.inPlaceSubfolders = 2;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s: project with subprojects", backend) << QString::fromLatin1(backend) << projectTree;
        QTest::addRow("%s: context with subcontexts", backend) << QString::fromLatin1(backend) << context;
    }
}

// A list with its subfolders in place runs no more statements on the
// model's thread than the same list without them: the sections' folders,
// titles, rows and recently completed tasks are read on the worker.
void TestActionModelBackground::subfolderSectionsAreReadOnTheWorker()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto statementsHereFor = [&](const ViewCase &asked, QStringList *rows) {
        const auto model = asked.build(TestDatabase::master(), ActionModel::LoadTime::Later);
        QSignalSpy loaded(model.get(), &ActionModel::loaded);
        const StatementCounter counter;
        model->loadInBackground(reader);
        if (!loaded.wait(10000))
            return -1;
        *rows = describe(*model);
        return counter.onApplicationThread();
    };
    ViewCase withoutSections = view;
    withoutSections.inPlaceSubfolders = 0;
    QStringList ownRows;
    QStringList rows;
    const int withoutSectionsHere = statementsHereFor(withoutSections, &ownRows);
    const int withSectionsHere = statementsHereFor(view, &rows);
    QVERIFY(withoutSectionsHere >= 0);
    // The sections are there, after the list's own rows.
    QVERIFY2(rows.size() > ownRows.size(), qPrintable(rows.join(QLatin1Char('\n'))));
    QCOMPARE(withSectionsHere, withoutSectionsHere);
}

void TestActionModelBackground::reviewListsWhatALoadNowLists_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<int>("dailyTasks");

    // Every segment of the date bar, as the dock asks for it: Next Steps over
    // the segment's range, the tasks without a review date for Someday.
    QList<QPair<QString, ViewCase>> views;
    const CalendarBarList dateBar(CalendarBarList::DateRanges);
    for (const CalendarBarObject *bar : dateBar.bars()) {
        ViewCase nextSteps;
        const bool someday = bar->start().isNull() && bar->end().isNull();
        nextSteps.uid = someday ? QString(ReservedUID::ReviewSomeday) : QString(ReservedUID::ReviewNextSteps);
        nextSteps.from = bar->start();
        nextSteps.till = bar->end();
        nextSteps.reviewScope = 1;
        views << qMakePair(QStringLiteral("next steps, %1 %2").arg(bar->title()).arg(bar->number()), nextSteps);
    }
    const CalendarBarList weeks(CalendarBarList::DateRanges);
    ViewCase upcoming;
    upcoming.uid = ReservedUID::ReviewNextSteps;
    upcoming.from = weeks.bars().at(4)->start();
    upcoming.till = weeks.bars().at(4)->end();
    upcoming.reviewScope = 7;
    views << qMakePair(QStringLiteral("next steps, upcoming by every date"), upcoming);
    upcoming.showRepeatTemplates = 1;
    views << qMakePair(QStringLiteral("next steps, upcoming with repeat templates"), upcoming);
    upcoming.showRepeatTemplates = 0;
    upcoming.scopeContext = QStringLiteral("C-OFFICE");
    views << qMakePair(QStringLiteral("next steps, upcoming scoped to a context"), upcoming);
    upcoming.scopeContext.clear();
    upcoming.scopeProject = QStringLiteral("P-ALPHA");
    views << qMakePair(QStringLiteral("next steps, upcoming scoped to a project"), upcoming);
    upcoming.scopeProject.clear();
    upcoming.completedflag = 3;
    views << qMakePair(QStringLiteral("next steps, upcoming with completed"), upcoming);
    upcoming.completedflag = 1;
    // Occurrences enough to fill the first rows on their own.
    const QString filledByOccurrences = QStringLiteral("next steps, upcoming with occurrences before every other row");
    views << qMakePair(filledByOccurrences, upcoming);
    upcoming.showRepeatTemplates = 1;
    const QString filledWithTemplates = QStringLiteral("next steps, upcoming with occurrences and repeat templates");
    views << qMakePair(filledWithTemplates, upcoming);

    const CalendarBarList durationBar(CalendarBarList::DurationRanges);
    for (const CalendarBarObject *bar : durationBar.bars()) {
        ViewCase duration;
        duration.uid = ReservedUID::ReviewDuration;
        duration.durationMin = bar->duration();
        duration.durationMax = bar->durationEnd();
        views << qMakePair(QStringLiteral("duration, %1 to %2").arg(bar->duration()).arg(bar->durationEnd()),
                           duration);
    }
    ViewCase today;
    today.uid = ReservedUID::ReviewToday;
    today.loadflag = ActionModel::LoadDashboardList;
    views << qMakePair(QStringLiteral("dashboard today"), today);

    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &view : qAsConst(views)) {
            const bool filled = view.first == filledByOccurrences || view.first == filledWithTemplates;
            QTest::addRow("%s: %s", backend, qPrintable(view.first))
                << QString::fromLatin1(backend) << view.second << (filled ? 12 : 0);
        }
    }
}

// A review list read in the background ends as a load now does: every value
// of every row, occurrences of repeating tasks, repeat templates and the
// recently completed section included. Its first rows go on show while the
// rest is still read (the dashboard's lists excepted), and they are the
// rows the whole list begins with.
void TestActionModelBackground::reviewListsWhatALoadNowLists()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QFETCH(int, dailyTasks);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    QVERIFY(addReviewFixture(TestDatabase::master()));
    for (int i = 0; i < dailyTasks; ++i) {
        const QByteArray uid = "T-DAILY" + QByteArray::number(i);
        Task daily = task(uid.constData(), "P-BETA");
        daily.repeat = QStringLiteral("d01");
        daily.start = at(-5, 6 + i);
        QVERIFY(insertTask(TestDatabase::master(), daily));
    }
    // A list longer than its first part on most segments: goes on show with
    // its first rows, occurrences first.
    QVERIFY(buildLongList(TestDatabase::master()));
    QVERIFY(exec(TestDatabase::master(),
                 QStringLiteral("update aiitems set review_dt=?, duration=? where aiprojects_uid='P-LONG' "
                                "and super_uid is null"),
                 {dateValue(at(0, 11)), 25}));
    const QStringList now = everyValue(*view.build(TestDatabase::master()));

    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto model = view.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QStringList firstRows;
    bool readingAtFirstRows = false;
    connect(model.get(), &ActionModel::firstRowsLoaded, this, [&] {
        firstRows = everyValue(*model);
        readingAtFirstRows = model->isLoading();
    });
    model->loadInBackground(reader);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(everyValue(*model), now);
    QCOMPARE(firstRows, now.mid(0, firstRows.size()));
    QCOMPARE(firstRows.size() < now.size(), now.size() > 100);
    QCOMPARE(readingAtFirstRows, view.loadflag != ActionModel::LoadDashboardList);
    if (dailyTasks > 0) {
        QCOMPARE(firstRows.size(), 100);
        for (const QString &row : qAsConst(firstRows))
            QVERIFY2(row.contains(QLatin1String("T-DAILY")), qPrintable(row));
    }
}

void TestActionModelBackground::aWriteOvertakingTheReadIsShown_data()
{
    TestDatabase::addBackendRows();
}

// The rows were read before the program wrote, and arrive after it: they
// are read again, so the write shows.
void TestActionModelBackground::aWriteOvertakingTheReadIsShown()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase project;
    project.uid = QStringLiteral("P-ALPHA");

    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto model = project.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    model->loadInBackground(reader);
    waitForReadsAskedSoFar(reader);
    const auto shown = project.build(TestDatabase::master());
    QVERIFY(shown->setValueForUID(QStringLiteral("T-A2"), QStringLiteral("name"), QStringLiteral("Renamed meanwhile")));
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(nameOf(*model, QStringLiteral("T-A2")), QStringLiteral("Renamed meanwhile"));
    QCOMPARE(describe(*model), describe(*project.build(TestDatabase::master())));
}

void TestActionModelBackground::aDroppedLoadNeverLands_data()
{
    TestDatabase::addBackendRows();
}

// A reload on the program's connection, or the model's end, drops a load
// still coming: its rows never replace the ones loaded since.
void TestActionModelBackground::aDroppedLoadNeverLands()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase project;
    project.uid = QStringLiteral("P-ALPHA");
    BackgroundReader reader(TestDatabase::master().connectionName());

    const auto reloaded = project.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QSignalSpy loaded(reloaded.get(), &ActionModel::loaded);
    QSignalSpy reset(reloaded.get(), &QAbstractItemModel::modelReset);
    reloaded->loadInBackground(reader);
    reloaded->reloadItems();
    QVERIFY(!reloaded->isLoading());
    const QStringList afterReload = describe(*reloaded);
    deliverAnswers(reader);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(describe(*reloaded), afterReload);

    auto freed = project.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    freed->loadInBackground(reader);
    freed.reset();
    deliverAnswers(reader);
}

void TestActionModelBackground::aLongListShowsItsFirstRowsFirst_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<bool>("writeMeanwhile");

    ViewCase tree;
    tree.uid = QStringLiteral("P-LONG");
    ViewCase manual = tree;
    manual.sortOrder = 5;
    ViewCase flat = tree;
    flat.structure = 1;
    flat.sortOrder = 4;
    ViewCase context;
    context.uid = QStringLiteral("C-LONG");
    context.loadflag = 1;
    ViewCase search = flat;
    // Every task matches, also the one renamed meanwhile.
    search.search = QStringLiteral("a");
    const QList<QPair<const char *, ViewCase>> views = {{"tree", tree},
                                                        {"tree in manual order", manual},
                                                        {"flat by name", flat},
                                                        {"context", context},
                                                        {"search", search}};
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const auto &view : views) {
            QTest::addRow("%s: %s", backend, view.first) << QString::fromLatin1(backend) << view.second << false;
            QTest::addRow("%s: %s, a write after the first rows", backend, view.first)
                << QString::fromLatin1(backend) << view.second << true;
        }
    }
}

// A long list is on show with its first rows, as a whole read begins; the
// others follow as rows added after them, and the list ends as a whole
// read gives it, a write made while they came included.
void TestActionModelBackground::aLongListShowsItsFirstRowsFirst()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QFETCH(bool, writeMeanwhile);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildLongList(TestDatabase::master()));
    const QStringList before = describe(*view.build(TestDatabase::master()));

    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto model = view.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
    QStringList firstRows;
    int loadedAtFirstRows = -1;
    const auto writer = view.build(TestDatabase::master());
    connect(model.get(), &ActionModel::firstRowsLoaded, this, [&] {
        firstRows = describe(*model);
        loadedAtFirstRows = loaded.count();
        // A task far down the list, renamed to come first in an order by name.
        if (writeMeanwhile)
            QVERIFY(writer->setValueForUID(QStringLiteral("L140"), QStringLiteral("name"), QStringLiteral("A first")));
    });
    model->loadInBackground(reader);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(loadedAtFirstRows, 0);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(!model->isLoading());
    QVERIFY2(firstRows.size() >= 40 && firstRows.size() < before.size(), qPrintable(firstRows.join(QLatin1Char(' '))));
    QCOMPARE(firstRows, before.mid(0, firstRows.size()));
    const QStringList whole = describe(*view.build(TestDatabase::master()));
    QCOMPARE(describe(*model), whole);
    if (writeMeanwhile) {
        QCOMPARE(nameOf(*model, QStringLiteral("L140")), QStringLiteral("A first"));
    } else {
        QCOMPARE(reset.count(), 1);
        QVERIFY(inserted.count() >= 1);
    }
}

void TestActionModelBackground::whoeverTakesTheFirstRowsHasThemBeforeTheRest_data()
{
    QTest::addColumn<QString>("backend");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL})
        QTest::newRow(backend) << QString::fromLatin1(backend);
}

// A view takes the first rows in a turn of its own after they came. However
// soon the worker has the whole list by then, the rest comes after that
// turn: the view shows the same first rows whatever the worker's speed.
void TestActionModelBackground::whoeverTakesTheFirstRowsHasThemBeforeTheRest()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildLongList(TestDatabase::master()));
    ViewCase view;
    view.uid = QStringLiteral("P-LONG");

    BackgroundReader reader(TestDatabase::master().connectionName());
    const auto model = view.build(TestDatabase::master(), ActionModel::LoadTime::Later);
    QSignalSpy loaded(model.get(), &ActionModel::loaded);
    QStringList firstRows;
    QStringList taken;
    connect(model.get(), &ActionModel::firstRowsLoaded, this, [&] {
        firstRows = describe(*model);
        // The worker reads the whole list meanwhile and hands it over.
        QThread::msleep(500);
        QMetaObject::invokeMethod(
            model.get(), [&] { taken = describe(*model); }, Qt::QueuedConnection);
    });
    model->loadInBackground(reader);
    QVERIFY(loaded.wait(10000));
    QVERIFY(!firstRows.isEmpty());
    QCOMPARE(taken, firstRows);
    QVERIFY(describe(*model).size() > firstRows.size());
}

void TestActionModelBackground::rowsHoldWhatTheDriverGivesForThem_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    ViewCase tree;
    tree.uid = QStringLiteral("P-ALPHA");
    tree.inPlaceSubfolders = 1;
    ViewCase flat = tree;
    flat.structure = 1;
    ViewCase context;
    context.uid = QStringLiteral("C-OFFICE");
    context.loadflag = 1;
    context.inPlaceSubfolders = 2;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s: project tree", backend) << QString::fromLatin1(backend) << tree;
        QTest::addRow("%s: project flat", backend) << QString::fromLatin1(backend) << flat;
        QTest::addRow("%s: context", backend) << QString::fromLatin1(backend) << context;
    }
}

// A list's rows come from a read of their own; a row read again alone comes
// through the driver's values: both hold the same values of the same types,
// for texts beyond ASCII, numbers, dates and empty columns alike.
void TestActionModelBackground::rowsHoldWhatTheDriverGivesForThem()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    Task varied = task("T-VARIED", "P-ALPHA", "", "Gr\u00fc\u00dfe \u2713 \u65e5\u672c");
    varied.duration = 45;
    varied.protection = 2;
    varied.comment = QStringLiteral("<p>\u00e9t\u00e9</p>");
    varied.location = QStringLiteral("");
    varied.review = at(2, 8, 30);
    QVERIFY(insertTask(db, varied) && linkContext(db, varied.uid, QStringLiteral("C-OFFICE")));
    QVERIFY(exec(db, QStringLiteral("update aiitems set progresspercent=?, url=?, task_owner=? where uid=?"),
                 {37, QStringLiteral("https://example.org/\u00fc"), QStringLiteral(""), varied.uid}));

    const auto model = view.build(db);
    const QStringList read = typedValues(*model);
    QVERIFY(read.size() > 1);
    QVERIFY(read.filter(QStringLiteral("T-VARIED")).size() == 1);
    reloadEachRow(*model);
    QCOMPARE(typedValues(*model), read);
}

void TestActionModelBackground::theInboxsFirstRowsAreReadInTheirOrder_data()
{
    QTest::addColumn<QString>("backend");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL})
        QTest::newRow(backend) << QString::fromLatin1(backend);
}

// The Inbox of a long-time user holds thousands of tasks: its first rows
// are read along an index in the list's order, which gives the first 40
// top-level tasks without sorting them all. What is sorted is the rows
// picked (the first 40 and the subtasks below them), once.
void TestActionModelBackground::theInboxsFirstRowsAreReadInTheirOrder()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    constexpr int Tasks = 4000;
    bool ok = db.transaction();
    TaskInserter inserter(db);
    for (int i = 0; i < Tasks && ok; ++i) {
        const QByteArray uid = "IN" + QByteArray::number(i);
        // Every fourth task below the one before it.
        const QByteArray above = i % 4 == 3 ? "IN" + QByteArray::number(i - 1) : QByteArray();
        Task each = task(uid.constData(), ReservedUID::Inbox.data(), above.constData());
        each.priority = i % 3;
        each.flagged = i % 7 == 0 ? 1 : 0;
        if (i % 5 == 0)
            each.completed = at(-(i % 30), 10);
        if (i % 2 == 0)
            each.review = at(i % 40, 9);
        ok = inserter.insert(each);
    }
    QVERIFY(ok && db.commit());
    const bool postgres = backend == QLatin1String(TestDatabase::PostgreSQL);
    if (postgres) {
        QSqlQuery analyze(db);
        QVERIFY2(analyze.exec(QStringLiteral("analyze aiitems")), qPrintable(analyze.lastError().text()));
    }

    for (const int completed : {1, 0}) {
        ViewCase inbox;
        inbox.uid = QString(ReservedUID::Inbox);
        inbox.completedflag = completed;
        const auto model = inbox.build(db, ActionModel::LoadTime::Later);
        const ActionModelQuery::Level level = model->topLevel();
        const SqlStatement first =
            model->queryComposer().firstTaskRowsSQL(level, ActionModelQuery::loadsSubtasks(level), 40);
        QVERIFY(!first.text.isEmpty());
        const QString shown = planOf(db, first);
        QVERIFY(!shown.isEmpty());
        const QString sort = postgres ? QStringLiteral("Sort  (") : QStringLiteral("TEMP B-TREE FOR ORDER BY");
        QVERIFY2(shown.contains(QStringLiteral("aiitems_list_order")), qPrintable(shown));
        QVERIFY2(shown.count(sort) <= 1, qPrintable(shown));
    }
}

void TestActionModelBackground::overdueListsReadTheOpenTasksAlongTheirOwnIndex_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("loadflag");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s, the review list", backend) << QString::fromLatin1(backend) << int(ActionModel::LoadByProjectUID);
        QTest::addRow("%s, the dashboard's panel", backend) << QString::fromLatin1(backend)
                                                            << int(ActionModel::LoadDashboardList);
    }
}

// A long-time user's repeating tasks leave years of done occurrences with
// review dates before today, thousands of them against a few open tasks
// overdue: the overdue lists find those along the index of open tasks by
// their review dates, never going through the done ones, and list them.
void TestActionModelBackground::overdueListsReadTheOpenTasksAlongTheirOwnIndex()
{
    QFETCH(QString, backend);
    QFETCH(int, loadflag);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    constexpr int Done = 3000;
    constexpr int OpenOverdue = 5;
    constexpr int OpenAhead = 300;
    bool ok = db.transaction();
    QStringList overdue;
    TaskInserter inserter(db);
    for (int i = 0; i < Done + OpenOverdue + OpenAhead && ok; ++i) {
        Task each = task(QStringLiteral("T%1").arg(i).toUtf8().constData(), ReservedUID::Inbox.data());
        if (i < Done) {
            each.review = at(-1 - i % 900, 9);
            each.completed = each.review;
        } else if (i < Done + OpenOverdue) {
            each.review = at(-1 - i % 20, 9);
            overdue << each.uid;
        } else {
            each.review = at(1 + i % 60, 9);
        }
        ok = inserter.insert(each);
    }
    QVERIFY(ok && db.commit());
    const bool postgres = backend == QLatin1String(TestDatabase::PostgreSQL);
    if (postgres) {
        QSqlQuery analyze(db);
        QVERIFY2(analyze.exec(QStringLiteral("analyze aiitems")), qPrintable(analyze.lastError().text()));
    }

    ViewCase view;
    view.uid = QString(ReservedUID::ReviewOverdue);
    view.loadflag = loadflag;
    const auto model = view.build(db);
    const QString plan = planOf(db, model->queryComposer().composeModelSQL(false, model->topLevel()));
    QVERIFY2(plan.contains(QStringLiteral("aiitems_open_review")), qPrintable(plan));
    QStringList listed;
    for (int row = 0; row < model->rowCount(); ++row)
        listed << model->index(row, ActionModel::UIDColumn).data().toString();
    listed.sort();
    overdue.sort();
    QCOMPARE(listed, overdue);
}

void TestActionModelBackground::aTasksStoredOccurrencesAreReadAlongTheirOwnIndex_data()
{
    TestDatabase::addBackendRows();
}

// A short review list reads the stored occurrences of each repeating task it
// looks at: those of one task over the Overdue list's whole past come along
// an index of their own, not through every task's of years of history.
void TestActionModelBackground::aTasksStoredOccurrencesAreReadAlongTheirOwnIndex()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    constexpr int Series = 40;
    constexpr int StoredPerSeries = 100;
    bool ok = db.transaction();
    for (int series = 0; series < Series && ok; ++series) {
        for (int day = 0; day < StoredPerSeries && ok; ++day) {
            Task stored = task(qPrintable(QStringLiteral("S%1-%2").arg(series).arg(day)), ReservedUID::Inbox.data());
            stored.repeatSuperUID = QStringLiteral("S%1").arg(series);
            stored.repeatDate = at(-1 - day * 7, 9);
            stored.review = stored.repeatDate;
            stored.completed = stored.repeatDate;
            ok = insertTask(db, stored);
        }
    }
    QVERIFY(ok && db.commit());
    if (backend == QLatin1String(TestDatabase::PostgreSQL)) {
        QSqlQuery analyze(db);
        QVERIFY2(analyze.exec(QStringLiteral("analyze aiitems")), qPrintable(analyze.lastError().text()));
    }

    const QString overdue = QString(ReservedUID::ReviewOverdue);
    const SqlStatement ofOne = ActionModelQuery::materialisedOccurrencesSQL(
        ActionModelQuery::reviewStartDateForReviewUID(overdue), ActionModelQuery::reviewEndDateForReviewUID(overdue),
        QStringLiteral("S7"));
    const QString plan = planOf(db, ofOne);
    QVERIFY2(plan.contains(QStringLiteral("aiitems_repeat_occurrences")), qPrintable(plan));
    QStringList read;
    QVERIFY(SqlRunner::readEach(db, ofOne, [&read](const SqlTextRow &row) { read << row.text(0).toString(); }));
    QCOMPARE(read.size(), StoredPerSeries);
    read.removeDuplicates();
    QCOMPARE(read, QStringList{QStringLiteral("S7")});
}

QUORVANE_TEST_MAIN(TestActionModelBackground)
#include "tst_actionmodel_background.moc"

void TestActionModelBackground::theProjectsNamesComeWithTheRows_data()
{
    QTest::addColumn<QString>("backend");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL})
        QTest::newRow(backend) << QString::fromLatin1(backend);
}

// The names of the projects of a list's rows (the scope bar's, the rows'
// project pills) are read on the worker with the rows: asking for them
// afterwards costs the model's thread a small part of what reading them
// there costs, and they are the stored names.
void TestActionModelBackground::theProjectsNamesComeWithTheRows()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    constexpr int Projects = 2000;
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction();
    TaskInserter inserter(db);
    for (int p = 0; p < Projects && ok; ++p) {
        const QString project = QStringLiteral("P-MANY-%1").arg(p);
        ok = insertProject(db, project, QStringLiteral("Many projects %1").arg(p))
            && inserter.insert(task(qPrintable(project + QStringLiteral("-T")), qPrintable(project), "",
                                    qPrintable(QStringLiteral("Many tasks %1").arg(p))));
    }
    QVERIFY(ok && db.commit());
    ViewCase search;
    search.uid = QString(ReservedUID::Inbox);
    search.search = QStringLiteral("Many tasks");

    // The least of a few askings: what other work on the machine adds to
    // one of them is left out.
    const auto namesHere = [](ActionModel &model, qint64 *ns) {
        const QStringList uids = model.getProjectUIDListForModel();
        QHash<QString, QString> names;
        for (int asked = 0; asked < 5; ++asked) {
            const quint64 before = SqlRunner::totals().applicationThreadNs;
            names = model.getProjectNamesForProjectUIDs(uids);
            const qint64 took = qint64(SqlRunner::totals().applicationThreadNs - before);
            *ns = asked == 0 ? took : qMin(*ns, took);
        }
        return names;
    };
    BackgroundReader reader(db.connectionName());
    const auto read = search.build(db, ActionModel::LoadTime::Later);
    QSignalSpy loaded(read.get(), &ActionModel::loaded);
    read->loadInBackground(reader);
    QVERIFY(loaded.wait(20000));
    qint64 withRowsNs = 0;
    const QHash<QString, QString> withRows = namesHere(*read, &withRowsNs);
    const auto here = search.build(db);
    qint64 hereNs = 0;
    const QHash<QString, QString> readHere = namesHere(*here, &hereNs);
    qInfo().noquote() << QStringLiteral("%1 names: %2 ms read with the rows, %3 ms read here")
                             .arg(withRows.size())
                             .arg(withRowsNs / 1e6)
                             .arg(hereNs / 1e6);
    QCOMPARE(withRows.size(), Projects);
    QCOMPARE(withRows, readHere);
    QCOMPARE(withRows.value(QStringLiteral("P-MANY-7")), QStringLiteral("Many projects 7"));
    QVERIFY2(withRowsNs * 4 < hereNs, qPrintable(QStringLiteral("%1 ns, %2 ns").arg(withRowsNs).arg(hereNs)));

    // A project renamed since, as the program writes, is read anew.
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiprojects set name=? where uid=?"),
                                             {QStringLiteral("Renamed"), QStringLiteral("P-MANY-7")})));
    QCOMPARE(namesHere(*read, &withRowsNs).value(QStringLiteral("P-MANY-7")), QStringLiteral("Renamed"));
}
