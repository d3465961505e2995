/*
 * Checks what an ActionModel lists for the different kinds of view and what it answers about its
 * rows: sections, parent loops, literal search, roles, the mapping of columns to fields, stored
 * values and how the rows are freed. Most tests open a fresh database, fill it, build a model from
 * a ViewCase and compare the row texts of describe(). In these texts each ">" is one level of
 * nesting, "HEADER:" and "COMPLETED:" begin the section rows of a folder, and "@14" marks an
 * occurrence fourteen days from today. Tests with a backend column first ask whether that backend
 * can be used and only then open a database.
 */
#include "actionmodel.h"
#include "actionmodelquery.h"
#include "calendarbarlist.h"
#include "offthreaddisposal.h"
#include "schemainspector.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSettings>
#include <QThread>
#include <atomic>
#include <memory>

using namespace TaskFixture;

// QtTest pairs the slots by name: name_data() runs first and adds rows, then name() runs once for
// each row, with init() and cleanup() around it. A slot without such a partner runs once.
class TestActionModelViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyViewKindListsItsTasks_data();
    void everyViewKindListsItsTasks();
    void aTaskOnTodaysFirstMinuteIsTodaysNotOverdue_data();
    void aTaskOnTodaysFirstMinuteIsTodaysNotOverdue();
    void searchFindsTextLiterally_data();
    void searchFindsTextLiterally();
    void parentCycleLoadsAndWalksEnd_data();
    void parentCycleLoadsAndWalksEnd();
    void printCloneLeavesOutRecentlyCompleted_data();
    void printCloneLeavesOutRecentlyCompleted();
    void recentlyCompletedSectionsAreFoundInFolders_data();
    void recentlyCompletedSectionsAreFoundInFolders();
    void emptyModelHasHeadersOnly();
    void rolesAnswerNameUidAndReviewDate_data();
    void rolesAnswerNameUidAndReviewDate();
    void columnCountCoversEveryLoadedField_data();
    void columnCountCoversEveryLoadedField();
    void namedColumnsHoldTheirFields_data();
    void namedColumnsHoldTheirFields();
    void aModelGoneFreesItsRowsOffItsThread();
    void everyColumnReadsAsStored_data();
    void everyColumnReadsAsStored();
};

void TestActionModelViews::init()
{
    // The settings outlive a single test, so each row starts by emptying them.
    QSettings().clear();
}

void TestActionModelViews::cleanup()
{
    // Runs after a failed row as well, which lets the tests return early at any check with the
    // database open.
    TestDatabase::closeMaster();
}

