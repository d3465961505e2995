/*
 * Moves tasks between parents and projects in a small fixed library and checks what the database
 * holds afterwards. Each test opens a fresh master database, fills it with buildMoveFixture,
 * builds a view of P-A and then calls XAHelper or the model. The rows have to be stored before the
 * view is built, because drop targets are looked up in that view. Results are read back through
 * placeOf for a task's project and parent, through the change log for the rows written, and in
 * some tests through signal spies for reloads. Most tests run once per backend; those that count
 * pages or change a row behind the view's back use SQLite alone.
 */
#include "pagevisits.h"
#include "sqlitecommits.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSettings>
#include <QSignalSpy>
#include <algorithm>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// P-A: T1 > T1a > T1a1, T1 > T1b, T2, T3 and the subproject P-SUB with S1;
// P-B: B1 > B1a; the read-only shared P-RO with R1, the writable P-RW.
bool buildMoveFixture()
{
    QSqlDatabase db = TestDatabase::master();
    // The chain stops at the first statement that fails. Both shared projects carry a text in
    // informonprogress; they differ in publish_flag, where '0' goes with the project that refuses
    // moves and '1' with the one that accepts them.
    bool ok = insertProject(db, QStringLiteral("P-A"), QStringLiteral("A"))
        && insertProject(db, QStringLiteral("P-SUB"), QStringLiteral("Sub"), QStringLiteral("P-A"))
        && insertProject(db, QStringLiteral("P-B"), QStringLiteral("B"))
        && insertProject(db, QStringLiteral("P-RO"), QStringLiteral("Read only"))
        && insertProject(db, QStringLiteral("P-RW"), QStringLiteral("Writable"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='team', publish_flag='0' where uid='P-RO'"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='crew', publish_flag='1' where uid='P-RW'"));
    // Parents stand before their subtasks. A task given no third argument is at the top level of
    // its project.
    const QList<Task> tasks = {
        plainTask(QStringLiteral("T1"), QStringLiteral("P-A")),
        plainTask(QStringLiteral("T1a"), QStringLiteral("P-A"), QStringLiteral("T1")),
        plainTask(QStringLiteral("T1a1"), QStringLiteral("P-A"), QStringLiteral("T1a")),
        plainTask(QStringLiteral("T1b"), QStringLiteral("P-A"), QStringLiteral("T1")),
        plainTask(QStringLiteral("T2"), QStringLiteral("P-A")),
        plainTask(QStringLiteral("T3"), QStringLiteral("P-A")),
        plainTask(QStringLiteral("S1"), QStringLiteral("P-SUB")),
        plainTask(QStringLiteral("B1"), QStringLiteral("P-B")),
        plainTask(QStringLiteral("B1a"), QStringLiteral("P-B"), QStringLiteral("B1")),
        plainTask(QStringLiteral("R1"), QStringLiteral("P-RO")),
    };
    // Once ok is false the short circuit skips the remaining inserts, and the caller's QVERIFY
    // ends the test before a half-filled library is used.
    for (const Task &task : tasks)
        ok = ok && insertTask(db, task);
    return ok;
}

// Tests look up S1 and the header of P-SUB in this view, so it has to show the subproject's
// section besides the tasks of P-A. Tests of the manual order pass 5 as sortOrder; the others keep
// 0.
std::unique_ptr<ActionModel> viewOfA(int sortOrder = 0)
{
    ViewCase view;
    view.uid = QStringLiteral("P-A");
    view.inPlaceSubfolders = 1;
    view.sortOrder = sortOrder;
    view.showRecentlyCompleted = false;
    return view.build(TestDatabase::master());
}

// Gives "project/parent" as stored in the database, not as the view shows it: T1a reads "P-A/T1"
// and T2 reads "P-A/". A NULL parent and an empty one give the same text, so this can't tell them
// apart.
QString placeOf(const QString &uid)
{
    const QString parent = task(uid, QStringLiteral("super_uid"));
    return task(uid, QStringLiteral("aiprojects_uid")) + QLatin1Char('/') + (parent == QLatin1String("<null>") ? QString() : parent);
}

// P-A of a long-time user: thousands of top-level tasks beside the fixture's,
// in three priorities, so that the list's order is not the order they were
// stored in.
constexpr int LongProjectTasks = 5000;
// What a move of a task or two reads and writes of the library.
constexpr int MostPagesOfAMove = 200;
// All inserts share one transaction, which spares a commit for each of the thousands of rows. Must
// run before the view is built, or the view would not contain them.
bool fillProjectA()
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction();
    for (int i = 0; i < LongProjectTasks && ok; ++i) {
        Task task = plainTask(QStringLiteral("LONG-%1").arg(i), QStringLiteral("P-A"));
        // Priorities cycle 1, 2, 3, 1 and so on: LONG-0 gets 1, LONG-2 gets 3, LONG-3 gets 1
        // again.
        task.priority = 1 + i % 3;
        ok = insertTask(db, task);
    }
    return ok && db.commit();
}

