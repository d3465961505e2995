/*
 * Tests how a drop in a task list is turned into rows of aiitemsorting, and how those rows are
 * scoped, replaced and removed. The helper functions fill a fresh database, open a view on it and
 * read the order back from the table or through a new view, so a result is checked against what
 * was stored. The _data functions pair a drop with the rows it is expected to write. The tests
 * share the open master database and the settings, which init() and cleanup() reset around each
 * data row. Position codes are the same throughout: 0 before the reference, 1 after it, 2 first, 3
 * last.
 */
#include "testenvironment.h"
#include "reserveduids.h"
#include "statementcounter.h"
#include "undohistory.h"
#include "undoredoobject.h"
#include "writesfixture.h"

#include <QFile>
#include <QHash>
#include <QSettings>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
const QString Project = QStringLiteral("P-M");

// Top-level A, B, C (A with the child A1) in that manual order, X and Y in
// another project, and a completed task for the recently-completed section.
std::unique_ptr<ActionModel> buildOrderedList(bool withRecentlyCompleted)
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = insertProject(db, Project, QStringLiteral("Ordered"))
        && insertProject(db, QStringLiteral("P-OTHER"), QStringLiteral("Other"));
    // A, B and C get the positions 0, 1 and 2. Once an insert fails, ok stays false and the &&
    // chain skips the remaining ones.
    int position = 0;
    for (const char *uid : {"A", "B", "C"}) {
        Task task = plainTask(QString::fromLatin1(uid), Project);
        ok = ok && insertTask(db, task) && insertSorting(db, QStringLiteral("P"), Project, task.uid, position++);
    }
    ok = ok && insertTask(db, plainTask(QStringLiteral("A1"), Project, QStringLiteral("A")))
        && insertTask(db, plainTask(QStringLiteral("X"), QStringLiteral("P-OTHER")))
        && insertTask(db, plainTask(QStringLiteral("Y"), QStringLiteral("P-OTHER")));
    // DONE is inserted whatever withRecentlyCompleted says: the flag goes to the view alone.
    Task done = plainTask(QStringLiteral("DONE"), Project);
    done.completed = at(-1, 9);
    ok = ok && insertTask(db, done);
    if (!ok)
        return nullptr;
    // The view has to load before the delete below. It takes the order A, B, C from the positions,
    // and emptying the table afterwards means that any row a test finds there was written by the
    // call it tests.
    auto model = projectView(Project, 5, withRecentlyCompleted);
    // The view keeps its loaded order; the stored rows start empty.
    if (!execDirect(QStringLiteral("delete from aiitemsorting")))
        return nullptr;
    return model;
}

// The order rows by their positions: "item:parent".
QStringList orderRows()
{
    // A top-level row of A reads "A:" and a row of X below A reads "X:A". A NULL parent is spelled
    // out as "<null>", so it can't pass for the empty parent that top-level rows are expected to
    // have. Rows with equal positions fall back to their id.
    return column(QStringLiteral("select itemuid || ':' || coalesce(super_uid, '<null>') from aiitemsorting "
                                 "order by sorting, id"));
}

QStringList storedOrder(const QStringList &tasks)
{
    // Works from the database and not from a model, since the view of buildOrderedList() keeps the
    // order it loaded. The type "P" and the list uid have to match the scope the drop was saved
    // under.
    return inStoredOrder(TestDatabase::master(), QStringLiteral("P"), Project, tasks);
}
const QString LongList = QStringLiteral("P-LONG");
constexpr int LongListTasks = 10000;

QString longTask(int i)
{
    // Five digits with leading zeros, so 42 gives L00042 and the text order equals the number
    // order for the 10,000 tasks.
    return QStringLiteral("L%1").arg(i, 5, 10, QLatin1Char('0'));
}

// How the positions of a long list were stored before the drop.
enum class StoredPositions { None, Dense, Gapped };