void TestActionModelViews::everyViewKindListsItsTasks_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QStringList>("expected");

    // Keeps a case in one place, so the table is written once and added for both backends by the
    // loops at the end.
    struct Row
    {
        const char *name;
        ViewCase view;
        QStringList expected;
    };
    ViewCase projectTree;
    projectTree.uid = QStringLiteral("P-ALPHA");
    projectTree.inPlaceSubfolders = 1;
    // Cases are made by copying an earlier one and changing some fields. A change to projectTree
    // therefore also reaches flatByName, manual, withoutContext, scopedToOffice and
    // informationOnly, unless they set that field themselves.
    ViewCase flatByName = projectTree;
    flatByName.inPlaceSubfolders = 0;
    // With structure 1 the subtasks T-A1a and T-A1a1 are expected on the top level; the manual
    // case leaves it unset and expects them nested below T-A1. T-X1 and T-X2 show up in this flat
    // list but not in the tree.
    flatByName.structure = 1;
    flatByName.sortOrder = 4;
    ViewCase manual = projectTree;
    manual.inPlaceSubfolders = 0;
    manual.sortOrder = 5;
    ViewCase withoutContext = flatByName;
    withoutContext.structure = 0;
    // Stands in the place of a context uid and picks the tasks that have none: T-A2 and T-A4,
    // which the scope C-OFFICE finds, are missing here.
    withoutContext.scopeContext = QStringLiteral("INTERNAL DISPLAY NONE");
    ViewCase scopedToOffice = manual;
    scopedToOffice.sortOrder = 0;
    scopedToOffice.scopeContext = QStringLiteral("C-OFFICE");
    ViewCase informationOnly = manual;
    informationOnly.sortOrder = 0;
    informationOnly.aidflag = 2;
    informationOnly.structure = 1;
    ViewCase context;
    context.uid = QStringLiteral("C-OFFICE");
    context.loadflag = 1;
    // Shows the subcontext in place, which gives the row HEADER:C-DESK with T-G1 below it.
    context.inPlaceSubfolders = 2;
    ViewCase shared;
    shared.uid = QStringLiteral("P-SHARED");
    shared.loadflag = 4;
    ViewCase todayPanel;
    todayPanel.uid = QStringLiteral("INTERNAL REVIEW TODAY");
    todayPanel.loadflag = 2;
    ViewCase projectPanel = todayPanel;
    projectPanel.uid = QStringLiteral("P-ALPHA");
    projectPanel.inPlaceSubfolders = 1;
    ViewCase nextSteps;
    nextSteps.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextSteps.from = at(0, 0);
    // Days 0 to 20, wide enough for the occurrence T-R1@14. No T-R1@7 is expected, while T-R1-M is
    // listed as a task of its own.
    nextSteps.till = at(20, 23, 59);
    nextSteps.reviewScope = 1;
    ViewCase overdue;
    overdue.uid = QStringLiteral("INTERNAL REVIEW OVERDUE");
    overdue.structure = 1;
    overdue.sortOrder = 6;
    ViewCase tomorrow;
    tomorrow.uid = QStringLiteral("INTERNAL REVIEW TOMORROW");
    ViewCase someday;
    someday.uid = QStringLiteral("INTERNAL REVIEW SOMEDAY");
    someday.sortOrder = 4;
    ViewCase flagged;
    flagged.uid = QStringLiteral("INTERNAL REVIEW FLAGGED");
    // Takes over the sort order of someday, so both lists come by name. Their expected uids look
    // unordered because the names decide, not the uids.
    ViewCase priority = someday;
    priority.uid = QStringLiteral("INTERNAL REVIEW PRIORITY");
    ViewCase repeating;
    repeating.uid = QStringLiteral("INTERNAL REVIEW REPEATING");
    ViewCase duration;
    duration.uid = QStringLiteral("INTERNAL REVIEW DURATION");
    // Both limits are set, which narrows the list to T-A2, whose stored duration is 30.
    duration.durationMin = 0;
    duration.durationMax = 60;
    ViewCase trash;
    trash.uid = QStringLiteral("GLOBAL DELETED");
    ViewCase completed;
    completed.uid = QStringLiteral("GLOBAL COMPLETED");
    completed.completedflag = 2;
    ViewCase inbox;
    inbox.uid = QStringLiteral("GLOBAL INBOX");
    inbox.structure = 1;
    // Leaves out the section of recently completed tasks, so the inbox is expected to be T-I1 and
    // nothing else.
    inbox.showRecentlyCompleted = false;
    ViewCase delta;
    delta.uid = QStringLiteral("P-DELTA");
    delta.sortOrder = 4;
    // The same project seen at level 5. Two rows join the eight of the lower level, T-L4 and T-L5;
    // T-LN is listed at both.
    ViewCase deltaLevelFive = delta;
    deltaLevelFive.authenticationLevel = 5;

    // The comparison goes position by position, so every list here fixes the order and the nesting
    // of the rows as well as which tasks belong to the view.
    const QList<Row> rows = {
        {"project tree with folders", projectTree,
         {"T-A1", ">T-A1a", ">>T-A1a1", "T-A2", "T-A4", "HEADER:P-BETA", ">T-B1", ">HEADER:P-GAMMA", ">>T-G1",
          "COMPLETED:P-ALPHA", ">T-A5"}},
        {"project flat by name", flatByName,
         {"T-A2", "T-X1", "T-X2", "T-A1a1", "T-A4", "T-A1a", "T-A1", "COMPLETED:P-ALPHA", ">T-A5"}},
        {"project in manual order", manual,
         {"T-A4", "T-A2", "T-A1", ">T-A1a", ">>T-A1a1", "COMPLETED:P-ALPHA", ">T-A5"}},
        {"project tasks without context", withoutContext,
         {"T-X1", "T-X2", "T-A1a1", "T-A1a", "T-A1", "COMPLETED:P-ALPHA", ">T-A5"}},
        {"project scoped to a context", scopedToOffice, {"T-A2", "T-A4", "COMPLETED:P-ALPHA", ">T-A5"}},
        {"project information only", informationOnly, {"T-A2", "COMPLETED:P-ALPHA", ">T-A5"}},
        {"context with subcontexts", context, {"T-A2", "T-A4", "HEADER:C-DESK", ">T-G1"}},
        {"shared project", shared, {"T-S1"}},
        {"today panel", todayPanel, {"T-R1@0", "T-A1"}},
        {"project panel with subprojects", projectPanel, {"T-A1", "T-A2", "T-A4", "T-G1", "T-B1"}},
        {"next steps", nextSteps, {"T-R1@14", "T-R1@0", "T-A1", "T-A2", "T-R1-M"}},
        {"overdue", overdue, {"T-O1"}},
        {"tomorrow", tomorrow, {"T-A2"}},
        {"someday", someday,
         {"T-B1", "T-X1", "T-X2", "T-G1", "T-A1a1", "T-I1", "T-L0", "T-L1", "T-L2", "T-L3", "T-A4", "T-LN", "T-A1a",
          "T-S1", "T-R1"}},
        {"flagged", flagged, {"T-A1"}},
        {"priority", priority, {"T-A2", "T-A4", "T-A1a", "T-O1", "T-R1-M", "T-A1"}},
        {"repeating", repeating, {"T-R1"}},
        {"duration up to an hour", duration, {"T-A2"}},
        {"trash", trash, {"T-A7", "T-A1b"}},
        {"completed", completed, {"T-A5"}},
        {"inbox", inbox, {"T-I1"}},
        {"protection level 3", delta, {"T-L0", "T-L1", "T-L2", "T-L3", "T-LN", "T-O1", "T-R1", "T-R1-M"}},
        {"protection level 5", deltaLevelFive,
         {"T-L0", "T-L1", "T-L2", "T-L3", "T-L4", "T-L5", "T-LN", "T-O1", "T-R1", "T-R1-M"}},
    };
    // Backends on the outside, cases within: each view runs on both databases against one and the
    // same expectation.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", backend, row.name) << QString::fromLatin1(backend) << row.view << row.expected;
    }
}