// Turns the target text of a data row into an index: nothing for empty space, "SECTION:" and a
// project uid for a header, otherwise a task uid.
QModelIndex targetRow(const ActionModel &model, const QString &target)
{
    if (target.isEmpty())
        return QModelIndex();
    // Section headers share one uid, so the project uid goes along as second key. The prefix is 8
    // characters long: "SECTION:P-SUB" leaves "P-SUB".
    if (target.startsWith(QLatin1String("SECTION:")))
        return model.indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), target.mid(8));
    return model.indexForUID(target, QString());
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the test of the same name, which then runs once per row, with init and cleanup around
// each run. The last test has no table and runs once.
class TestTaskMoves : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropSegmentsChooseParentAndProject_data();
    void dropSegmentsChooseParentAndProject();
    void readOnlySharedProjectsRefuseMoves_data();
    void readOnlySharedProjectsRefuseMoves();
    void manualOrderFollowsTheDrop_data();
    void manualOrderFollowsTheDrop();
    void movingToAProjectReturnsTheMovedRows_data();
    void movingToAProjectReturnsTheMovedRows();
    void superTestWalksUpOpenTasks_data();
    void superTestWalksUpOpenTasks();
    void parentChangesReloadUnlessAskedNot_data();
    void parentChangesReloadUnlessAskedNot();
    void convertingMakesAProjectOfTheBranch_data();
    void convertingMakesAProjectOfTheBranch();
    void failedConversionLeavesTheTaskAlone_data();
    void failedConversionLeavesTheTaskAlone();
    void aMoveCommitsWholeOrNotAtAll_data();
    void aMoveCommitsWholeOrNotAtAll();
    void aMoveInALongProjectReadsTheMovedRows_data();
    void aMoveInALongProjectReadsTheMovedRows();
    void aBranchGoesToAProjectInOneCommit_data();
    void aBranchGoesToAProjectInOneCommit();
    void aBranchLeavesASubtaskMovedElsewhere();
};

// Settings outlive a test, so they are emptied before each run; otherwise a preference stored by
// one row could change the view of the next.
void TestTaskMoves::init()
{
    QSettings().clear();
}

// Qt Test also calls this after a failed check has returned early from a test. The models are
// locals of the test functions, so they are gone before the database closes.
void TestTaskMoves::cleanup()
{
    TestDatabase::closeMaster();
}