// A project of LongListTasks top-level tasks, shown in the user's order
// L00000, L00001, ...: without stored positions, with the positions 0 to
// n-1 an older file holds, or with gaps between them.
bool buildLongList(StoredPositions positions)
{
    QSqlDatabase db = TestDatabase::master();
    // One transaction spans all the inserts, up to 20,000 rows besides the project. The commit at
    // the end is reached only if each of them succeeded.
    ScopedTransaction transaction(db);
    bool ok = insertProject(db, LongList, QStringLiteral("Long"));
    for (int i = 0; i < LongListTasks && ok; ++i) {
        ok = insertTask(db, plainTask(longTask(i), LongList));
        // Dense gives row i the position i, so two neighbours have no free number between them.
        // Gapped gives (i + 1) * 1024: rows 1 and 2 sit at 2048 and 3072 with 1023 free numbers
        // between them, and row 0 at 1024 leaves room above it. The largest value, 10,240,000,
        // fits an int.
        if (positions != StoredPositions::None)
            ok = ok && insertSorting(db, QStringLiteral("P"), LongList, longTask(i),
                                     positions == StoredPositions::Dense ? i : (i + 1) * 1024);
    }
    return ok && transaction.commit();
}

// "MASTER" opened on a fresh database holding the long list. A file is
// built once for each way of storing the positions and each case opens a
// copy of it: the cases differ in the drop, not in the list.
bool openLongList(const QString &backend, StoredPositions positions)
{
    // Copying a file works for SQLite only; another backend builds the list anew for each case.
    if (backend != QLatin1String(TestDatabase::SQLite))
        return TestDatabase::openFreshMaster(backend) && buildLongList(positions);
    // Maps a StoredPositions value to the path of an unused copy of the built file. Being static,
    // it lives across the data rows of the test run.
    static QHash<int, QString> builtFiles;
    const QString built = builtFiles.value(int(positions));
    if (built.isEmpty()) {
        if (!TestDatabase::openFreshMaster(backend) || !buildLongList(positions))
            return false;
        // The name has to be read while the database is open, and the file is closed before the
        // copy so that the copy holds everything written to it. The first case then works on the
        // original and the copy stays untouched for later cases. The path is remembered only after
        // the copy succeeded, so a failed build is tried again by the next case instead of leaving
        // a broken entry.
        const QString name = TestDatabase::masterDatabaseName();
        TestDatabase::closeMaster();
        const QString copy = TestDatabase::freshSQLitePath();
        if (!QFile::copy(name, copy))
            return false;
        builtFiles.insert(int(positions), copy);
        return TestDatabase::openMaster(backend, name);
    }
    // QFile::copy() doesn't overwrite an existing file, so each case needs a path that is not in
    // use yet.
    const QString path = TestDatabase::freshSQLitePath();
    return QFile::copy(built, path) && TestDatabase::openMaster(backend, path);
}

// The top-level tasks of the list as a new view of it shows them.
QStringList shownLongList()
{
    // A new view for each call, so the result comes from the stored positions and not from a model
    // that took part in the drop. Only rows under the invalid root index are read, which leaves
    // out children.
    const auto view = projectView(LongList, 5);
    QStringList tasks;
    for (int row = 0; row < view->rowCount(QModelIndex()); ++row)
        tasks << view->index(row, ActionModel::UIDColumn, QModelIndex()).data().toString();
    return tasks;
}

int changedPlaces(const QStringList &before, const QStringList &after)
{
    // Counts the indexes at which the two lists differ. Moving row 5 above row 2 turns 2, 3, 4, 5
    // into 5, 2, 3, 4 and gives 4. value() returns an empty string past the end, so a task missing
    // from a shorter list counts as a change too.
    int changed = 0;
    for (int i = 0; i < before.size(); ++i)
        changed += before.at(i) != after.value(i) ? 1 : 0;
    return changed;
}
} // namespace

class TestManualOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void injectionNumbersTheLevel_data();
    void injectionNumbersTheLevel();
    void rowsCarryTheListScope_data();
    void rowsCarryTheListScope();
    void reorderKeepsTheOldRowsWithoutAPlace_data();
    void reorderKeepsTheOldRowsWithoutAPlace();
    void removalsFollowTheScope_data();
    void removalsFollowTheScope();
    void scopeFollowsTheView_data();
    void scopeFollowsTheView();
    void aDropInALongListWritesTheRowsThatMove_data();
    void aDropInALongListWritesTheRowsThatMove();
};