void TestActionModelViews::everyViewKindListsItsTasks()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QFETCH(QStringList, expected);
    // Has to come before the database is opened, since a row for a backend that is not set up ends
    // here.
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));

    const auto model = view.build(TestDatabase::master());
    QCOMPARE(describe(*model), expected);
}

void TestActionModelViews::aTaskOnTodaysFirstMinuteIsTodaysNotOverdue_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QStringList>("expected");

    ViewCase overdue;
    overdue.uid = QStringLiteral("INTERNAL REVIEW OVERDUE");
    ViewCase today;
    today.uid = QStringLiteral("INTERNAL REVIEW TODAY");
    // Next Actions narrowed by its Overdue bar.
    const CalendarBarList bars(CalendarBarList::DateRanges, QDateTime::currentDateTime());
    // The bar is found by its action and not by its position, so the order of the bars may change.
    // Only its start and end go into the view, so the pointer is not needed once this function
    // returns.
    const CalendarBarObject *overdueBar = nullptr;
    for (const CalendarBarObject *bar : bars.bars()) {
        if (bar->action() == QLatin1String("OVERDUE"))
            overdueBar = bar;
    }
    // A failed check leaves this function at once, so the pointer is not followed when no bar
    // matched.
    QVERIFY(overdueBar);
    ViewCase nextStepsOverdue;
    nextStepsOverdue.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextStepsOverdue.from = overdueBar->start();
    nextStepsOverdue.till = overdueBar->end();
    nextStepsOverdue.reviewScope = 1;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        // The two tasks lie one minute apart on either side of midnight. T-LATE at 23:59 yesterday
        // belongs to the overdue lists, T-MIDNIGHT at 00:00 today to today's, and each list must
        // hold just one of them.
        QTest::addRow("%s: overdue", backend) << QString::fromLatin1(backend) << overdue << QStringList{"T-LATE"};
        QTest::addRow("%s: today", backend) << QString::fromLatin1(backend) << today << QStringList{"T-MIDNIGHT"};
        QTest::addRow("%s: next actions' overdue bar", backend)
            << QString::fromLatin1(backend) << nextStepsOverdue << QStringList{"T-LATE"};
    }
}

// A task reviewed at 00:00 today (a date without a clock time) is today's
// task, its row shows no overdue mark, and no overdue list holds it.
void TestActionModelViews::aTaskOnTodaysFirstMinuteIsTodaysNotOverdue()
{
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QFETCH(QStringList, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-DAYS"), QStringLiteral("Days")));
    Task midnight = task("T-MIDNIGHT", "P-DAYS");
    // The earliest moment that still counts as today. A limit that took in its own end, such as
    // "up to 00:00 today", would put this task into the overdue lists too.
    midnight.review = at(0, 0);
    QVERIFY(insertTask(db, midnight));
    Task late = task("T-LATE", "P-DAYS");
    late.review = at(-1, 23, 59);
    QVERIFY(insertTask(db, late));

    const auto model = view.build(db);
    QCOMPARE(describe(*model), expected);
}

void TestActionModelViews::searchFindsTextLiterally_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        // An apostrophe ends a text in SQL, so the search text must not become part of the
        // statement as it is. The small letters also check that case is ignored: the stored name
        // is "Ask O'Brien".
        QTest::addRow("%s: quote", backend) << name << QStringLiteral("o'brien") << QStringList{"S-QUOTE"};
        // In a LIKE pattern "%" stands for any run of characters. Taken as a wildcard, "100%"
        // would also find "1000 done", the name of S-PLAIN.
        QTest::addRow("%s: percent", backend) << name << QStringLiteral("100%") << QStringList{"S-PERCENT"};
        // "_" stands for any one character in LIKE, so without escaping the name "axb rule" would
        // be found as well.
        QTest::addRow("%s: underscore", backend) << name << QStringLiteral("a_b") << QStringList{"S-UNDERSCORE"};
        // The stored name differs only in the capitals M and S. The letters ü and ß are the same
        // on both sides, so folding the case of non-ASCII letters is not needed for this match.
        QTest::addRow("%s: non-ASCII", backend) << name << QStringLiteral("müller straße") << QStringList{"S-UMLAUT"};
        // The word is in no name: one task has it in its location, the other in capitals inside
        // the markup of its comment.
        QTest::addRow("%s: note and location", backend) << name << QStringLiteral("harbour")
                                                        << QStringList{"S-LOCATION", "S-NOTE"};
    }
}

