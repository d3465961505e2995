/*
 * Checks undo and redo against what the database tables hold, with the program's main scene loaded
 * and one controller shared by the tests. Some tests change tasks through the task view, which
 * leaves the undo records itself; the others bring the rows into the state after a change and hand
 * the controller a matching record with gotNewUndoObject(). Both then call undo() and redo() and
 * read the tables back through the helpers at the end of the class. The scene is built once before
 * the first test, while init() empties the history and sets up the rows again before each test and
 * each data row.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "mainwindowqmlintegrated.h"
#include "programstart.h"
#include "quorvanemain.h"
#include "startup.h"
#include "storedtask.h"
#include "syncrows.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "xaglobalshandler.h"
#include "xahelper.h"

#include <QApplication>
#include <QLineEdit>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

namespace {
// Runs one statement on the master database. The warning carries the SQL and the driver's error,
// since the QVERIFY around a call would otherwise only report that it was false.
bool exec(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    if (query.exec(sql))
        return true;
    qWarning() << "statement failed:" << sql << query.lastError().text();
    return false;
}

// Both are year-first texts, so comparing them as strings also compares them in time. A completion
// stored by a redo today is therefore greater than OldCompletion.
const QString OldCompletion = QStringLiteral("2024-01-02 03:04:05");
const QString Review = QStringLiteral("2030-05-06 09:00:00");
} // namespace

// A record's first value is what undo() stores and its second what redo() stores. Kind 9 differs:
// its first value lists the old parents, its second the tasks and its third the new parents.
// Adding a record does not write to the tables, so a test that builds one has to store the changed
// state itself.
class TestUndoRedo : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the database is open before the controller is made, and the scene's
    // context is filled before the QML that reads it is loaded.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        registerSceneTypes();
        setGlobalsHandler(&m_globals);
        m_controller = std::make_unique<Controller>();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_controller->setEngine(m_engine.get());
        // Connected before load(), because the engine can emit objectCreated while load() is still
        // running, and the controller would then miss its main window.
        connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_controller.get(),
                &Controller::mainQMLObjectCreated);
        ProgramStart::setMainSceneContext(m_engine->rootContext(), *m_controller, &m_globals, 1.0);
        m_engine->load(QUrl(mainQMLFileURL()));
        // value(0) gives a null pointer while the list is empty, so the wait can poll before the
        // root object exists. Later tests need the window shown, as they drop onto laid-out nodes.
        QTRY_VERIFY(m_engine->rootObjects().value(0)
                    && m_engine->rootObjects().constFirst()->property("visible").toBool());
        // Wide enough for the three tasks side by side in a work breakdown.
        m_engine->rootObjects().constFirst()->setProperty("width", 1600);
        m_engine->rootObjects().constFirst()->setProperty("height", 900);
        // The second project stays for the whole run: init() empties the tasks but not aiprojects.
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('P-B', 'B', 'P')")));
    }

    void cleanupTestCase()
    {
        // Done while the engine and the controller still exist; the members are destroyed only
        // after this.
        ProgramStart::releaseTaskViewNodes(m_controller.get());
        setMainWindowRootObject(nullptr);
    }

    // Leaves two top-level tasks in the Inbox, U1 and U2, with no parent, no completion and no
    // deleted flag. Tests that need a third task insert it themselves.
    void init()
    {
        // The history goes first: a record left from the test before would name rows that are
        // about to be deleted.
        m_controller->clearUndoHistory();
        QVERIFY(exec(QStringLiteral("delete from aiitems")));
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) values "
                                    "('U1', 'GLOBAL INBOX', 'First'), ('U2', 'GLOBAL INBOX', 'Second')")));
        QVERIFY(exec(QStringLiteral("delete from aiitemsorting")));
        // Emptied so that a test that counts log entries counts only its own.
        QVERIFY(exec(QStringLiteral("delete from aisynclog")));
    }

    // Select, complete, undo, redo, delete, restore over the real database.
    void scriptedRun()
    {
        AIActionMapWidget *taskView = m_controller->mapWidget();
        showList(QStringLiteral("GLOBAL INBOX"));
        // An invalid index would mean the list does not show U1, and the selection below would
        // then have nothing to act on.
        const QModelIndex row = taskView->model()->indexForUID(QStringLiteral("U1"), QString());
        QVERIFY(row.isValid());
        taskView->changeSelectionByIndex(QString(), QStringLiteral("U1"), 0);
        QCOMPARE(taskView->selectedItemUIDs(), QStringList{QStringLiteral("U1")});

        taskView->keysToggleCompletedPressed();
        const QString completion = storedTaskValue(QStringLiteral("U1"), QStringLiteral("completed_dt"));
        QVERIFY(!completion.isEmpty());
        m_controller->undo();
        // Qt treats a null and an empty QString as equal, so this accepts a completion that reads
        // back as either.
        QCOMPARE(storedTaskValue(QStringLiteral("U1"), QStringLiteral("completed_dt")), QString());
        m_controller->redo();
        QVERIFY(!storedTaskValue(QStringLiteral("U1"), QStringLiteral("completed_dt")).isEmpty());

        taskView->deleteItem(QStringLiteral("U2"));
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), QStringLiteral("deleted_flag")), QStringLiteral("1"));
        m_controller->undo();
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
        m_controller->redo();
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), QStringLiteral("deleted_flag")), QStringLiteral("1"));

        // A deleted task is restored from the list of deleted tasks, so the view has to show that
        // list first.
        showList(QStringLiteral("GLOBAL DELETED"));
        taskView->undeleteItem(QStringLiteral("U2"));
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
        // The completion, the deletion and the restore. An undo and its redo move a record to the
        // other stack and back, so they add none: 1, 0, 1 for the completion, then 2, 1, 2 for the
        // deletion, then 3.
        QCOMPARE(m_controller->undoStackSize(), 3);
        QCOMPARE(m_controller->redoStackSize(), 0);

        // Every change went to the change log for the sync partners.
        QStringList logged = SyncRows::changeLog();
        // The number of entries per change is not fixed here, so the set of changed rows is
        // compared first and the number only from below.
        logged.removeDuplicates();
        logged.sort();
        QCOMPARE(logged, (QStringList{"UPDATE aiitems U1", "UPDATE aiitems U2"}));
        // At least one entry for each of the seven writes: complete, undo, redo, delete, undo,
        // redo, restore.
        QVERIFY(SyncRows::changeLog().size() >= 7);
    }

    // Each row gives the statements that store the state after a change, the record of that
    // change, and the SQL expression that reads the result, with its expected value after an undo
    // and after a redo.
    void replayEachKind_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value1");
        QTest::addColumn<QVariant>("value2");
        // Invalid where two values say everything. A move to another project passes the old and
        // the new project here, and the row for several parents passes the new parent of each
        // task.
        QTest::addColumn<QVariant>("value3");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("afterUndo");
        QTest::addColumn<QString>("afterRedo");

        const QString completed = QStringLiteral("coalesce(completed_dt, '')");
        const QString deleted = QStringLiteral("coalesce(deleted_flag, 0)");
        // The time a redo stores cannot be written down in advance, so "now" is a marker:
        // replayEachKind() then only asks for a time later than OldCompletion.
        QTest::newRow("completion") << QStringList{"update aiitems set completed_dt='" + OldCompletion + "' where uid='U1'"}
                                    << 5 << "U1" << "completed_dt" << QVariant(QString())
                                    << QVariant(QDateTime::currentDateTime()) << QVariant() << completed << ""
                                    << "now";
        // Undoing a reopening brings the old completion time back.
        QTest::newRow("reopening") << QStringList() << 5 << "U1" << "completed_dt" << QVariant(OldCompletion)
                                   << QVariant(QString()) << QVariant() << completed << OldCompletion << "";
        // The check goes through coalesce, so a flag that is null counts as 0, the same as one
        // stored as 0.
        QTest::newRow("deletion") << QStringList{"update aiitems set deleted_flag=1 where uid='U1'"} << 3 << "U1"
                                  << "deleted_flag" << QVariant("0") << QVariant("1") << QVariant() << deleted << "0"
                                  << "1";
        // No setup is needed: init() already leaves U1 undeleted, which is the state after a
        // restore. The empty second value has to read back as 0 after the redo.
        QTest::newRow("restore") << QStringList() << 3 << "U1" << "deleted_flag" << QVariant("1") << QVariant(QString())
                                 << QVariant() << deleted << "1" << "0";
        // The review date is part of the check so that a replay of the duration that also touched
        // it would show. It has no coalesce: if it became null, the whole concatenation would be
        // null and match neither "30 ..." nor "45 ...".
        QTest::newRow("duration") << QStringList{"update aiitems set duration=45, review_dt='" + Review + "' where uid='U1'"}
                                  << 7 << "U1" << "duration" << QVariant("30") << QVariant("45") << QVariant()
                                  << "coalesce(duration, '') || ' ' || review_dt" << "30 " + Review
                                  << "45 " + Review;
        QTest::newRow("review date") << QStringList{"update aiitems set review_dt='" + Review + "' where uid='U1'"} << 7
                                     << "U1" << "review_dt" << QVariant(QString()) << QVariant(Review) << QVariant()
                                     << "coalesce(review_dt, '')" << "" << Review;
        // The parent is compared through coalesce, so a task put back to the top level passes with
        // a null or an empty super_uid.
        QTest::newRow("new parent") << QStringList{"update aiitems set super_uid='U1' where uid='U2'"} << 8 << "U2"
                                    << "super_uid" << QVariant(QString()) << QVariant("U1") << QVariant()
                                    << "coalesce(super_uid, '')" << "" << "U1";
        // A move across projects takes the task and its subtasks back.
        QTest::newRow("new parent in another project")
            << QStringList{"insert into aiitems (uid, aiprojects_uid, name, super_uid) values ('U3', 'P-B', 'Third', 'U2')",
                           "update aiitems set aiprojects_uid='P-B', super_uid='U4' where uid='U2'",
                           "insert into aiitems (uid, aiprojects_uid, name) values ('U4', 'P-B', 'Fourth')"}
            << 8 << "U2" << "super_uid" << QVariant(QString()) << QVariant("U4")
            << QVariant(QStringList{"GLOBAL INBOX", "P-B"})
            << "coalesce(super_uid, '') || ' ' || aiprojects_uid || ' ' || (select aiprojects_uid from aiitems "
               "where uid='U3')"
            << " GLOBAL INBOX GLOBAL INBOX" << "U4 P-B P-B";
        // The lists run in parallel: U1 had no parent and U2 was below U1, and both went below U3.
        // The check joins U1's parent, a space and U2's parent, which gives " U1" after the undo
        // and "U3 U3" after the redo. The record's uid is empty, as it covers two tasks.
        QTest::newRow("several parents")
            << QStringList{"insert into aiitems (uid, aiprojects_uid, name) values ('U3', 'GLOBAL INBOX', 'Third')",
                           "update aiitems set super_uid='U3' where uid in ('U1', 'U2')"}
            << 9 << "" << "super_uid" << QVariant(QStringList{"", "U1"}) << QVariant(QStringList{"U1", "U2"})
            << QVariant(QStringList{"U3", "U3"})
            << "coalesce(super_uid, '') || ' ' || (select coalesce(super_uid, '') from aiitems where uid='U2')"
            << " U1" << "U3 U3";
    }

    // Takes one record through undo and redo, and checks that it moves between the two stacks
    // instead of being copied or lost.
    void replayEachKind()
    {
        QFETCH(QStringList, setup);
        QFETCH(int, kind);
        QFETCH(QString, uid);
        QFETCH(QString, field);
        QFETCH(QVariant, value1);
        QFETCH(QVariant, value2);
        QFETCH(QVariant, value3);
        QFETCH(QString, check);
        QFETCH(QString, afterUndo);
        QFETCH(QString, afterRedo);

        for (const QString &statement : setup)
            QVERIFY(exec(statement));
        m_controller->gotNewUndoObject(new UndoRedoObject(kind, uid, field, value1, value2, this, value3));
        // A record for several tasks has no uid of its own; its check expression is then read from
        // U1's row and fetches U2 by a subquery.
        const QString checked = uid.isEmpty() ? QStringLiteral("U1") : uid;

        m_controller->undo();
        QCOMPARE(storedTaskValue(checked, check), afterUndo);
        QCOMPARE(m_controller->redoStackSize(), 1);
        m_controller->redo();
        // A text comparison is enough here, as both times start with the year.
        if (afterRedo == QLatin1String("now"))
            QVERIFY(storedTaskValue(checked, check) > OldCompletion);
        else
            QCOMPARE(storedTaskValue(checked, check), afterRedo);
        QCOMPARE(m_controller->undoStackSize(), 1);
    }

    // Tasks dropped on another project go back with their subtasks, each to
    // the project it came from.
    void severalParentsAcrossProjects()
    {
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) values ('U3', 'P-B', 'Third')")));
        // U5 hangs below U2, so the replay can be checked on a subtask that the record does not
        // name.
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, super_uid) values "
                                    "('U5', 'P-B', 'Fifth', 'U2')")));
        QVERIFY(exec(QStringLiteral("update aiitems set aiprojects_uid='P-B' where uid in ('U1', 'U2')")));
        QVERIFY(exec(QStringLiteral("update aiitems set super_uid='U3' where uid in ('U1', 'U2')")));
        // For this drop the uid argument holds the project the tasks were dropped in, not a task.
        // The old parents are two empty strings, as both tasks were at the top level.
        auto *record = new UndoRedoObject(9, QStringLiteral("P-B"), QStringLiteral("super_uid"),
                                          QStringList{QString(), QString()}, QStringList{"U1", "U2"}, this,
                                          QStringList{"U3", "U3"});
        // U1 came from the Inbox; U2 was in P-B already.
        record->setProperty("oldProjects", QStringList{"GLOBAL INBOX", "P-B"});
        m_controller->gotNewUndoObject(record);
        // One text from three rows: U1's parent and project, U2's parent and project, then U5's
        // project.
        const QString state = QStringLiteral(
            "coalesce(super_uid, '') || ' ' || aiprojects_uid || ' ' || (select coalesce(super_uid, '') || ' ' || "
            "aiprojects_uid from aiitems where uid='U2') || ' ' || (select aiprojects_uid from aiitems where uid='U5')");

        m_controller->undo();
        // An empty parent leaves only its separator, hence the space at the start for U1 and the
        // two spaces before U2's P-B.
        QCOMPARE(storedTaskValue(QStringLiteral("U1"), state), QStringLiteral(" GLOBAL INBOX  P-B P-B"));
        m_controller->redo();
        QCOMPARE(storedTaskValue(QStringLiteral("U1"), state), QStringLiteral("U3 P-B U3 P-B P-B"));
    }

    // A drag to another place of a manually sorted list is taken back and
    // made again whole: the list's order and the parent the drop gave.
    void reorderIsUndone_data()
    {
        QTest::addColumn<QString>("newParent");
        QTest::newRow("same level") << "";
        QTest::newRow("below another task") << "U1";
    }
    void reorderIsUndone()
    {
        // Empty for a move within the same level, otherwise the task that U2 was dropped below.
        QFETCH(QString, newParent);
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) values "
                                    "('U3', 'GLOBAL INBOX', 'Third')")));
        showList(QStringLiteral("GLOBAL INBOX"), ManualOrder);
        ActionModel *model = m_controller->dock()->actionModel();
        const ActionModel::ManualOrderScope inbox = model->manualOrderScopeForProject(QStringLiteral("GLOBAL INBOX"));
        // The old order is saved first, only to be read back in the form the record needs. The
        // table is then emptied and the new order saved, which leaves the database as after the
        // drop.
        QVERIFY(model->saveManualSortOrderRows(inbox, QString(), {{"U3", 0}, {"U1", 1}, {"U2", 2}}));
        const QVariantList before = model->manualOrderRows(inbox);
        QVERIFY(exec(QStringLiteral("delete from aiitemsorting")));
        QVERIFY(model->saveManualSortOrderRows(inbox, QString(), {{"U2", 0}, {"U3", 1}, {"U1", 2}}));
        // With an empty newParent this stores an empty super_uid, so U2 stays at the top level.
        QVERIFY(exec(QStringLiteral("update aiitems set super_uid='%1' where uid='U2'").arg(newParent)));
        // The list shows the task where the drop put it, as after a drop.
        model->reloadItems();
        // The two values are the whole lists of order rows before and after, and the third names
        // the list they belong to by the four parts of its scope.
        auto *record = new UndoRedoObject(UndoRedoObject::KindManualOrder, QStringLiteral("U2"),
                                          QStringLiteral("sorting"), before, model->manualOrderRows(inbox), this,
                                          QStringList{inbox.aitype, inbox.aitypeUID, inbox.aiFrom, inbox.aiTill});
        // Old parent first, then the new one. The property is left out when the drop kept the
        // parent, so both forms of the record are replayed.
        if (!newParent.isEmpty())
            record->setProperty("parents", QStringList{QString(), newParent});
        m_controller->gotNewUndoObject(record);
        const QString parent = QStringLiteral("coalesce(super_uid, '')");

        m_controller->undo();
        QCOMPARE(inboxOrder(), (QStringList{"U3", "U1", "U2"}));
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), parent), QString());
        m_controller->redo();
        // The whole list is compared, not just U2's place: a replay that moved only the dragged
        // row could leave the others in a wrong order.
        QCOMPARE(inboxOrder(), (QStringList{"U2", "U3", "U1"}));
        QCOMPARE(storedTaskValue(QStringLiteral("U2"), parent), newParent);
        // The peers learn of the order rows each replay took away and wrote.
        QCOMPARE(SyncRows::changeLog().filter(QStringLiteral("DELETE aiitemsorting")).size(), 6);
        // The undo and the redo each delete three rows and insert three, which makes 6 deletions
        // and 6 insertions. The two saves above inserted three rows each, which makes 12. The
        // direct SQL delete is not among the logged ones.
        QCOMPARE(SyncRows::changeLog().filter(QStringLiteral("INSERT aiitemsorting")).size(), 12);
    }

    // Every kind of drop that moves a task is one undo step: the drop, its
    // undo and its redo each leave what the table says stored, on three tasks
    // of the Inbox (U1, U2, U3, kept in that order by hand where the list is).
    void everyDropIsAnUndoStep_data()
    {
        // The enum travels as an int, which needs no metatype declaration, and is cast back in the
        // switch.
        QTest::addColumn<int>("drop");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("before");

        // The same format as dropState(). A list without a stored order ends in "order" with no
        // space after it, since each uid brings its own space.
        const QString inOrder = QStringLiteral("U3 in GLOBAL INBOX under - | order U1 U2 U3");
        const QString unordered = QStringLiteral("U3 in GLOBAL INBOX under - | order");
        QTest::newRow("list reorder") << int(ListReorder) << "U3 in GLOBAL INBOX under - | order U3 U1 U2"
                                      << inOrder;
        QTest::newRow("list reparent") << int(ListReparent) << "U3 in GLOBAL INBOX under U1 | order" << unordered;
        QTest::newRow("mind map reparent") << int(MapReparent) << "U3 in GLOBAL INBOX under U1 | order" << unordered;
        QTest::newRow("wbs reparent") << int(WBSReparent) << "U3 in GLOBAL INBOX under U1 | order" << unordered;
        QTest::newRow("onto a library row") << int(LibraryRow) << "U3 in P-B under - | order" << unordered;
        QTest::newRow("onto a library grid row") << int(LibraryGrid) << "U3 in P-B under - | order" << unordered;
    }

    // Makes one drop through the same calls for each row of the table, then compares the full
    // state after the drop, the undo and the redo.
    void everyDropIsAnUndoStep()
    {
        QFETCH(int, drop);
        QFETCH(QString, dropped);
        QFETCH(QString, before);

        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) values "
                                    "('U3', 'GLOBAL INBOX', 'Third')")));
        AIActionMapWidget *taskView = m_controller->mapWidget();
        // Only the reorder needs a stored order. The other drops run on a list sorted by date,
        // where the order part of the state has to stay empty.
        const bool manual = drop == ListReorder;
        showList(QStringLiteral("GLOBAL INBOX"), manual ? ManualOrder : ByDate);
        if (manual) {
            ActionModel *model = m_controller->dock()->actionModel();
            QVERIFY(model->saveManualSortOrderRows(model->manualOrderScopeForProject(QStringLiteral("GLOBAL INBOX")),
                                                   QString(), {{"U1", 0}, {"U2", 1}, {"U3", 2}}));
        }
        // Drops on a library row or grid row start from the plain list too; only the two node
        // drops need another style.
        const AIActionMapWidget::XA_MapStyles style = drop == MapReparent ? AIActionMapWidget::XA_MapStyleMindMap
                                                      : drop == WBSReparent ? AIActionMapWidget::XA_MapStyleWBS
                                                                            : AIActionMapWidget::XA_MapStyleList;
        taskView->setMapStyle(style);
        taskView->reload(false);
        // The nodes are made after reload() returns, so the drop has to wait for both the dragged
        // one and its target.
        QTRY_VERIFY(taskView->nodeForUID(QStringLiteral("U1")) && taskView->nodeForUID(QStringLiteral("U3")));
        // Confirms the starting point, so that a later match with "before" shows that the undo
        // restored it.
        QCOMPARE(dropState(), before);

        // Fetched after the wait, so they are nodes of the style just set.
        QQuickItem *dragged = taskView->nodeForUID(QStringLiteral("U3"));
        QQuickItem *target = taskView->nodeForUID(QStringLiteral("U1"));
        // Five pixels inside the target's left edge, so the point is on the node and not on its
        // border.
        const int targetX = int(target->x()) + 5;
        switch (Drop(drop)) {
        case ListReorder: // the upper quarter of the first row: right before it
            taskView->dropItemOnMap(targetX, int(target->y()) + 1, nullptr, QStringLiteral("U3"),
                                    QStringLiteral("GLOBAL INBOX"));
            break;
        case ListReparent: // the lower half of a row sorted by date: below it
            taskView->dropItemOnMap(targetX, int(target->y() + target->height()) - 2, nullptr,
                                    QStringLiteral("U3"), QStringLiteral("GLOBAL INBOX"));
            break;
        case MapReparent:
        case WBSReparent: // released over the other node
            // The position is relative to the dragged node, so its own place is subtracted. With
            // the target at x 100 and the dragged node at x 300, targetX is 105 and the offset is
            // -195, which lands at 105 again.
            taskView->dropNodeAt(dragged, targetX - int(dragged->x()), int(target->y() - dragged->y()) + 5);
            break;
        case LibraryRow: // as the library row's drop area hands it on
            // There is no point on the map for a drop on the library, hence -1 for both
            // coordinates.
            taskView->dropItemOnMap(-1, -1, nullptr, QStringLiteral("U3"), QStringLiteral("P-B"), 1);
            break;
        case LibraryGrid:
            taskView->moveAIItemToAIProject(QStringLiteral("U3"), QStringLiteral("P-B"), QStringLiteral("GLOBAL INBOX"));
            break;
        }
        // Tried repeatedly, as the drop may be stored only once the event loop has run.
        QTRY_COMPARE(dropState(), dropped);
        // A drop can change the parent, the project or the order, yet one undo has to take back
        // all of it.
        QCOMPARE(m_controller->undoStackSize(), 1);

        m_controller->undo();
        QCOMPARE(dropState(), before);
        // A second undo has nothing left to take back.
        m_controller->undo();
        QCOMPARE(dropState(), before);
        // A single redo is enough although undo() was called twice: the second call found an empty
        // stack and must not have added anything to redo.
        m_controller->redo();
        QCOMPARE(dropState(), dropped);
        QCOMPARE(m_controller->undoStackSize(), 1);
        QCOMPARE(m_controller->redoStackSize(), 0);
        // The controller and its view are shared, so the next test would otherwise start in the
        // mind map or the work breakdown.
        taskView->setMapStyle(AIActionMapWidget::XA_MapStyleList);
    }

    // Undoing the completion of an occurrence of a repeating task takes away
    // the task the completion stored for it; redo stores it completed again.
    void occurrenceCompletionIsUndone()
    {
        // Compared as text with the stored repeat_dt, so the format has to match to the character.
        const QString occurrence = QStringLiteral("2030-05-06 09:00:00 +0000");
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, repeat) values "
                                    "('R1', 'GLOBAL INBOX', 'Water the plants', 'd01')")));
        // The repeating task gets a context, so that the test can tell whether the link follows
        // the occurrence when it is made, taken away and stored again.
        QVERIFY(exec(QStringLiteral("insert into aicontexts (uid, subject) values ('C-HOME', 'Home')")));
        QVERIFY(exec(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values ('L1', 'R1', 'C-HOME')")));
        showList(QStringLiteral("GLOBAL INBOX"));
        ActionModel *model = m_controller->dock()->actionModel();
        const QString made = model->materialiseOccurrence(QStringLiteral("R1"), occurrence);
        QVERIFY(!made.isEmpty());
        // The completion is stored before the record is added, as the record only describes it.
        model->checkAndMarkAsCompleted(made);
        auto *record = new UndoRedoObject(UndoRedoObject::KindCompleted, made, QStringLiteral("completed_dt"),
                                          QString(), QDateTime::currentDateTime(), this);
        // Names the repeating task and the date, from which a redo can make the occurrence again
        // after the undo has deleted its row.
        record->setProperty(UndoRedoObject::MadeOccurrenceProperty, QStringList{QStringLiteral("R1"), occurrence});
        m_controller->gotNewUndoObject(record);
        QCOMPARE(occurrencesOf(QStringLiteral("R1")), QStringList{"completed " + occurrence});
        QCOMPARE(linksOf(made), QStringList{"C-HOME"});

        m_controller->undo();
        QCOMPARE(occurrencesOf(QStringLiteral("R1")), QStringList());
        QCOMPARE(linksOf(made), QStringList());
        // The undo must take away only the occurrence: the repeating task itself stays, and stays
        // open.
        QCOMPARE(storedTaskValue(QStringLiteral("R1"), QStringLiteral("coalesce(completed_dt, '')")), QString());
        QVERIFY(SyncRows::changeLog().contains("DELETE aiitems " + made));

        m_controller->redo();
        QCOMPARE(occurrencesOf(QStringLiteral("R1")), QStringList{"completed " + occurrence});
        // Looked up by the same uid as before the undo, so the redo has to bring the occurrence
        // back under its old uid.
        QCOMPARE(linksOf(made), QStringList{"C-HOME"});
        m_controller->undo();
        QCOMPARE(occurrencesOf(QStringLiteral("R1")), QStringList());
        // init() does not empty these two tables, so the link and the context would stay for the
        // tests that follow.
        QVERIFY(exec(QStringLiteral("delete from aiitemcontext")));
        QVERIFY(exec(QStringLiteral("delete from aicontexts")));
    }

    // A new change makes the undone ones obsolete: the redo stack is emptied, and a redo after
    // that does nothing.
    void newRecordClearsRedo()
    {
        m_controller->gotNewUndoObject(deletion(QStringLiteral("U1")));
        m_controller->undo();
        QCOMPARE(m_controller->redoStackSize(), 1);
        m_controller->gotNewUndoObject(deletion(QStringLiteral("U2")));
        QCOMPARE(m_controller->redoStackSize(), 0);
        // The older restore must not be replayed over the newer state.
        m_controller->redo();
        // The undo set the flag to 1. A replayed redo would have cleared it, so 1 shows that the
        // old record is gone.
        QCOMPARE(storedTaskValue(QStringLiteral("U1"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("1"));
    }

    // The records form a chain, 0 to 1, 1 to 2 and so on up to 9 to 10. The first undo has to
    // store 9 and the last one 0; any other order would show a wrong number on the way.
    void tenChangesAreUndoneNewestFirst()
    {
        for (int i = 1; i <= 10; ++i)
            m_controller->gotNewUndoObject(new UndoRedoObject(7, QStringLiteral("U1"), QStringLiteral("duration"),
                                                              QString::number(i - 1), QString::number(i), this));
        for (int i = 10; i >= 1; --i) {
            m_controller->undo();
            QCOMPARE(storedTaskValue(QStringLiteral("U1"), QStringLiteral("duration")), QString::number(i - 1));
        }
        // All ten are still there to redo, so the history holds at least ten steps.
        QCOMPARE(m_controller->redoStackSize(), 10);
    }

    // Both calls on empty stacks have to leave the stacks and the change log empty, so nothing is
    // sent to the sync partners.
    void emptyUndoChangesNothing()
    {
        m_controller->undo();
        m_controller->redo();
        QCOMPARE(m_controller->undoStackSize(), 0);
        QCOMPARE(m_controller->redoStackSize(), 0);
        QVERIFY(SyncRows::changeLog().isEmpty());
    }

    // While a line edit has the focus, undo and redo act on its text and leave the task history
    // alone.
    void focusedLineEditTakesTheCommands()
    {
        m_controller->gotNewUndoObject(deletion(QStringLiteral("U1")));
        QLineEdit editor;
        editor.show();
        // The main window may hold the activation: hand it over directly.
        QApplication::setActiveWindow(&editor);
        editor.setFocus();
        // Focus arrives through the event loop. Without the wait the commands could still go to
        // the task history.
        QTRY_VERIFY(editor.hasFocus());
        QTest::keyClicks(&editor, QStringLiteral("abc"));
        m_controller->undo();
        QCOMPARE(editor.text(), QString());
        m_controller->redo();
        QCOMPARE(editor.text(), QStringLiteral("abc"));
        // The record is still waiting to be undone, as the editor took both commands.
        QCOMPARE(m_controller->undoStackSize(), 1);
        QCOMPARE(storedTaskValue(QStringLiteral("U1"), QStringLiteral("coalesce(deleted_flag, 0)")), QStringLiteral("0"));
    }

private:
    // Sort orders as showList() hands them to the dock; -1 there keeps the one the view has.
    static constexpr int ManualOrder = 5;
    static constexpr int ByDate = 4;
    // The ways to drop a task that everyDropIsAnUndoStep() goes through; only ListReorder uses the
    // manual order.
    enum Drop { ListReorder, ListReparent, MapReparent, WBSReparent, LibraryRow, LibraryGrid };

    // Where U3 is stored and the Inbox's hand-made order.
    QString dropState() const
    {
        QString order;
        for (const QString &uid : inboxOrder())
            order += QLatin1Char(' ') + uid;
        // nullif turns an empty parent into null and coalesce turns null into "-", so both ways of
        // storing "no parent" read the same.
        return QStringLiteral("U3 in %1 under %2 | order%3")
            .arg(storedTaskValue(QStringLiteral("U3"), QStringLiteral("aiprojects_uid")),
                 storedTaskValue(QStringLiteral("U3"), QStringLiteral("coalesce(nullif(super_uid, ''), '-')")), order);
    }

    // The dock shows the list as a library selection does, authorised up to
    // protection level 3.
    // Next Steps shows the filter bar's day, today unless the user picked another.
    void showList(const QString &uid, int sortOrder = -1)
    {
        AIActionDockWidget *dock = m_controller->dock();
        dock->setAuthenticationLevel(3, true);
        // Kept to recognise the change: the dock is done only when it has another model than this
        // one.
        const ActionModel *before = dock->actionModel();
        dock->reloadItemsBySelection(uid, true, 0, 0,
                                     sortOrder < 0 ? m_controller->mapWidget()->itemSortOrder() : sortOrder, QString());
        // The rows are made after the model: the drops need them.
        QTRY_VERIFY(dock->actionModel() != before && !m_controller->mapWidget()->nodeList().isEmpty());
    }

    // The Inbox's uids by their stored place. Empty when no order is stored, and also when the
    // query fails.
    QStringList inboxOrder() const
    {
        QSqlQuery query(TestDatabase::master());
        QStringList uids;
        if (query.exec(QStringLiteral("select itemuid from aiitemsorting where aitype='P' and "
                                      "aiprojects_uid='GLOBAL INBOX' order by sorting"))) {
            while (query.next())
                uids << query.value(0).toString();
        }
        return uids;
    }

    // "completed" or "open" and the date of each stored occurrence of the repeating task.
    QStringList occurrencesOf(const QString &repeating) const
    {
        // Looks for rows that name the task as the one they repeat, so the repeating task's own
        // row is not in the result.
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select completed_dt, repeat_dt from aiitems where repeat_super_uid=?"));
        query.addBindValue(repeating);
        QStringList states;
        if (query.exec()) {
            while (query.next())
                states << (query.value(0).toString().isEmpty() ? QStringLiteral("open ") : QStringLiteral("completed "))
                              + query.value(1).toString();
        }
        return states;
    }

    // The contexts linked to a task, in no set order; the test has one link at most, so it can
    // compare the list directly.
    QStringList linksOf(const QString &uid) const
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select contextuid from aiitemcontext where itemuid=?"));
        query.addBindValue(uid);
        QStringList contexts;
        if (query.exec()) {
            while (query.next())
                contexts << query.value(0).toString();
        }
        return contexts;
    }

    // A record whose undo sets the deleted flag to 1 and whose redo clears it. Only the record is
    // made: the task's row keeps its flag until a replay.
    UndoRedoObject *deletion(const QString &uid)
    {
        return new UndoRedoObject(3, uid, QStringLiteral("deleted_flag"), QStringLiteral("1"), QString(), this);
    }

    // Members are destroyed in reverse order: the engine goes first, then the controller, and last
    // the globals that the scene's context was given a pointer to.
    XAGlobalsHandler m_globals;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

QUORVANE_TEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