// Runs before each data row, so a setting stored by one case can't influence the view of the next.
void TestManualOrder::init()
{
    QSettings().clear();
}

// Qt Test calls this after a failed or skipped case as well, so the next case can open its own
// database even when a check returned early.
void TestManualOrder::cleanup()
{
    TestDatabase::closeMaster();
}

void TestManualOrder::injectionNumbersTheLevel_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("recentlyCompleted");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("order");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        // In the rows below, "written" lists the expected order rows as "item:parent", sorted by
        // position. An empty list means the call has to refuse the drop and return false.
        const QStringList x{"X"};
        // The list starts without stored positions: the tasks before the
        // place get positions, those after it keep none and follow.
        QTest::addRow("%s: before B", backend) << b << x << "B" << 0 << false << QStringList{"A:", "X:"}
                                               << QStringList{"A", "X", "B", "C"};
        // Only the shorter side of the place gets positions. Before B there is one task above (A)
        // and two below, so A and X are written; after B there are two above and one below (C), so
        // X and C are written. Tasks without a row then sort between the two groups.
        QTest::addRow("%s: after B", backend) << b << x << "B" << 1 << false << QStringList{"X:", "C:"}
                                              << QStringList{"A", "B", "X", "C"};
        QTest::addRow("%s: two after B keep their order", backend)
            << b << QStringList{"X", "Y"} << "B" << 1 << false << QStringList{"X:", "Y:", "C:"}
            << QStringList{"A", "B", "X", "Y", "C"};
        // An empty reference addresses the top level as a whole. X alone gets a row at either end,
        // since no other task has to be held on its far side.
        QTest::addRow("%s: first without a reference", backend)
            << b << x << "" << 2 << false << QStringList{"X:"} << QStringList{"X", "A", "B", "C"};
        QTest::addRow("%s: last without a reference", backend)
            << b << x << "" << 3 << false << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        // Code 0 needs a reference to stand before; with none the task goes to the end, the same
        // result as code 3.
        QTest::addRow("%s: before nothing is last", backend)
            << b << x << "" << 0 << false << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        // C is already in this list, so the stored order has three tasks and not four, and A and B
        // need no row to stay below it.
        QTest::addRow("%s: a listed task moves up", backend)
            << b << QStringList{"C"} << "A" << 0 << false << QStringList{"C:"} << QStringList{"C", "A", "B"};
        QTest::addRow("%s: last with the recently-completed section", backend)
            << b << x << "" << 3 << true << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        QTest::addRow("%s: after C with the recently-completed section", backend)
            << b << x << "C" << 1 << true << QStringList{"X:"} << QStringList{"A", "B", "C", "X"};
        // The heading follows the last open task, so a place before it is the end of the open
        // list.
        QTest::addRow("%s: onto the recently-completed heading", backend)
            << b << x << QString(ReservedUID::RecentlyCompleted) << 0 << true << QStringList{"X:"}
            << QStringList{"A", "B", "C", "X"};
        // With a reference, codes 2 and 3 mean the level below it. X is therefore stored with the
        // parent A and ordered among A's children, here A1 alone.
        QTest::addRow("%s: first among children", backend)
            << b << x << "A" << 2 << false << QStringList{"X:A"} << QStringList{"X", "A1"};
        QTest::addRow("%s: last among children", backend)
            << b << x << "A" << 3 << false << QStringList{"X:A"} << QStringList{"A1", "X"};
        // The three refused drops: B has no loaded children to be first among, Y belongs to
        // P-OTHER and is not in this view, and an empty list of tasks leaves nothing to place.
        QTest::addRow("%s: first below a task without children", backend)
            << b << x << "B" << 2 << false << QStringList() << QStringList();
        QTest::addRow("%s: reference not loaded", backend)
            << b << x << "Y" << 0 << false << QStringList() << QStringList();
        QTest::addRow("%s: nothing to move", backend)
            << b << QStringList() << "B" << 0 << false << QStringList() << QStringList();
    }
}