void TestActionModelViews::searchFindsTextLiterally()
{
    QFETCH(QString, backend);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    // S-PLAIN and S-NO-UNDERSCORE are there to be left out; each would match if a wildcard in the
    // search text took effect.
    const QList<QPair<QString, QString>> named = {{"S-QUOTE", "Ask O'Brien"},      {"S-PERCENT", "100% done"},
                                                  {"S-PLAIN", "1000 done"},         {"S-UNDERSCORE", "a_b rule"},
                                                  {"S-NO-UNDERSCORE", "axb rule"}, {"S-UMLAUT", "Müller Straße 4"}};
    for (const auto &entry : named) {
        Task task;
        task.uid = entry.first;
        task.name = entry.second;
        task.project = QStringLiteral("P-ONE");
        QVERIFY(insertTask(db, task));
    }
    Task located;
    located.uid = QStringLiteral("S-LOCATION");
    located.name = QStringLiteral("Meet");
    located.location = QStringLiteral("Harbour gate");
    located.project = QStringLiteral("P-ONE");
    QVERIFY(insertTask(db, located));
    Task noted = located;
    noted.uid = QStringLiteral("S-NOTE");
    // The copy brings the location along. Clearing it leaves the comment as the only field through
    // which S-NOTE can be found.
    noted.location.clear();
    noted.comment = QStringLiteral("<p>by the HARBOUR</p>");
    QVERIFY(insertTask(db, noted));

    ViewCase search;
    search.uid = QStringLiteral("P-ONE");
    search.search = text;
    search.showRecentlyCompleted = false;
    const auto model = search.build(db);
    QStringList found = describe(*model);
    // This test asks which tasks are found, not in which order, so the rows are sorted as the
    // expected lists are.
    found.sort();
    QCOMPARE(found, expected);
    // While a search is set the title is that of the results, not of a project; this test inserts
    // no project P-ONE that could give a name.
    QCOMPARE(model->getProjectNameForProjectUID(QStringLiteral("P-ONE"), false), QStringLiteral("Search Results"));
}

void TestActionModelViews::parentCycleLoadsAndWalksEnd_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelViews::parentCycleLoadsAndWalksEnd()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(buildViewFixture(db));
    // Two projects that are each other's parent.
    QVERIFY(exec(db, QStringLiteral("update aiprojects set super_uid='P-GAMMA' where uid='P-ALPHA'")));

    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    view.inPlaceSubfolders = 1;
    const auto model = view.build(db);
    // Only the first nine rows are compared, which leaves the completed section out. Within them
    // each subproject is opened once and the tree does not come round to P-ALPHA again.
    QCOMPARE(describe(*model).mid(0, 9), QStringList({"T-A1", ">T-A1a", ">>T-A1a1", "T-A2", "T-A4", "HEADER:P-BETA",
                                                      ">T-B1", ">HEADER:P-GAMMA", ">>T-G1"}));
    // The walk stops before it comes back to its start: T-X1 is not named among its own subtasks.
    QCOMPARE(model->getSubtasksUIDListForTaskUID(QStringLiteral("T-X1"), QString()), QStringList{"T-X2"});
    // Goes down all levels, so the grandchild T-A1a1 is included. T-A1b is too, although the tree
    // above does not show it; it is one of the tasks the trash view lists.
    QCOMPARE(model->getSubtasksUIDListForTaskUID(QStringLiteral("T-A1"), QString()),
             QStringList({"T-A1a", "T-A1a1", "T-A1b"}));
    // The same for projects: with P-ALPHA below P-GAMMA the walk could go round, but it names each
    // project below once and leaves out the one it began with.
    QCOMPARE(model->getSubprojectsUIDListForProjectUID(QStringLiteral("P-ALPHA"), false),
             QStringList({"P-BETA", "P-GAMMA"}));
    // A task's uid in place of a project's finds nothing and must give an empty list.
    QCOMPARE(model->getTasksUIDListForProjectUID(QStringLiteral("T-X1")).size(), 0);
}