// A drop on the lower part of a task makes the moved tasks its children; a drop above or on top of
// it makes them its siblings, with the same parent and project. The logged column lists the rows
// written, in order, so it also shows which subtasks were left alone.
void TestTaskMoves::dropSegmentsChooseParentAndProject_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QStringList>("expected"); // "uid=project/parent"
    QTest::addColumn<QStringList>("logged");
    // The values are kept as int because the column is declared as int, and Qt Test requires the
    // streamed type to match the column's type exactly.
    const int onTop = ActionModel::DroppedOnNodeSegmentOnTop;
    const int above = ActionModel::DroppedOnNodeSegmentAbove;
    const int below = ActionModel::DroppedOnNodeSegmentBelow;
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: below a task", backend)
            << b << QStringList{"T2"} << "T1" << below << QStringList{"T2=P-A/T1"} << QStringList{"T2"};
        QTest::addRow("%s: above a subtask", backend)
            << b << QStringList{"T2"} << "T1a" << above << QStringList{"T2=P-A/T1"} << QStringList{"T2"};
        QTest::addRow("%s: on top of a subtask", backend)
            << b << QStringList{"T2"} << "T1a" << onTop << QStringList{"T2=P-A/T1"} << QStringList{"T2"};
        // T1a loses its parent but stays in P-A, so T1a1 needs no change: it still hangs below T1a
        // and isn't logged.
        QTest::addRow("%s: above a top-level task", backend)
            << b << QStringList{"T1a"} << "T2" << above << QStringList{"T1a=P-A/", "T1a1=P-A/T1a"}
            << QStringList{"T1a"};
        // Here the project changes, so B1a has to be rewritten too, although its parent is still
        // B1. Without that it would stay in P-B while its parent is in P-A.
        QTest::addRow("%s: from another project, with subtasks", backend)
            << b << QStringList{"B1"} << "T2" << below << QStringList{"B1=P-A/T2", "B1a=P-A/B1"}
            << QStringList{"B1", "B1a"};
        // T2 can't become its own parent. It is passed over, and the rest of the selection still
        // goes below it.
        QTest::addRow("%s: on its own lower part", backend)
            << b << QStringList{"T2", "T3"} << "T2" << below << QStringList{"T2=P-A/", "T3=P-A/T2"}
            << QStringList{"T3"};
        // T1a1 is a descendant of T1, so hanging T1 below it would close a circle. T1 stays put
        // while T3 moves, and the call still succeeds.
        QTest::addRow("%s: into its own subtree", backend)
            << b << QStringList{"T1", "T3"} << "T1a1" << below << QStringList{"T1=P-A/", "T3=P-A/T1a1"}
            << QStringList{"T3"};
        // S1 is at the top level of P-SUB, so its new sibling takes P-SUB as project and no
        // parent.
        QTest::addRow("%s: inside a subproject section", backend)
            << b << QStringList{"T2"} << "S1" << onTop << QStringList{"T2=P-SUB/"} << QStringList{"T2"};
        // A header has no task to be a parent, so T1 lands at the top level of the section's
        // project and its three descendants follow, each keeping its own parent.
        QTest::addRow("%s: below a section header", backend)
            << b << QStringList{"T1"} << "SECTION:P-SUB" << below
            << QStringList{"T1=P-SUB/", "T1a=P-SUB/T1", "T1a1=P-SUB/T1a", "T1b=P-SUB/T1"}
            << QStringList{"T1", "T1a", "T1a1", "T1b"};
        // Above a header means the same project as below it: T1a1 goes to P-SUB, not to the list
        // that precedes the header.
        QTest::addRow("%s: above a section header", backend)
            << b << QStringList{"T1a1"} << "SECTION:P-SUB" << above << QStringList{"T1a1=P-SUB/"}
            << QStringList{"T1a1"};
        // With no target the project of the view decides. T1a was in P-A already, so only its own
        // row is written; B1 comes from P-B and brings B1a along, which makes three log entries.
        QTest::addRow("%s: on empty space", backend)
            << b << QStringList{"T1a", "B1"} << "" << int(ActionModel::DroppedOnNodeSegmentNone)
            << QStringList{"T1a=P-A/", "T1a1=P-A/T1a", "B1=P-A/", "B1a=P-A/B1"} << QStringList{"T1a", "B1", "B1a"};
    }
}

void TestTaskMoves::dropSegmentsChooseParentAndProject()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, moved);
    QFETCH(QString, target);
    QFETCH(int, segment);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, logged);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    const QModelIndex row = targetRow(*model, target);
    // Guards the table: a target the view doesn't contain would give an invalid index and quietly
    // test the drop on empty space instead.
    QCOMPARE(row.isValid(), !target.isEmpty());
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);

    // The index is passed for column 4 of the row. A sibling of an invalid index is invalid too,
    // so the empty-space rows go through the same call.
    QVERIFY(XAHelper::moveUIDListToIndex(moved, row.sibling(row.row(), 4), segment, model.get()));

    // "T2=P-A/T1" is split at the equals sign, and the place is read back for T2. Comparing the
    // whole text makes a failure name the task.
    for (const QString &place : expected)
        QCOMPARE(place.section(QLatin1Char('='), 0, 0) + QLatin1Char('=') + placeOf(place.section(QLatin1Char('='), 0, 0)),
                 place);
    QStringList expectedLog;
    for (const QString &uid : logged)
        expectedLog << QStringLiteral("UPDATE aiitems ") + uid;
    // The log is compared as a whole, so a row written needlessly, written twice or written in
    // another order fails too. The inserts of the fixture must not appear in it.
    QCOMPARE(SyncRows::changeLog(), expectedLog);
    // The caller reloads the view after a move.
    QVERIFY(reset.isEmpty());
}