void TestManualOrder::injectionNumbersTheLevel()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, moved);
    QFETCH(QString, reference);
    QFETCH(int, position);
    QFETCH(bool, recentlyCompleted);
    QFETCH(QStringList, written);
    QFETCH(QStringList, order);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(recentlyCompleted);
    QVERIFY(model);
    // Cut to the first four rows because the recently-completed section, where it is shown, adds
    // more after them. The check makes sure the model really starts from A, B, C, on which the
    // expected rows depend.
    QCOMPARE(describe(*model).mid(0, 4), QStringList({"A", ">A1", "B", "C"}));

    const bool wrote = model->saveManualSortOrderForTasksIn(QStringLiteral("P"), Project, QString(), QString(),
                                                            moved, reference, position);

    // The return value has to agree with the table: true exactly when the case expects rows.
    QCOMPARE(wrote, !written.isEmpty());
    QCOMPARE(orderRows(), written);
    // Cases that write nothing have no order to compare.
    if (!order.isEmpty())
        QCOMPARE(storedOrder(order), order);
    // One "INSERT" row per order row, in the same order.
    const QStringList uids = column(QStringLiteral("select uid from aiitemsorting order by sorting"));
    QStringList logged;
    // The log is compared entry by entry in the order of the positions, so a missing, doubled or
    // misplaced entry fails. For a refused drop both lists have to be empty.
    for (const QString &uid : uids)
        logged << QStringLiteral("INSERT aiitemsorting ") + uid;
    QCOMPARE(SyncRows::changeLog(), logged);
}

void TestManualOrder::rowsCarryTheListScope_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::rowsCarryTheListScope()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(false);
    QVERIFY(model);

    // The start of the range and the parent are both passed as QString(), yet they are stored
    // differently: the range start becomes NULL and the parent an empty text. The checks below pin
    // that down, because a lookup comparing super_uid with '' would not find a NULL.
    QVERIFY(model->saveManualSortOrderIn(QStringLiteral("I"), QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QString(),
                                         QStringLiteral("20240105"), QString(), QStringLiteral("A"), 7));

    const QString uid = column(QStringLiteral("select uid from aiitemsorting")).value(0);
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AITYPE")), QStringLiteral("I"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AI_FROM")), QStringLiteral("<null>"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("AI_TILL")), QStringLiteral("20240105"));
    QCOMPARE(stored(QStringLiteral("aiitemsorting"), uid, QStringLiteral("super_uid")), QString());
    QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiitemsorting " + uid});
}

void TestManualOrder::reorderKeepsTheOldRowsWithoutAPlace_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::reorderKeepsTheOldRowsWithoutAPlace()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    const auto model = buildOrderedList(false);
    QVERIFY(model);
    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(Project);
    // X after B writes rows for X and C, so the table is not empty when the reorder is tried. The
    // log is cleared afterwards to leave only what the reorder adds.
    QVERIFY(model->saveManualSortOrderForTasksIn(scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill,
                                                 {QStringLiteral("X")}, QStringLiteral("B"), 1));
    const QStringList before = orderRows();
    clearChangeLog();

    // The reference is not loaded: nothing is removed, nothing written.
    QVERIFY(!model->reorderManualSortingForTasksIn(scope, {QStringLiteral("Y")}, QStringLiteral("NOT-LOADED"), 0));
    QCOMPARE(orderRows(), before);
    QVERIFY(SyncRows::changeLog().isEmpty());

    // With a place only the moved task gets a row: the others keep theirs.
    QVERIFY(model->reorderManualSortingForTasksIn(scope, {QStringLiteral("Y")}, QStringLiteral("A"), 0));
    QCOMPARE(orderRows(), QStringList({"Y:"}) + before);
    QCOMPARE(storedOrder({"A", "B", "C", "Y"}), QStringList({"Y", "A", "B", "C"}));
    QCOMPARE(SyncRows::changeLog().size(), 1);

    // Without a change log nothing of a renumbering stays.
    const QStringList renumbered = orderRows();
    // With the log unusable the call has to fail and leave the order rows as they were: an order
    // row and its log entry are stored together or not at all.
    QVERIFY(breakChangeLog());
    QVERIFY(!model->reorderManualSortingForTasksIn(scope, {QStringLiteral("X")}, QStringLiteral("C"), 1));
    QCOMPARE(orderRows(), renumbered);
}