void TestActionModelViews::printCloneLeavesOutRecentlyCompleted_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelViews::printCloneLeavesOutRecentlyCompleted()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    const auto model = view.build(TestDatabase::master());
    // The caller owns the clone, so it is held in a unique_ptr. The argument false asks for a copy
    // without the recently completed tasks.
    const std::unique_ptr<ActionModel> clone(model->cloneForPrint(false));
    QStringList expected = describe(*model);
    // Makes sure that the last two rows really are the section and its one task before both are
    // taken off the expected list.
    QCOMPARE(expected.mid(expected.size() - 2), QStringList({"COMPLETED:P-ALPHA", ">T-A5"}));
    expected.removeLast();
    expected.removeLast();
    QCOMPARE(describe(*clone), expected);
    // The model that was cloned keeps its section; only the clone is without one.
    QCOMPARE(model->listOfAllRecentlyCompletedIndexes(QModelIndex()).size(), 1);
    QVERIFY(clone->listOfAllRecentlyCompletedIndexes(QModelIndex()).isEmpty());
}

void TestActionModelViews::recentlyCompletedSectionsAreFoundInFolders_data()
{
    TestDatabase::addBackendRows();
}

// A subfolder shown in place has a section of its own below its header.
void TestActionModelViews::recentlyCompletedSectionsAreFoundInFolders()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    // T-B1 takes over the completion date of T-A5, which the fixture already has in a recently
    // completed section. Copying it inside the database needs no date format that both backends
    // would have to share.
    QVERIFY(exec(TestDatabase::master(),
                 QStringLiteral("update aiitems set completed_dt=(select a5.completed_dt from aiitems a5 "
                                "where a5.uid='T-A5') where uid='T-B1'")));
    ViewCase projectTree;
    projectTree.uid = QStringLiteral("P-ALPHA");
    projectTree.inPlaceSubfolders = 1;
    const auto model = projectTree.build(TestDatabase::master());
    QVERIFY(describe(*model).contains(QStringLiteral(">COMPLETED:P-BETA")));
    // Each entry joins the project of a section and the project of the row above it.
    // "P-BETA@P-BETA" is the section below the header of P-BETA. "P-ALPHA@" lies on the top level,
    // where the parent index is invalid and its text is empty.
    QStringList owners;
    for (const QModelIndex &section : model->listOfAllRecentlyCompletedIndexes(QModelIndex()))
        owners << section.sibling(section.row(), ActionModel::ProjectUIDColumn).data().toString() + QLatin1Char('@')
                      + section.parent().sibling(section.parent().row(), ActionModel::ProjectUIDColumn).data().toString();
    QCOMPARE(owners, (QStringList{"P-BETA@P-BETA", "P-ALPHA@"}));
}

void TestActionModelViews::emptyModelHasHeadersOnly()
{
    // Without a database connection or a uid there is nothing to load, so whatever the model
    // answers here does not come from stored data. The 7 is the review scope that is read back
    // below.
    ActionModel model(QSqlDatabase(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0,
                      0, 0, 0, -1, -1, 0, true);
    QCOMPARE(model.rowCount(), 0);
    // These numbers are written out on purpose: code that uses a bare column number depends on
    // them, so a moved or added column should show up here.
    QCOMPARE(model.columnCount(), 27);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Task"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("UID"));
    QCOMPARE(model.headerData(26, Qt::Horizontal).toString(), QStringLiteral("repeat_dt"));
    QCOMPARE(model.reviewScope(), 7);
    // Field names are matched with their case, and a name that is not found gives -1.
    QCOMPARE(ActionModel::columnForFieldName(QStringLiteral("Name")), -1);
    QCOMPARE(ActionModel::columnForFieldName(QStringLiteral("name")), 0);
    QCOMPARE(ActionModel::columnForFieldName(QStringLiteral("uid")), 2);
    QCOMPARE(ActionModel::fieldNameForColumn(3), QStringLiteral("aiprojects_uid"));
    // The columns run from 0 to 26, so 27 is the first without a field; it gives an empty text.
    QCOMPARE(ActionModel::fieldNameForColumn(27), QString());
    // An index for no row is invalid but not the same as QModelIndex(), which has neither a model
    // nor a column 0. Callers can still ask this one for its model.
    const QModelIndex noRow = model.index(-1, 5);
    QVERIFY(!noRow.isValid());
    QCOMPARE(noRow.model(), &model);
    QCOMPARE(noRow.column(), 0);
    // Four names in all, which leaves no room for the six that Qt's own roleNames() would bring.
    QCOMPARE(model.roleNames().size(), 4);
}

void TestActionModelViews::rolesAnswerNameUidAndReviewDate_data()
{
    TestDatabase::addBackendRows();
}

void TestActionModelViews::rolesAnswerNameUidAndReviewDate()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    view.structure = 1;
    view.sortOrder = 4;
    const auto model = view.build(TestDatabase::master());
    const QModelIndex supplier = model->indexForUID(QStringLiteral("T-A2"), QString());
    const QModelIndex outline = model->indexForUID(QStringLiteral("T-A1a"), QString());
    QCOMPARE(model->data(supplier, ActionModel::NameRole).toString(), QStringLiteral("Call supplier"));
    QCOMPARE(model->data(supplier, ActionModel::UIDRole).toString(), QStringLiteral("T-A2"));
    // The same review date comes in two forms: as a QDateTime for code that calculates with it,
    // and as the stored text.
    QCOMPARE(model->data(supplier, ActionModel::ReviewDateRole).toDateTime(), at(1, 9));
    QCOMPARE(model->data(supplier, ActionModel::ReviewTextRole).toString(), XAHelper::sqlStringFromDateTime(at(1, 9)));
    // T-A1a has no review date. The date role then answers with an invalid QVariant, the text role
    // with an empty text, so a caller has to check the first before using it.
    QVERIFY(!model->data(outline, ActionModel::ReviewDateRole).isValid());
    QCOMPARE(model->data(outline, ActionModel::ReviewTextRole).toString(), QString());
    // Column 21 is the duration and column 10 the task type. Both are numbers in the database and
    // come out as text.
    QCOMPARE(model->data(supplier.sibling(supplier.row(), 21)).toString(), QStringLiteral("30"));
    QCOMPARE(model->data(supplier.sibling(supplier.row(), 10)).toString(), QStringLiteral("1"));
}