void TestTaskMoves::readOnlySharedProjectsRefuseMoves_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::readOnlySharedProjectsRefuseMoves()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    // A second view, of the read-only project itself, is needed because a drop on empty space
    // takes its project from the view.
    ViewCase shared;
    shared.uid = QStringLiteral("P-RO");
    shared.loadflag = ActionModel::LoadBySharedProjectUID;
    const auto readOnly = shared.build(TestDatabase::master());
    const QModelIndex r1 = readOnly->indexForUID(QStringLiteral("R1"), QString());
    QVERIFY(r1.isValid());

    // Into the read-only project: by drop, on its empty space, by project.
    QVERIFY(!XAHelper::moveUIDListToIndex({QStringLiteral("T2")}, r1, ActionModel::DroppedOnNodeSegmentBelow, readOnly.get()));
    QVERIFY(!XAHelper::moveUIDListToIndex({QStringLiteral("T2")}, QModelIndex(), -1, readOnly.get()));
    // A refused drop returns false, while a refused move to a project returns an empty list of
    // moved uids.
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("T2")}, QStringLiteral("P-RO"), model.get(), true),
             QStringList());
    // Out of it.
    QVERIFY(XAHelper::moveUIDListToIndex({QStringLiteral("R1")}, model->indexForUID(QStringLiteral("T2"), QString()),
                                         ActionModel::DroppedOnNodeSegmentBelow, model.get()));
    // The drop of R1 on T2 above returns true although R1 stays where it is, so its result says
    // nothing about the move. The place and the log checked below do.
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("R1")}, QStringLiteral("P-A"), model.get(), false),
             QStringList());

    // T2 was offered to P-RO three times and R1 was taken out twice; neither may leave a trace in
    // the rows or in the log.
    QCOMPARE(placeOf(QStringLiteral("T2")), QStringLiteral("P-A/"));
    QCOMPARE(placeOf(QStringLiteral("R1")), QStringLiteral("P-RO/"));
    QVERIFY(SyncRows::changeLog().isEmpty());

    // A writable shared project takes tasks and gives them its sharing text.
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("T2")}, QStringLiteral("P-RW"), model.get(), true),
             QStringList{"T2"});
    QCOMPARE(task(QStringLiteral("T2"), QStringLiteral("informonprogress")), QStringLiteral("crew"));
}

// The top and belowT1 columns hold the expected order of two sibling lists, and written counts the
// rows of aiitemsorting replaced. T1, T2 and T3 start at positions 0, 1 and 2, so T3 dropped above
// T2 changes positions 1 and 2 and leaves T1 alone. A drop on top of T1 puts T3 right after T1,
// not before it.
void TestTaskMoves::manualOrderFollowsTheDrop_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("top");
    QTest::addColumn<QStringList>("belowT1");
    QTest::addColumn<int>("written");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        const QStringList children{"T1a", "T1b"};
        // T3 takes T2's place; T2 moves into T3's old one: two rows written.
        QTest::addRow("%s: above", backend) << b << int(ActionModel::DroppedOnNodeSegmentAbove) << "T2"
                                            << QStringList({"T1", "T3", "T2"}) << children << 2;
        QTest::addRow("%s: on top", backend) << b << int(ActionModel::DroppedOnNodeSegmentOnTop) << "T1"
                                             << QStringList({"T1", "T3", "T2"}) << children << 2;
        // Below a task only the dragged task's row is written, among the children.
        QTest::addRow("%s: below", backend) << b << int(ActionModel::DroppedOnNodeSegmentBelow) << "T1"
                                            << QStringList({"T1", "T2"}) << QStringList({"T3", "T1a", "T1b"}) << 1;
    }
}

void TestTaskMoves::manualOrderFollowsTheDrop()
{
    QFETCH(QString, backend);
    QFETCH(int, segment);
    QFETCH(QString, target);
    QFETCH(QStringList, top);
    QFETCH(QStringList, belowT1);
    QFETCH(int, written);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    QSqlDatabase db = TestDatabase::master();
    // Only the three top-level tasks get a stored position; T1a and T1b have none when the drop
    // happens.
    int position = 0;
    for (const char *uid : {"T1", "T2", "T3"})
        QVERIFY(insertSorting(db, QStringLiteral("P"), QStringLiteral("P-A"), QString::fromLatin1(uid), position++));
    const auto model = viewOfA(5);
    // Confirms the starting order before the drop. Each ">" is one level of depth, and only the
    // first six rows are compared because the section of P-SUB isn't of interest here.
    QCOMPARE(describe(*model).mid(0, 6), QStringList({"T1", ">T1a", ">>T1a1", ">T1b", "T2", "T3"}));

    QVERIFY(XAHelper::moveUIDListToIndex({QStringLiteral("T3")}, model->indexForUID(target, QString()), segment,
                                         model.get()));

    // Each level in the order its list shows, from the tasks in the order the database holds them.
    for (const QStringList &level : {top, belowT1}) {
        // The uids are handed over alphabetically, so the expected order can't come from the
        // input: T1, T3, T2 goes in as T1, T2, T3 and has to come back as T1, T3, T2.
        QStringList tasks = level;
        std::sort(tasks.begin(), tasks.end());
        QCOMPARE(inStoredOrder(db, QStringLiteral("P"), QStringLiteral("P-A"), tasks), level);
    }
    // The sorting row carries the parent too and has to follow the task: T1 after a drop below it,
    // none otherwise. Comparing with a list of one also proves that T3 has a single row.
    QCOMPARE(column(QStringLiteral("select coalesce(super_uid, '') from aiitemsorting where itemuid='T3'")),
             QStringList{belowT1.contains(QStringLiteral("T3")) ? QStringLiteral("T1") : QString()});
    // The move, and the old and new rows of the tasks given new positions, all logged.
    const QStringList log = SyncRows::changeLog();
    // The task's own update comes first in the log. A new position is logged as a DELETE of the
    // old sorting row and an INSERT of the new one, hence the equal counts.
    QCOMPARE(log.first(), QStringLiteral("UPDATE aiitems T3"));
    QCOMPARE(log.filter(QStringLiteral("INSERT aiitemsorting")).size(), written);
    QCOMPARE(log.filter(QStringLiteral("DELETE aiitemsorting")).size(), written);
}