void TestManualOrder::removalsFollowTheScope_data()
{
    TestDatabase::addBackendRows();
}

void TestManualOrder::removalsFollowTheScope()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, Project, QStringLiteral("Ordered")));
    // Type and parent are QVariants so that a row can hold NULL as well as an empty text. The
    // position is 0 in each row, since the removals go by scope and not by order.
    auto row = [&](const char *uid, const QVariant &type, const char *list, const QVariant &superUID, const char *item) {
        return exec(db, QStringLiteral("insert into aiitemsorting (uid, AITYPE, aiprojects_uid, super_uid, itemuid, sorting) "
                                       "values (?, ?, ?, ?, ?, 0)"),
                    {QString::fromLatin1(uid), type, QString::fromLatin1(list), superUID, QString::fromLatin1(item)});
    };
    const QVariant none(QVariant::String);
    // The uids name what sets each row apart. top-A and top-B are both top level, one with an
    // empty parent and one with NULL; untyped-B has an empty type; context-B and other-list differ
    // from the scope in type and in list.
    QVERIFY(row("top-A", "P", "P-M", "", "A"));
    QVERIFY(row("top-B", "P", "P-M", none, "B"));
    QVERIFY(row("child-X", "P", "P-M", "A", "X"));
    QVERIFY(row("child-B", "P", "P-M", "A", "B"));
    QVERIFY(row("untyped-B", "", "P-M", "C", "B"));
    QVERIFY(row("context-B", "C", "P-M", "", "B"));
    QVERIFY(row("other-list", "P", "P-OTHER", "", "B"));
    const auto model = projectView(Project);

    // Clears the top level of P/P-M and also the rows of B under any parent. So top-A goes
    // although its item is not B, and child-B goes although its parent is A. child-X matches
    // neither condition and stays. An empty type counts as part of the scope.
    model->removeManualSortingForTasksIn(QStringLiteral("P"), Project, QString(), QString(), QString(), QStringLiteral("B"));

    QCOMPARE(column(QStringLiteral("select uid from aiitemsorting order by id")),
             QStringList({"child-X", "context-B", "other-list"}));
    QStringList deleted = SyncRows::changeLog();
    // Sorted because the order of the deletions is not part of what is tested.
    deleted.sort();
    QCOMPARE(deleted, QStringList({"DELETE aiitemsorting child-B", "DELETE aiitemsorting top-A",
                                   "DELETE aiitemsorting top-B", "DELETE aiitemsorting untyped-B"}));

    // By project the type no longer matters: child-X and context-B both go. With the four rows
    // before and the last one after, the log ends at 4 + 2 + 1 = 7 entries.
    model->removeManualSortingForProjectUID(Project);
    QCOMPARE(column(QStringLiteral("select uid from aiitemsorting order by id")), QStringList{"other-list"});
    model->removeAllManualSorting();
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitemsorting")), 0);
    QCOMPARE(SyncRows::changeLog().size(), 7);
}

void TestManualOrder::scopeFollowsTheView_data()
{
    QTest::addColumn<ViewCase>("view");
    QTest::addColumn<QString>("expected");
    // The other cases start as copies of this one and change only the fields that matter to them.
    ViewCase project;
    project.uid = QStringLiteral("P-M");
    ViewCase shared = project;
    shared.loadflag = ActionModel::LoadBySharedProjectUID;
    ViewCase context = project;
    context.uid = QStringLiteral("C-1");
    context.loadflag = ActionModel::LoadByContextUID;
    ViewCase nextSteps = project;
    nextSteps.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
    nextSteps.from = QDateTime(QDate(2024, 1, 5), QTime(0, 0));
    nextSteps.till = QDateTime(QDate(2024, 1, 11), QTime(23, 59));
    ViewCase duration = project;
    duration.uid = QStringLiteral("INTERNAL REVIEW DURATION");
    duration.durationMin = 15;
    duration.durationMax = 0;
    ViewCase dashboard = project;
    dashboard.uid = QStringLiteral("P-M");
    dashboard.loadflag = ActionModel::LoadDashboardList;
    // The expected text is type/list/from/till. A project view takes the list uid from the
    // argument P-TASK and not from its own P-M, whereas context and review views use their own
    // uid. The dates keep only the day, and a maximum duration of 0 leaves the last part empty.
    QTest::newRow("project") << project << "P/P-TASK//";
    QTest::newRow("shared project") << shared << "S/P-TASK//";
    QTest::newRow("context") << context << "C/C-1//";
    QTest::newRow("next steps") << nextSteps << "I/INTERNAL REVIEW NEXT STEPS/20240105/20240111";
    QTest::newRow("duration") << duration << "I/INTERNAL REVIEW DURATION/15/";
    QTest::newRow("dashboard") << dashboard << "I/P-TASK//";
}