void TestActionModelViews::columnCountCoversEveryLoadedField_data()
{
    TestDatabase::addBackendRows();
}

// Every column up to the count is a field of the stored task table, and no
// loaded field lies beyond the count.
void TestActionModelViews::columnCountCoversEveryLoadedField()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    // Read from the database itself and not from the model, so the names are checked against the
    // table as it was created.
    const QStringList stored = SchemaInspector(TestDatabase::master()).columns(QStringLiteral("aiitems"));
    QVERIFY(!stored.isEmpty());

    // The enum and the list of selected fields are kept apart, and a field added to one but not to
    // the other fails here.
    QCOMPARE(int(ActionModel::ColumnCount), ActionModelQuery::selectFieldNames().size());
    for (int column = 0; column < ActionModel::ColumnCount; ++column) {
        const QString field = ActionModel::fieldNameForColumn(column);
        QVERIFY2(stored.contains(field), qPrintable(QStringLiteral("column %1: '%2'").arg(column).arg(field)));
    }
    QCOMPARE(ActionModel::fieldNameForColumn(ActionModel::ColumnCount), QString());

    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    const auto model = view.build(TestDatabase::master());
    QVERIFY(model->rowCount() > 0);
    QCOMPARE(model->columnCount(), int(ActionModel::ColumnCount));
    // The last column must be reachable and the one after it must not, which ties the limit of
    // index() to the column count.
    const QModelIndex last = model->index(0, ActionModel::ColumnCount - 1);
    QVERIFY(last.isValid());
    QVERIFY(!model->index(0, ActionModel::ColumnCount).isValid());
}

void TestActionModelViews::namedColumnsHoldTheirFields_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("field");

    // Written out by hand and not derived from the enum, so swapping two columns in the enum or in
    // the list of fields does not go unnoticed. The field name also names the data row.
    const QList<QPair<ActionModel::Column, const char *>> rows = {
        {ActionModel::NameColumn, "name"},
        {ActionModel::TypeColumn, "type"},
        {ActionModel::UIDColumn, "uid"},
        {ActionModel::ProjectUIDColumn, "aiprojects_uid"},
        {ActionModel::PriorityColumn, "priority"},
        {ActionModel::StartColumn, "start_dt"},
        {ActionModel::EndColumn, "end_dt"},
        {ActionModel::CompletedColumn, "completed_dt"},
        {ActionModel::FlaggedColumn, "flagged"},
        {ActionModel::CategoryColumn, "category"},
        {ActionModel::TaskTypeColumn, "task_type"},
        {ActionModel::TaskOwnerColumn, "task_owner"},
        {ActionModel::DelegatedToColumn, "delegatedto"},
        {ActionModel::InformOnProgressColumn, "informonprogress"},
        {ActionModel::CommentColumn, "comment"},
        {ActionModel::ReviewColumn, "review_dt"},
        {ActionModel::ConsultedColumn, "consulted"},
        {ActionModel::LocationColumn, "location"},
        {ActionModel::URLColumn, "url"},
        {ActionModel::DeletedFlagColumn, "deleted_flag"},
        {ActionModel::RepeatColumn, "repeat"},
        {ActionModel::DurationColumn, "duration"},
        {ActionModel::SuperUIDColumn, "super_uid"},
        {ActionModel::ProtectionLevelColumn, "protectionlevel"},
        {ActionModel::ProgressPercentColumn, "progresspercent"},
        {ActionModel::RepeatSuperUIDColumn, "repeat_super_uid"},
        {ActionModel::RepeatDateColumn, "repeat_dt"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.second) << int(row.first) << QString::fromLatin1(row.second);
}

void TestActionModelViews::namedColumnsHoldTheirFields()
{
    QFETCH(int, column);
    QFETCH(QString, field);
    QCOMPARE(ActionModel::fieldNameForColumn(column), field);
    // The way back is checked too, since both directions have to agree for a column number to be
    // turned into a field and back again.
    QCOMPARE(ActionModel::columnForFieldName(field), column);
}