void TestTaskMoves::movingToAProjectReturnsTheMovedRows_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::movingToAProjectReturnsTheMovedRows()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();

    // Already in the project: the tasks alone, their subtasks untouched.
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("T1a"), QStringLiteral("T2")}, QStringLiteral("P-A"),
                                            model.get(), true),
             QStringList({"T1a", "T2"}));
    QCOMPARE(task(QStringLiteral("T1a"), QStringLiteral("informonprogress")), QString());
    // T1a was below T1. Moving it to the project it is already in still takes it to the top level.
    QCOMPARE(placeOf(QStringLiteral("T1a")), QStringLiteral("P-A/"));
    QCOMPARE(placeOf(QStringLiteral("T1a1")), QStringLiteral("P-A/T1a"));

    // Into another project: each task followed by its subtasks.
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("T1a"), QStringLiteral("NO-SUCH-TASK")},
                                            QStringLiteral("P-B"), model.get(), false),
             QStringList({"T1a", "T1a1"}));
    // A uid without a task is left out of the result and doesn't stop the others. T1a1 changes
    // project but keeps T1a as its parent.
    QCOMPARE(placeOf(QStringLiteral("T1a1")), QStringLiteral("P-B/T1a"));
    // The first two entries come from the move within P-A, the last two from the move to P-B. T1a1
    // appears once, because only the second move changed its project.
    QCOMPARE(SyncRows::changeLog(), QStringList({"UPDATE aiitems T1a", "UPDATE aiitems T2", "UPDATE aiitems T1a",
                                           "UPDATE aiitems T1a1"}));
}

void TestTaskMoves::superTestWalksUpOpenTasks_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::superTestWalksUpOpenTasks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    QSqlDatabase db = TestDatabase::master();
    // X1 and X2 are each other's parent. Such a circle has no top, so a walk up from either one
    // must notice that it comes round again.
    QVERIFY(insertTask(db, plainTask(QStringLiteral("X1"), QStringLiteral("P-A"), QStringLiteral("X2"))));
    QVERIFY(insertTask(db, plainTask(QStringLiteral("X2"), QStringLiteral("P-A"), QStringLiteral("X1"))));
    const auto model = viewOfA();

    // A task counts as above itself, which is what lets a drop on itself be turned down.
    QVERIFY(model->isUIDSuperOfUID(QStringLiteral("T1"), QStringLiteral("T1")));
    QVERIFY(model->isUIDSuperOfUID(QStringLiteral("T1"), QStringLiteral("T1a1")));
    QVERIFY(!model->isUIDSuperOfUID(QStringLiteral("T1a1"), QStringLiteral("T1")));
    // T2 isn't part of the circle, so the walk from X1 finds no match and has to end by itself. A
    // walk without that stop would hang here.
    QVERIFY(!model->isUIDSuperOfUID(QStringLiteral("T2"), QStringLiteral("X1")));
    QVERIFY(model->isUIDSuperOfUID(QStringLiteral("X2"), QStringLiteral("X1")));

    // A completed task ends the walk; moves still see the whole chain.
    QVERIFY(exec(db, QStringLiteral("update aiitems set completed_dt='2024-01-01 00:00:00 +0000' where uid='T1a'")));
    // The walk from T1a1 meets the completed T1a and stops before it reaches T1, so the answer
    // turns to false although the chain is unchanged.
    QVERIFY(!model->isUIDSuperOfUID(QStringLiteral("T1"), QStringLiteral("T1a1")));
    // The first argument is the new parent, the second the task to move. T1 below T1a1 has to be
    // refused although isUIDSuperOfUID no longer sees the relation, so that test alone would not
    // be enough to guard a move.
    QVERIFY(!model->setSuperUIDForUID(QStringLiteral("T1a1"), QStringLiteral("T1"), QString(), true));
    QVERIFY(!model->setSuperUIDForUID(QStringLiteral("X1"), QStringLiteral("X2"), QString(), true));
    QVERIFY(SyncRows::changeLog().isEmpty());
}