void TestManualOrder::scopeFollowsTheView()
{
    QFETCH(ViewCase, view);
    QFETCH(QString, expected);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const auto model = view.build(TestDatabase::master());

    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(QStringLiteral("P-TASK"));

    QCOMPARE(QStringList({scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill}).join(QLatin1Char('/')), expected);
}

void TestManualOrder::aDropInALongListWritesTheRowsThatMove_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("positions");
    QTest::addColumn<QList<int>>("moved");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("written");
    constexpr int Before = 0;
    constexpr int After = 1;
    constexpr int First = 2;
    constexpr int Last = 3;
    // Row numbers of the list before the drop. The three in "several" are out of order on purpose
    // of the case: they have to land as 7, 4, 500.
    const QList<int> fifth{5};
    const QList<int> several{7, 4, 500};
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        const struct
        {
            const char *name;
            StoredPositions positions;
        } layouts[] = {{"none stored", StoredPositions::None},
                       {"0 to n-1 stored, no room anywhere", StoredPositions::Dense},
                       {"stored with gaps", StoredPositions::Gapped}};
        for (const auto &layout : layouts) {
            const int p = int(layout.positions);
            const bool none = layout.positions == StoredPositions::None;
            const bool dense = layout.positions == StoredPositions::Dense;
            // Row 5 above row 2: rows 2 to 5 change place.
            QTest::addRow("%s, %s: row 5 above row 2", backend, layout.name)
                << b << p << fifth << 2 << Before << (none ? 3 : dense ? 4 : 1);
            // The server's rows are read and written as the file's: one drop each there.
            if (b == QLatin1String(TestDatabase::PostgreSQL))
                continue;
            QTest::addRow("%s, %s: row 5 below row 2", backend, layout.name)
                << b << p << fifth << 2 << After << (none ? 4 : dense ? 3 : 1);
            // Dense positions start at 0, and the rows 0 to 9000 all shift: 9001 writes.
            QTest::addRow("%s, %s: to the top", backend, layout.name)
                << b << p << QList<int>{9000} << 0 << Before << (dense ? 9001 : 1);
            QTest::addRow("%s, %s: first of the list", backend, layout.name)
                << b << p << fifth << -1 << First << (dense ? 6 : 1);
            QTest::addRow("%s, %s: to the bottom", backend, layout.name)
                << b << p << fifth << -1 << Last << 1;
            QTest::addRow("%s, %s: below the last row", backend, layout.name)
                << b << p << fifth << LongListTasks - 1 << After << 1;
            // Dense renumbers the places 2 to 500, which is 499 rows; with nothing stored it is
            // rows 0 and 1 plus the three moved ones.
            QTest::addRow("%s, %s: several rows at once", backend, layout.name)
                << b << p << several << 2 << Before << (none ? 5 : dense ? 499 : 3);
            // Far from both ends, where the positions leave no room near the place.
            QTest::addRow("%s, %s: row 9000 above row 5000", backend, layout.name)
                << b << p << QList<int>{9000} << 5000 << Before << (none ? 5000 : dense ? 4001 : 1);
        }
    }
}