namespace {
// A value that notes the thread it is freed on.
struct FreedOn
{
    explicit FreedOn(std::atomic<QThread *> &thread)
        : thread(thread)
    {
    }
    // Runs when the last shared_ptr to the value goes, on whichever thread that happens.
    ~FreedOn() { thread = QThread::currentThread(); }
    // Refers to a variable of the test, which therefore has to live until the value has been
    // freed.
    std::atomic<QThread *> &thread;
};
} // namespace
// Lets a QVariant carry the pointer. A QVariant copies what it holds, and with a shared_ptr the
// copies share one FreedOn, whose destructor then runs just once. The macro has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::shared_ptr<FreedOn>)

// A long list's rows go with their model, but not on the thread that drops
// it: that thread goes on at once, and the rows are freed all the same.
void TestActionModelViews::aModelGoneFreesItsRowsOffItsThread()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(buildViewFixture(TestDatabase::master()));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    auto model = view.build(TestDatabase::master());
    QVERIFY(model->rowCount() > 0);
    // A row below the first one, so the test also shows that nested rows are freed and not only
    // those of the top level.
    const QModelIndex child = model->index(0, 0, model->index(0, 0));
    QVERIFY(child.isValid());
    std::atomic<QThread *> freedOn{nullptr};
    // Writes to the item directly and not through the model, so the value simply takes the place
    // of the name. Once this statement is done, the item holds the only reference.
    TreeItemModel::itemForIndex(child)->setData(ActionModel::NameColumn,
                                                QVariant::fromValue(std::make_shared<FreedOn>(freedOn)));
    // The rows are handed over here, and their freeing may still be going on when reset() returns.
    model.reset();
    // Needed before the result is read, and also because a value freed later would write to
    // freedOn after this function had ended. No check that could return early stands between
    // setting the value and this wait.
    OffThreadDisposal::waitForDone();
    // Still null would mean that the row was never freed; the next check rules out that it was
    // freed on this thread.
    QVERIFY(freedOn.load() != nullptr);
    QVERIFY(freedOn.load() != QThread::currentThread());
}

namespace {
// Tasks with a value of every kind in every column: none, empty texts and
// zeros, texts beyond Latin-1, dates, whole and fractional numbers; one
// below another, one completed.
bool buildValuesFixture(QSqlDatabase db)
{
    if (!insertProject(db, QStringLiteral("P-VALUES"), QStringLiteral("Values")))
        return false;
    // Fixes the order of the 27 values in every row below. A column moved here has to be moved in
    // all five rows.
    const QString columns = QStringLiteral(
        "uid, aiprojects_uid, name, type, priority, start_dt, end_dt, completed_dt, flagged, category, task_type, "
        "task_owner, delegatedto, informonprogress, comment, review_dt, consulted, location, url, deleted_flag, "
        "repeat, duration, super_uid, protectionlevel, progresspercent, repeat_super_uid, repeat_dt");
    const QVariant none = nullText();
    // A null that still has a type, used for the integer columns; the row T-NONE does the same
    // with a double for its duration.
    const QVariant noNumber = QVariant(QVariant::Int);
    const QVariant date = dateValue(at(1, 9, 30));
    // None and empty are separate cases: T-NONE has nulls where T-EMPTY has empty texts and zeros.
    // T-FULL and T-DONE have the fractions 1.5 and 0.25, T-BELOW a negative priority. T-BELOW
    // names T-FULL as its parent and so comes after it.
    const QList<QVariantList> rows = {
        {QStringLiteral("T-NONE"), QStringLiteral("P-VALUES"), QStringLiteral("Nothing set"), none, 1, none, none,
         none, 0, noNumber, noNumber, none, none, none, none, none, none, none, none, noNumber, none,
         QVariant(QVariant::Double), none, noNumber, noNumber, none, none},
        {QStringLiteral("T-EMPTY"), QStringLiteral("P-VALUES"), QString(QLatin1String("")), QStringLiteral(" "), 0,
         none, none, none, 0, 0, 0, QStringLiteral(""), QStringLiteral(""), QStringLiteral("0"), QStringLiteral(""),
         none, QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), 0, QStringLiteral(""), 0, none, 0, 0,
         QStringLiteral(""), none},
        {QStringLiteral("T-FULL"), QStringLiteral("P-VALUES"), QStringLiteral("Zürich ✓ 東京"), QStringLiteral("T"), 3,
         dateValue(at(-2, 8)), dateValue(at(4, 17, 45)), none, 1, 4, 2, QStringLiteral("Anna"),
         QStringLiteral("Bob"), QStringLiteral("1"), QStringLiteral("<p>Erste Zeile</p>\n<p>ça va</p>"), date,
         QStringLiteral("Carl"), QStringLiteral("Café"), QStringLiteral("https://example.org/a?b=1"), 0,
         QStringLiteral("d01"), 1.5, none, 2, 50, QStringLiteral("R-1"), date},
        {QStringLiteral("T-BELOW"), QStringLiteral("P-VALUES"), QStringLiteral("Below"), none, -1, date, none, none,
         0, noNumber, noNumber, QStringLiteral("Anna"), none, none, QStringLiteral("0"), date, none, none, none, 0,
         none, 90, QStringLiteral("T-FULL"), noNumber, 100, none, none},
        {QStringLiteral("T-DONE"), QStringLiteral("P-VALUES"), QStringLiteral("Done"), none, 2, none, none,
         dateValue(at(-1, 12)), 0, noNumber, noNumber, none, none, none, none, none, none, none, none, 0, none, 0.25,
         none, noNumber, 100, none, none},
    };
    for (const QVariantList &values : rows) {
        // One mark for each value: 27 values give "?, " 26 times and a last "?". A row with a
        // value too few no longer fits the list of columns, so its insert fails and the fixture
        // returns false.
        const QString marks = QStringLiteral("?, ").repeated(values.size() - 1) + QLatin1Char('?');
        if (!exec(db, QStringLiteral("insert into aiitems (%1) values (%2)").arg(columns, marks), values))
            return false;
    }
    return true;
}