void TestTaskMoves::parentChangesReloadUnlessAskedNot_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::parentChangesReloadUnlessAskedNot()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);

    // An empty parent with a project puts the task at the top level of that project. The last
    // argument, true, suppresses the reload, so neither signal may fire.
    QVERIFY(model->setSuperUIDForUID(QString(), QStringLiteral("T1a"), QStringLiteral("P-B"), true));
    QCOMPARE(placeOf(QStringLiteral("T1a")), QStringLiteral("P-B/"));
    QVERIFY(reset.isEmpty() && layout.isEmpty());

    // Without a project T3 stays in P-A and only gets a new parent. This time the view reloads,
    // with one reset and one layout change.
    QVERIFY(model->setSuperUIDForUID(QStringLiteral("T2"), QStringLiteral("T3"), QString(), false));
    QCOMPARE(placeOf(QStringLiteral("T3")), QStringLiteral("P-A/T2"));
    QCOMPARE(reset.size(), 1);
    QCOMPARE(layout.size(), 1);

    // Changing only the project reloads with a reset but no layout change, so the layout count
    // stays at 1.
    QVERIFY(model->setProjectUIDForUID(QStringLiteral("T3"), QStringLiteral("P-B"), false));
    QCOMPARE(reset.size(), 2);
    QCOMPARE(layout.size(), 1);
    QVERIFY(!model->setProjectUIDForUID(QStringLiteral("NO-SUCH-TASK"), QStringLiteral("P-B"), true));
    QCOMPARE(reset.size(), 2);
    // There is one entry for each call that wrote something. T1a1 is missing although T1a went to
    // P-B: setSuperUIDForUID writes the given task only and doesn't take its subtasks along.
    QCOMPARE(SyncRows::changeLog(), QStringList({"UPDATE aiitems T1a", "UPDATE aiitems T3", "UPDATE aiitems T3"}));
}