// A drop in a list of 10,000 tasks writes the positions of at most the
// tasks whose place changed, in a few statements, each row once in the
// change log (which the cloud's backlog follows); the list, a new view of it and the
// reopened file show the new order, and the undo step puts back the old
// one and redoes the new one.
void TestManualOrder::aDropInALongListWritesTheRowsThatMove()
{
    QFETCH(QString, backend);
    QFETCH(int, positions);
    QFETCH(QList<int>, moved);
    QFETCH(int, reference);
    QFETCH(int, position);
    QFETCH(int, written);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openLongList(backend, StoredPositions(positions)));
    const auto model = projectView(LongList, 5);
    QStringList before;
    for (int i = 0; i < LongListTasks; ++i)
        before << longTask(i);
    QCOMPARE(shownLongList(), before);
    QStringList movedTasks;
    for (int i : moved)
        movedTasks << longTask(i);
    // The order the user sees after the drop.
    QStringList after = before;
    for (const QString &task : qAsConst(movedTasks))
        after.removeOne(task);
    const QString referenceTask = reference < 0 ? QString() : longTask(reference);
    // The place is looked up after the moved tasks are taken out, because their removal shifts the
    // rows behind them. Row 5 below row 9999: the reference is then at 9998 and the task goes in
    // at 9999, the end of the list.
    int at = position == 2 ? 0 : position == 3 ? after.size() : after.indexOf(referenceTask) + (position == 1 ? 1 : 0);
    for (const QString &task : qAsConst(movedTasks))
        after.insert(at++, task);
    clearChangeLog();
    const ActionModel::ManualOrderScope scope = model->manualOrderScopeForProject(LongList);

    // Counting starts right before the drop and is read right after it, as the checks below run
    // statements of their own.
    const StatementCounter statements;
    const ActionModel::ManualOrderChange change = model->moveInManualOrder(scope, movedTasks, referenceTask, position);
    const int statementsRun = statements.count();

    QVERIFY(change.written);
    // Tasks without a stored position above the place get one, their place unchanged.
    const int unplacedAbove = positions == int(StoredPositions::None) ? after.indexOf(movedTasks.first()) : 0;
    QVERIFY2(written <= changedPlaces(before, after) + unplacedAbove,
             "a placement that writes more than the rows that move");
    const QStringList log = SyncRows::changeLog();
    QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting")).size(), written);
    // A row that had a position is replaced, which logs a delete and an insert. Without stored
    // positions there is nothing to delete.
    QCOMPARE(log.filter(QStringLiteral("DELETE aiitemsorting")).size(), positions == int(StoredPositions::None)
                                                                          ? 0 : written);
    QCOMPARE(log.size(), countRows(QStringLiteral("select count(*) from aisynclog where tablename='aiitemsorting'")));
    QCOMPARE(change.after.size(), written);
    // A few statements; the positions of the neighbours are read, and the
    // rows and their log written, many at a time.
    QVERIFY2(statementsRun <= 12 + written / 10, qPrintable(QString::number(statementsRun)));
    QCOMPARE(shownLongList(), after);

    // Undo needs no more than the rows before and after the drop and the four parts of the scope.
    // Replaying with true restores the old rows, with false the new ones.
    auto record = std::make_unique<UndoRedoObject>(UndoRedoObject::KindManualOrder, movedTasks.first(),
                                                   QStringLiteral("sorting"), change.before, change.after, nullptr,
                                                   QStringList{scope.aitype, scope.aitypeUID, scope.aiFrom, scope.aiTill});
    QVERIFY(UndoHistory::replay(*model, *record, true));
    QCOMPARE(shownLongList(), before);
    QVERIFY(UndoHistory::replay(*model, *record, false));
    QCOMPARE(shownLongList(), after);

    // The file as the next start reads it.
    const QString name = TestDatabase::masterDatabaseName();
    TestDatabase::closeMaster();
    QVERIFY(TestDatabase::openMaster(backend, name));
    QCOMPARE(shownLongList(), after);
}

// The class with Q_OBJECT is declared in a .cpp and not in a header, so its moc file has to be
// included here.
QUORVANE_TEST_MAIN(TestManualOrder)
#include "tst_manualorder.moc"