// Every row below parent whose uid is a stored task.
void collectTaskRows(const ActionModel &model, const QModelIndex &parent, const QSet<QString> &uids,
                     QList<QModelIndex> *rows)
{
    // Goes through the tree depth first, so the rows are collected in the order in which they are
    // displayed.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (uids.contains(model.data(model.index(row, ActionModel::UIDColumn, parent)).toString()))
            *rows << index;
        // Goes on below every row, taken or not: a section row is no stored task, but a completed
        // task such as T-DONE can lie beneath one, and T-BELOW lies beneath a row that was taken.
        collectTaskRows(model, index, uids, rows);
    }
}
} // namespace

void TestActionModelViews::everyColumnReadsAsStored_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<ViewCase>("view");
    ViewCase tree;
    tree.uid = QStringLiteral("P-VALUES");
    // The same tasks without nesting, so that the values are compared in both structures.
    ViewCase flat = tree;
    flat.structure = 1;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s tree", backend) << QString::fromLatin1(backend) << tree;
        QTest::addRow("%s flat", backend) << QString::fromLatin1(backend) << flat;
    }
}

void TestActionModelViews::everyColumnReadsAsStored()
{
    // Each column of a task row is the text of its stored value, read here
    // through the driver: "" for none, a number's text, a stored text as it is.
    QFETCH(QString, backend);
    QFETCH(ViewCase, view);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildValuesFixture(TestDatabase::master()));
    const QSet<QString> uids = {QStringLiteral("T-NONE"), QStringLiteral("T-EMPTY"), QStringLiteral("T-FULL"),
                                QStringLiteral("T-BELOW"), QStringLiteral("T-DONE")};
    const auto model = view.build(TestDatabase::master());
    QList<QModelIndex> rows;
    collectTaskRows(*model, QModelIndex(), uids, &rows);
    // Five tasks, five rows. A task missing from the view would otherwise escape the comparison,
    // which only goes over the rows that were found.
    QCOMPARE(rows.size(), uids.size());

    // Asking for the fields in the model's own order makes column n of the query the counterpart
    // of column n of the model.
    QStringList fields;
    for (int column = 0; column < ActionModel::ColumnCount; ++column)
        fields << ActionModel::fieldNameForColumn(column);
    QSqlQuery stored(TestDatabase::master());
    QVERIFY(stored.prepare(QStringLiteral("select %1 from aiitems where uid = ?").arg(fields.join(QStringLiteral(", ")))));
    // One prepared statement serves all rows; each round binds the next uid and runs it again.
    for (const QModelIndex &row : rows) {
        const QString uid = model->data(row.siblingAtColumn(ActionModel::UIDColumn)).toString();
        stored.addBindValue(uid);
        QVERIFY(stored.exec() && stored.next());
        for (int column = 0; column < ActionModel::ColumnCount; ++column) {
            const QVariant value = stored.value(column);
            const QVariant shown = model->data(row.siblingAtColumn(column));
            const QString where = uid + QLatin1Char(' ') + fields.at(column);
            // Every column must hold a text that is not null, even where nothing is stored. This
            // needs a check of its own because the comparison below treats a null and an empty
            // QString as equal.
            QVERIFY2(shown.userType() == QMetaType::QString && !shown.isNull(), qPrintable(where));
            // A stored null reads as "" while a stored zero reads as "0", so the durations of
            // T-NONE and T-EMPTY stay distinct.
            QCOMPARE(shown.toString(), value.isNull() ? QString() : value.toString());
        }
    }
}

QUORVANE_TEST_MAIN(TestActionModelViews)
#include "tst_actionmodel_views.moc"