void TestTaskMoves::convertingMakesAProjectOfTheBranch_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::convertingMakesAProjectOfTheBranch()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    QSqlDatabase db = TestDatabase::master();
    // T1 gets a value in each column that the conversion copies, so that a forgotten one shows.
    // The apostrophe in the comment would break a statement that pasted the text in unescaped.
    QVERIFY(exec(db, QStringLiteral("update aiitems set comment=?, priority=4, protectionlevel=2, flagged=1, task_type=1, "
                                    "start_dt=? where uid='T1'"),
                 {QStringLiteral("Don't drop it"), QStringLiteral("2024-02-01 08:00:00 +0000")}));
    const auto model = viewOfA();
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);

    const QString project = model->convertUIDToProject(QStringLiteral("T1"));

    QVERIFY(!project.isEmpty());
    const QString projects = QStringLiteral("aiprojects");
    // The task's title becomes the project's name. Priority and protection level arrive in columns
    // with other names, task_priority and task_protectionlevel.
    QCOMPARE(stored(projects, project, QStringLiteral("name")), QStringLiteral("Task T1"));
    QCOMPARE(stored(projects, project, QStringLiteral("comment")), QStringLiteral("Don't drop it"));
    QCOMPARE(stored(projects, project, QStringLiteral("task_priority")), QStringLiteral("4"));
    QCOMPARE(stored(projects, project, QStringLiteral("task_protectionlevel")), QStringLiteral("2"));
    QCOMPARE(stored(projects, project, QStringLiteral("flagged")), QStringLiteral("1"));
    QCOMPARE(stored(projects, project, QStringLiteral("task_type")), QStringLiteral("1"));
    QCOMPARE(stored(projects, project, QStringLiteral("start_dt")), QStringLiteral("2024-02-01 08:00:00 +0000"));
    // The new project stands at the top level, not below P-A, where T1 was.
    QCOMPARE(stored(projects, project, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    // The direct subtasks lose T1 as parent, since the project takes its place; T1a1, one level
    // deeper, keeps T1a.
    QCOMPARE(placeOf(QStringLiteral("T1a")), project + QLatin1Char('/'));
    QCOMPARE(placeOf(QStringLiteral("T1b")), project + QLatin1Char('/'));
    QCOMPARE(placeOf(QStringLiteral("T1a1")), project + QStringLiteral("/T1a"));
    // The converted task is only marked as deleted; its row remains and can still be read.
    QCOMPARE(task(QStringLiteral("T1"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
    QCOMPARE(reset.size(), 1);
    // The project is written first and T1 is marked last, after its subtasks have moved out. The
    // three entries between are sorted before the comparison because their order isn't part of the
    // contract.
    QStringList log = SyncRows::changeLog();
    QCOMPARE(log.mid(0, 2), QStringList({"INSERT aiprojects " + project, "UPDATE aiprojects " + project}));
    QCOMPARE(log.last(), QStringLiteral("UPDATE aiitems T1"));
    log = log.mid(2, 3);
    log.sort();
    QCOMPARE(log, QStringList({"UPDATE aiitems T1a", "UPDATE aiitems T1a1", "UPDATE aiitems T1b"}));

    // A uid that names no task makes no project.
    QCOMPARE(model->convertUIDToProject(QStringLiteral("NO-SUCH-TASK")), QString());
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects where name=''")), 0);
}

// The conversion is broken at two points: at its first write, with the project table renamed away,
// and at the logging of its changes.
void TestTaskMoves::failedConversionLeavesTheTaskAlone_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("broken");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s: project insert", backend) << QString::fromLatin1(backend) << "projects";
        QTest::addRow("%s: change log", backend) << QString::fromLatin1(backend) << "log";
    }
}

void TestTaskMoves::failedConversionLeavesTheTaskAlone()
{
    QFETCH(QString, backend);
    QFETCH(QString, broken);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    // Counted before the table is renamed, since no query on aiprojects works until it is back.
    const int projects = countRows(QStringLiteral("select count(*) from aiprojects"));
    if (broken == QLatin1String("projects"))
        QVERIFY(execDirect(QStringLiteral("alter table aiprojects rename to aiprojects_away")));
    else
        QVERIFY(breakChangeLog());

    QCOMPARE(model->convertUIDToProject(QStringLiteral("T1")), QString());

    // The table has to return under its own name before the projects can be counted again.
    if (broken == QLatin1String("projects"))
        QVERIFY(execDirect(QStringLiteral("alter table aiprojects_away rename to aiprojects")));
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects")), projects);
    QCOMPARE(placeOf(QStringLiteral("T1")), QStringLiteral("P-A/"));
    QCOMPARE(placeOf(QStringLiteral("T1a")), QStringLiteral("P-A/T1"));
    QCOMPARE(placeOf(QStringLiteral("T1a1")), QStringLiteral("P-A/T1a"));
    // NULL, not '0': the flag was never written, or was rolled back with the rest.
    QCOMPARE(task(QStringLiteral("T1"), QStringLiteral("deleted_flag")), QStringLiteral("<null>"));
    // In the other case the test itself has broken the log, so its content is checked only here.
    if (broken == QLatin1String("projects"))
        QVERIFY(SyncRows::changeLog().isEmpty());
}

void TestTaskMoves::aMoveCommitsWholeOrNotAtAll_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskMoves::aMoveCommitsWholeOrNotAtAll()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    QSqlDatabase db = TestDatabase::master();
    // All three share position 0, so the drop has positions to assign and would touch the sorting
    // rows if it got that far.
    for (const char *uid : {"T1", "T2", "T3"})
        QVERIFY(insertSorting(db, QStringLiteral("P"), QStringLiteral("P-A"), QString::fromLatin1(uid), 0));
    const auto model = viewOfA(5);
    // Broken only after the fixture and the view are complete, so that the moves are the first to
    // run into it.
    QVERIFY(breakChangeLog());

    // The selection mixes a task of P-A with one of another project that has a subtask, so a
    // failure has to undo updates of tasks, of a subtask and of the manual order together.
    QVERIFY(!XAHelper::moveUIDListToIndex({QStringLiteral("T3"), QStringLiteral("B1")},
                                          model->indexForUID(QStringLiteral("T1"), QString()),
                                          ActionModel::DroppedOnNodeSegmentAbove, model.get()));
    QCOMPARE(XAHelper::moveUIDListToProject({QStringLiteral("B1")}, QStringLiteral("P-A"), model.get(), false),
             QStringList());

    QCOMPARE(placeOf(QStringLiteral("T3")), QStringLiteral("P-A/"));
    QCOMPARE(placeOf(QStringLiteral("B1")), QStringLiteral("P-B/"));
    QCOMPARE(placeOf(QStringLiteral("B1a")), QStringLiteral("P-B/B1"));
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitemsorting")), 3);
}

// There is no backend column, as the page count is taken on SQLite. The selection column picks the
// way in: two tasks through XAHelper, or one through the model.
void TestTaskMoves::aMoveInALongProjectReadsTheMovedRows_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a selection hung below a task") << true << "P-A/T1";
    QTest::newRow("a task put at the top level, as a drop in the Inbox writes it") << false << "P-A/";
}

// The writes find the moved rows by their uids, whatever the project holds:
// the pages they visit are those of the rows and their indexes.
void TestTaskMoves::aMoveInALongProjectReadsTheMovedRows()
{
    QFETCH(bool, selection);
    QFETCH(QString, expected);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(buildMoveFixture());
    QVERIFY(fillProjectA());
    const auto model = viewOfA();
    // Looked up before the counting starts, so that the search in the view isn't part of the
    // measurement.
    const QModelIndex target = model->indexForUID(QStringLiteral("T1"), QString());
    QVERIFY(target.isValid());

    const PageVisits pages(TestDatabase::master());
    QVERIFY(selection ? XAHelper::moveUIDListToIndex({QStringLiteral("T2"), QStringLiteral("T3")},
                                                     target.sibling(target.row(), 4),
                                                     ActionModel::DroppedOnNodeSegmentBelow, model.get())
                      : model->setSuperUIDForUID(QString(), QStringLiteral("T2"), QStringLiteral("P-A"), true));
    // Read right after the move, because the queries of placeOf below visit pages of their own.
    const int visited = pages.count();

    QCOMPARE(placeOf(QStringLiteral("T2")), expected);
    // The limit stays at 200 while the project holds over 5000 tasks, so a move whose cost grows
    // with the project doesn't fit. A negative count fails too, and the message shows the number
    // measured.
    QVERIFY2(visited >= 0 && visited <= MostPagesOfAMove, qPrintable(QString::number(visited)));
}

void TestTaskMoves::aBranchGoesToAProjectInOneCommit_data()
{
    TestDatabase::addBackendRows();
}

// A task dropped into another project takes its subtasks along (a repeating
// task its years of completed occurrences): in one commit, not one a task,
// each a flush of the file the drop waits for.
void TestTaskMoves::aBranchGoesToAProjectInOneCommit()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    // T1 isn't in the list. The call changes projects and leaves parents alone, so T1a and T1b end
    // up in P-B still naming T1 as parent.
    const QStringList branch{QStringLiteral("T1a"), QStringLiteral("T1a1"), QStringLiteral("T1b")};

    const SQLiteCommits commits(TestDatabase::master());
    QVERIFY(model->setProjectUIDForTasks(branch, QStringLiteral("P-B")));

    // Where commits can't be watched the count is skipped; the places and the log are still
    // checked.
    if (commits.isWatching())
        QCOMPARE(commits.commits(), 1);
    QCOMPARE(placeOf(QStringLiteral("T1a")), QStringLiteral("P-B/T1"));
    QCOMPARE(placeOf(QStringLiteral("T1a1")), QStringLiteral("P-B/T1a"));
    QCOMPARE(placeOf(QStringLiteral("T1b")), QStringLiteral("P-B/T1"));
    // The outer parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas into extra macro arguments.
    QCOMPARE(SyncRows::changeLog(), (QStringList{QStringLiteral("UPDATE aiitems T1a"), QStringLiteral("UPDATE aiitems T1a1"),
                                                 QStringLiteral("UPDATE aiitems T1b")}));
}

// A subtask another program moved since the list was read stays where it
// was put; the rest of the branch goes along all the same.
void TestTaskMoves::aBranchLeavesASubtaskMovedElsewhere()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(buildMoveFixture());
    const auto model = viewOfA();
    // Written straight to the database after the view was built, so the model still holds T1a1 as
    // a task of P-A.
    QVERIFY(exec(TestDatabase::master(), QStringLiteral("update aiitems set aiprojects_uid='P-RW' where uid='T1a1'")));

    QVERIFY(model->setProjectUIDForTasks({QStringLiteral("T1a"), QStringLiteral("T1a1"), QStringLiteral("T1b")},
                                         QStringLiteral("P-B")));

    QCOMPARE(placeOf(QStringLiteral("T1a")), QStringLiteral("P-B/T1"));
    // T1a1 keeps the project it was given in the meantime, and the call above still returns true
    // although it passed over one of its tasks.
    QCOMPARE(placeOf(QStringLiteral("T1a1")), QStringLiteral("P-RW/T1a"));
    QCOMPARE(placeOf(QStringLiteral("T1b")), QStringLiteral("P-B/T1"));
}

// The class is declared in a .cpp file, so the moc output has to be included here, after the
// declaration, or its meta-object would be undefined when linking.
QUORVANE_TEST_MAIN(TestTaskMoves)
#include "tst_taskmoves.moc"
