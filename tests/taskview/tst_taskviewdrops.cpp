/*
 * Exercises every way a dragged task can land: on a row, on a map node, on the background, on a
 * library row, on a filter bar, or as a multi-selection. A test shows a list, calls the
 * controller's drop method with coordinates or uids, then compares the stored parent, project and
 * manual order with what it expects. Two spies on the controller gather the undo records and the
 * projects whose counts changed. Some moves run after a delay, so tests of those either retry
 * until a record arrives or wait before asserting that nothing happened.
 */
#include "sqlitecommits.h"
#include "taskviewdrops.h"
#include "testenvironment.h"
#include "userbounds.h"

#include <QDropEvent>
#include <QMimeData>
#include <QtTest>
#include <algorithm>

using namespace TaskViewActions;
using namespace TaskViewDrops;

namespace {
// The segment values that getDropSegmentForNode() is expected to return; the drop tests further
// down show what each one does to parent and order.
constexpr int None = -1;
constexpr int OnTop = 0;
constexpr int Above = 1;
constexpr int Below = 2;

auto countSignal()
{
    // The signal is overloaded, so the two-string version has to be picked explicitly before a spy
    // can take its address.
    return QOverload<QString, QString>::of(&AIActionMapWidget::itemCountInListChanged);
}
} // namespace

class TestTaskViewDrops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariants, so these pointer types must be
        // registered before the tests can read them back with value().
        qRegisterMetaType<UndoRedoObject *>();
        qRegisterMetaType<QDropEvent *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
    }

    void init()
    {
        reset();
        m_scene = std::make_unique<TaskViewScene>();
        // The spies attach to the controller of this scene, so they are made after it and must be
        // replaced whenever the scene is.
        m_records = std::make_unique<QSignalSpy>(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        m_counts = std::make_unique<QSignalSpy>(&m_scene->controller, countSignal());
    }

    void cleanup()
    {
        // The spies go before the controller they watch. The warnings are checked last so that
        // those from destroying the scene are included.
        m_counts.reset();
        m_records.reset();
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // A row 30 high at y 100: quarter 7, half 15.
    void segmentTable_data()
    {
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("segment");

        // With quarter q = 7, offsets 0 to 6 are above, 7 to 20 on top, and 22 onwards below.
        // Offset 21 = 3q falls between two strict comparisons and has no segment. An offset of 90,
        // far past the row, still counts as below, while -1 gives none.
        const QList<QPair<int, int>> manual = {{-1, None}, {0, Above},  {6, Above}, {7, OnTop},  {20, OnTop},
                                               {21, None}, {22, Below}, {30, Below}, {90, Below}};
        for (const auto &row : manual)
            QTest::addRow("manual %d", row.first) << 5 << row.first << row.second;
        // Outside manual order there is no place above a row: 0 to 14 is on top, exactly 15 gives
        // no segment, and anything larger is below.
        const QList<QPair<int, int>> other = {{-1, None}, {0, OnTop},  {14, OnTop}, {15, None},
                                              {16, Below}, {29, Below}, {90, Below}};
        for (const auto &row : other)
            QTest::addRow("by date %d", row.first) << 4 << row.first << row.second;
    }

    void segmentTable()
    {
        QFETCH(int, sortOrder);
        QFETCH(int, offset);
        QFETCH(int, segment);

        showList(*m_scene, work(sortOrder));
        // A bare item is enough here, since its y and height are set directly and no view has to
        // lay it out.
        QQuickItem row;
        row.setY(100);
        row.setHeight(30);
        QCOMPARE(m_scene->controller.getDropSegmentForNode(&row, 10, 100 + offset), segment);
        // A null node gives no segment at any of the offsets, so callers may pass the result of a
        // failed hit test.
        QCOMPARE(m_scene->controller.getDropSegmentForNode(nullptr, 10, 100 + offset), None);
    }

    // The task itself and every task below it refuse it, in every style.
    void ownSubtreeRefused_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("target");

        const QList<QPair<const char *, int>> styles = {{"list", 2}, {"mind map", 0}, {"wbs", 1}};
        for (const auto &style : styles) {
            // Three styles times three targets give nine rows: the task itself, its child and its
            // grandchild, so the check has to climb more than one level.
            for (const char *target : {"W1", "W1a", "W1a1"})
                QTest::addRow("%s onto %s", style.first, target) << style.second << QString::fromLatin1(target);
        }
    }

    void ownSubtreeRefused()
    {
        QFETCH(int, style);
        QFETCH(QString, target);

        showList(*m_scene, work());
        m_scene->controller.setMapStyle(AIActionMapWidget::XA_MapStyles(style));
        m_scene->controller.reload(false);
        // Snapshot of every task's parent and project, taken after the view is set up, so that a
        // later difference can come only from the drop.
        const QStringList before = tree();
        QQuickItem *targetNode = node(*m_scene, target);
        QVERIFY(targetNode);
        // Two pixels above the target's lower edge. In a list row 30 high that is offset 28, the
        // part that would make the dragged task a subtask.
        const QPoint inTarget(int(targetNode->x()) + 5, int(targetNode->y()) + int(targetNode->height()) - 2);
        // The list is given a point and a uid, whereas the map styles are given the dragged node
        // and how far it moved, which is why the node's own position is subtracted in the other
        // branch.
        if (style == AIActionMapWidget::XA_MapStyleList) {
            m_scene->controller.dropItemOnMap(inTarget.x(), inTarget.y(), nullptr, QStringLiteral("W1"),
                                              QStringLiteral("P-WORK"));
        } else {
            QQuickItem *dragged = node(*m_scene, QStringLiteral("W1"));
            m_scene->controller.dropNodeAt(dragged, inTarget.x() - int(dragged->x()),
                                           inTarget.y() - int(dragged->y()));
        }
        // A move could still be pending when the call returns. The wait gives it time to run, so
        // an unchanged tree means refused and not merely late.
        QTest::qWait(150);
        QCOMPARE(tree(), before);
        QCOMPARE(m_records->size(), 0);
        // A refused drop must not leave anything to synchronise either, not even a rewrite of the
        // same values.
        QVERIFY(SyncRows::changeLog().isEmpty());
    }

    void mapNodeDropMakesASubtask()
    {
        showList(*m_scene, work());
        m_scene->controller.setMapStyle(AIActionMapWidget::XA_MapStyleWBS);
        m_scene->controller.reload(false);
        QQuickItem *dragged = node(*m_scene, QStringLiteral("W3"));
        QQuickItem *target = node(*m_scene, QStringLiteral("W2"));
        QVERIFY(dragged && target);
        // The distance from the dragged node to a point 5 px inside the target's top left corner.
        // Unlike in a list, where the height within the row decides, landing near the top of a map
        // node still makes a subtask.
        m_scene->controller.dropNodeAt(dragged, int(target->x() - dragged->x()) + 5,
                                       int(target->y() - dragged->y()) + 5);
        QCOMPARE(stored(QStringLiteral("W3"), "super_uid"), QStringLiteral("W2"));
    }

    // A node dropped on a node of another project moves there with its
    // subtasks, and the library counts both projects again.
    void mapNodeDropAcrossProjectsCountsBothProjects()
    {
        // O1 belongs to another project. Linking it to the context puts it in the same list as W2,
        // so both nodes are on one map.
        QVERIFY(TaskFixture::linkContext(TestDatabase::master(), QStringLiteral("O1"), QStringLiteral("C-HOME")));
        showList(*m_scene, home());
        m_scene->controller.setMapStyle(AIActionMapWidget::XA_MapStyleMindMap);
        m_scene->controller.reload(false);
        QQuickItem *dragged = node(*m_scene, QStringLiteral("O1"));
        QQuickItem *target = node(*m_scene, QStringLiteral("W2"));
        QVERIFY(dragged && target);
        m_scene->controller.dropNodeAt(dragged, int(target->x() - dragged->x()) + 5,
                                       int(target->y() - dragged->y()) + 5);
        // Entries of tree() read "uid parent project", so O1 is now below W2 and has taken over
        // its project.
        QVERIFY(tree().contains("O1 W2 P-WORK"));
        // O1 left P-OTHER and joined P-WORK, so both numbers are out of date.
        QCOMPARE(countedProjects(*m_counts), (QStringList{"P-OTHER", "P-WORK"}));
    }

    // Where a drop on W1 puts W3, and the manual order written for it.
    void dropOnRowWritesParentAndOrder_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("order");

        // Offset 2 lies in the top quarter and puts W3 before W1. Offset 15 is in the middle and
        // puts it right after W1 at the same level. Offset 28 makes it a child of W1, ahead of the
        // existing child W1a.
        QTest::newRow("above") << 2 << "" << QStringList{"W3", "W1", "W2"};
        QTest::newRow("on top") << 15 << "" << QStringList{"W1", "W3", "W2"};
        QTest::newRow("below") << 28 << "W1" << QStringList{"W3", "W1a"};
        // No segment at exactly top + 3q: a sibling, placed last.
        QTest::newRow("no segment") << 21 << "" << QStringList{"W1", "W2", "W3"};
    }

    void dropOnRowWritesParentAndOrder()
    {
        QFETCH(int, offset);
        QFETCH(QString, parent);
        QFETCH(QStringList, order);

        showList(*m_scene, work());
        QQuickItem *target = node(*m_scene, QStringLiteral("W1"));
        QVERIFY(target);
        // The offsets in the table assume rows 30 high. If the delegate's height changes, this
        // fails first instead of the order checks giving confusing results.
        QCOMPARE(int(target->height()), 30);
        // The dragged task was picked before its drag.
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("W3"), 0);
        // The x is well inside the row and only y varies, so the segment alone decides between
        // sibling and subtask.
        m_scene->controller.dropItemOnMap(int(target->x()) + 10, int(target->y()) + offset, nullptr,
                                          QStringLiteral("W3"), QStringLiteral("P-WORK"));

        QCOMPARE(stored(QStringLiteral("W3"), "super_uid"), parent);
        // The order is read among the children of the new parent, so for "below" it lists W3 and
        // W1a and leaves out the top level.
        QCOMPARE(manualOrder(QStringLiteral("P"), QStringLiteral("P-WORK"), parent), order);
        // One record takes back the place in the order and the new parent.
        QCOMPARE(m_records->size(), 1);
        const auto *record = m_records->at(0).at(0).value<UndoRedoObject *>();
        // Although the parent may change too, the record is of the manual order kind and carries
        // the parents as an extra property.
        QCOMPARE(record->kind(), UndoRedoObject::KindManualOrder);
        QCOMPARE(record->value3().toStringList(), (QStringList{"P", "P-WORK", "", ""}));
        // The pair is old parent, new parent: for "below" it is an empty string and W1. Where the
        // parent stays the same the property reads as an empty list.
        QCOMPARE(record->property("parents").toStringList(),
                 parent.isEmpty() ? QStringList() : (QStringList{QString(), parent}));
        // The record holds the rows the drop wrote, the dragged task's among them, in the new order.
        const QStringList written = orderTasks(record->value2());
        QVERIFY(written.contains(QStringLiteral("W3")));
        // The drop may write fewer rows than the list holds. The expected order is therefore
        // reduced to the tasks that were written, so the comparison checks their sequence without
        // fixing how many there are. For example, if W3 and W2 alone were written, W1, W3, W2
        // shrinks to W3, W2.
        QStringList writtenInOrder = order;
        writtenInOrder.erase(std::remove_if(writtenInOrder.begin(), writtenInOrder.end(),
                                            [&](const QString &task) { return !written.contains(task); }),
                             writtenInOrder.end());
        QCOMPARE(written, writtenInOrder);
        // Reordering and nesting inside one project still has it counted again, once.
        QCOMPARE(countedProjects(*m_counts), QStringList{"P-WORK"});
        // The reset is followed promptly by a rebuild that shows the new place.
        QTRY_COMPARE_WITH_TIMEOUT(node(*m_scene, QStringLiteral("W3"))->property("_itemLevel").toInt(),
                                  parent.isEmpty() ? 1 : 2, 500);
        // The dragged task, not the one now at its old place, stays selected.
        QTRY_COMPARE(selectedUIDs(*m_scene), QStringList{QStringLiteral("W3")});
        // The model's selection and the node's own flag are checked separately, since the rebuilt
        // node has to be told that it is selected.
        QTRY_VERIFY(node(*m_scene, QStringLiteral("W3"))->property("isSelected").toBool());
    }

    void backgroundDropKeepsTheSourceProject()
    {
        showList(*m_scene, work(4));
        // y 650 is below the last row, so no node is hit and the task moves to the top level.
        m_scene->controller.dropItemOnMap(10, 650, nullptr, QStringLiteral("W1a"), QStringLiteral("P-WORK"));
        QCOMPARE(stored(QStringLiteral("W1a"), "super_uid"), QString());
        QCOMPARE(stored(QStringLiteral("W1a"), "aiprojects_uid"), QStringLiteral("P-WORK"));
        // Only the dragged task loses its parent; its own subtask stays attached to it.
        QCOMPARE(stored(QStringLiteral("W1a1"), "super_uid"), QStringLiteral("W1a"));
        // The text gives kind, uid and field, then the old value, the new value and the projects
        // in brackets. Here the old parent W1 is kept for undo, the new one is empty, and no
        // project change is recorded.
        QCOMPARE(records(*m_records), QStringList{"8 W1a super_uid [W1] [] []"});
    }

    // In a context list a drop on the lower part of a row never makes a subtask.
    void flatListKeepsParents()
    {
        showList(*m_scene, home());
        QQuickItem *target = node(*m_scene, QStringLiteral("W2"));
        QVERIFY(target);
        // The same offset of 28 makes a subtask in a project list. Here it only places W3 after
        // W2.
        m_scene->controller.dropItemOnMap(int(target->x()) + 10, int(target->y()) + 28, nullptr, QStringLiteral("W3"),
                                          QStringLiteral("P-WORK"));
        QCOMPARE(stored(QStringLiteral("W3"), "super_uid"), QString());
        QCOMPARE(manualOrder(QStringLiteral("C"), QStringLiteral("C-HOME"), QString()), (QStringList{"W2", "W3"}));
        // The new place can be taken back; the parents stay as they were.
        QCOMPARE(m_records->size(), 1);
        // The order is stored for the context, not for the project the task belongs to, so the
        // first two entries name the context.
        QCOMPARE(m_records->at(0).at(0).value<UndoRedoObject *>()->value3().toStringList(),
                 (QStringList{"C", "C-HOME", "", ""}));
        // No parent changed, so the property is not set at all, which is stricter than an empty
        // list.
        QVERIFY(!m_records->at(0).at(0).value<UndoRedoObject *>()->property("parents").isValid());
    }

    void libraryProjectRowMovesTheBranch()
    {
        showList(*m_scene, work(4));
        // A drop on a library row has no point on the map: the coordinates are -1, and the row's
        // uid and its model type 1, a project, name the target instead.
        m_scene->controller.dropItemOnMap(-1, -1, nullptr, QStringLiteral("W1"), QStringLiteral("P-OTHER"), 1);
        // The two spaces enclose an empty parent. W1 itself changes project, and so do its child
        // and grandchild, which keep their places below it.
        QVERIFY(tree().contains("W1  P-OTHER"));
        QVERIFY(tree().contains("W1a W1 P-OTHER"));
        QVERIFY(tree().contains("W1a1 W1a P-OTHER"));
        QCOMPARE(countedProjects(*m_counts), (QStringList{"P-OTHER", "P-WORK"}));
        // Undo takes the branch back to its project.
        QCOMPARE(records(*m_records), QStringList{"8 W1 super_uid [] [] [P-WORK,P-OTHER]"});
    }

    void multiSelectionOnLibraryRows_data()
    {
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("moved");

        // W1a is dragged without its parent W1, so it becomes top level in the new project, while
        // W1a1 follows it and keeps W1a as parent.
        QTest::newRow("project row") << 1 << "P-OTHER"
                                     << QStringList{"W1a  P-OTHER", "W1a1 W1a P-OTHER", "W2  P-OTHER"};
        // An empty list marks a refusal. A row of model type 2 is a context and does not take
        // tasks by project.
        QTest::newRow("context row") << 2 << "C-HOME" << QStringList();
        QTest::newRow("read-only project") << 1 << "P-SHARED" << QStringList();
        QTest::newRow("project above the access level") << 1 << "P-SECRET" << QStringList();
    }

    void multiSelectionOnLibraryRows()
    {
        QFETCH(int, modelType);
        QFETCH(QString, row);
        QFETCH(QStringList, moved);

        showList(*m_scene, work(4));
        const QStringList before = tree();
        // The count comes as text, as it does in drag data.
        m_scene->controller.dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("2"), {"W1a", "W2"}, row, modelType);
        for (const QString &each : moved)
            QVERIFY2(tree().contains(each), qPrintable(each));
        // A refusal is compared against the whole tree, not just the two dragged tasks, so a
        // partly applied move would show up.
        if (moved.isEmpty()) {
            QCOMPARE(tree(), before);
            QCOMPARE(m_records->size(), 0);
        } else {
            // One record covers both tasks. The old parents come first, W1 for W1a and nothing for
            // W2, followed by the moved uids in the same order, so undo can match them up.
            QCOMPARE(records(*m_records), QStringList{"9 P-OTHER super_uid [W1,] [W1a,W2] [,]"});
            // P-WORK is counted twice, as two tasks were taken from it, whereas the target is
            // counted once.
            QCOMPARE(countedProjects(*m_counts), (QStringList{"P-OTHER", "P-WORK", "P-WORK"}));
        }
    }

    // Drag data can come from any program: nothing but usable tasks and writable targets.
    void unusableDropsAreRefused_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("row");

        // Each row has exactly one unusable end, the task or the target, so a refusal can be
        // traced to that one reason.
        QTest::newRow("forged uid") << "NOPE" << "P-OTHER";
        QTest::newRow("reserved uid") << "GLOBAL INBOX" << "P-OTHER";
        QTest::newRow("deleted task") << "X-DEL" << "P-OTHER";
        QTest::newRow("protected task") << "X-SECRET" << "P-OTHER";
        QTest::newRow("read-only source") << "S1" << "P-OTHER";
        QTest::newRow("read-only target") << "W2" << "P-SHARED";
        QTest::newRow("protected target") << "W2" << "P-SECRET";
        QTest::newRow("missing target") << "W2" << "P-GONE";
        QTest::newRow("list as target") << "W2" << "INTERNAL REVIEW TODAY";
        QTest::newRow("trash as target") << "W2" << "GLOBAL DELETED";
        QTest::newRow("completed list as target") << "W2" << "GLOBAL COMPLETED";
    }

    void unusableDropsAreRefused()
    {
        QFETCH(QString, uid);
        QFETCH(QString, row);

        showList(*m_scene, work(4));
        const QStringList before = tree();
        // The same bad pair goes through all three entries, single drop, multi-selection and
        // direct move, because each of them can be reached on its own and must do the check.
        m_scene->controller.dropItemOnMap(-1, -1, nullptr, uid, row, 1);
        m_scene->controller.dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("1"), {uid}, row, 1);
        m_scene->controller.moveAIItemToAIProject(uid, row);
        // moveAIItemToAIProject() works after a delay, so checking at once would pass even if the
        // move were still to come.
        QTest::qWait(80);
        QCOMPARE(tree(), before);
        QCOMPARE(m_records->size(), 0);
        QVERIFY(SyncRows::changeLog().isEmpty());
    }

    void multiSelectionOnTheViewIsHandedOver_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("uids");
        QTest::addColumn<QStringList>("handedOver");

        // The number handed over is limited both by the count and by the list. 2147483647 with one
        // uid gives that one, and a count of 1 with two uids gives the first alone. 99999999999
        // does not fit an int and hands over nothing.
        QTest::newRow("two tasks") << "2" << QStringList{"W2", "W3"} << QStringList{"W2", "W3"};
        QTest::newRow("huge count") << "2147483647" << QStringList{"W2"} << QStringList{"W2"};
        QTest::newRow("count past int") << "99999999999" << QStringList{"W2"} << QStringList();
        // An unknown uid is dropped without refusing the rest, and the remaining task moves up to
        // index 0.
        QTest::newRow("forged uid") << "2" << QStringList{"NOPE", "W3"} << QStringList{"W3"};
        QTest::newRow("only forged") << "1" << QStringList{"NOPE"} << QStringList();
        QTest::newRow("count below the list") << "1" << QStringList{"W2", "W3"} << QStringList{"W2"};
    }

    void multiSelectionOnTheViewIsHandedOver()
    {
        QFETCH(QString, count);
        QFETCH(QStringList, uids);
        QFETCH(QStringList, handedOver);

        showList(*m_scene, work(4));
        QSignalSpy dropped(&m_scene->controller, &AIActionMapWidget::newItemDropped);
        // The clock's name hides the function work() for the rest of this scope, so the list has
        // to be shown before this declaration.
        ThreadClock work;
        work.start();
        m_scene->controller.dropMultiSelectionUIDsOnMap(12, 34, count, uids);
        // The huge count is the case to watch here: looping up to it instead of stopping at the
        // end of the list would exceed the time allowed for one turn.
        QVERIFY2(work.msElapsed() < UserBounds::TurnWithRoomMs, qPrintable(QString::number(work.msElapsed())));
        // The signal may come after the call has returned, so even the cases that expect none have
        // to wait before counting.
        QTest::qWait(40);
        if (handedOver.isEmpty()) {
            QCOMPARE(dropped.size(), 0);
            return;
        }
        QCOMPARE(dropped.size(), 1);
        const auto *event = dropped.at(0).at(0).value<QDropEvent *>();
        QCOMPARE(event->pos(), QPoint(12, 34));
        QCOMPARE(event->possibleActions(), Qt::MoveAction);
        const QMimeData *data = event->mimeData();
        QCOMPARE(data->data(QStringLiteral("xa-action")), QByteArray("MOVE TASKS"));
        // The count in the data is that of the accepted tasks and not the one passed in. With NOPE
        // and W3 it is 1, although 2 was given.
        QCOMPARE(data->data(QStringLiteral("xa-uidcount")), QByteArray::number(handedOver.size()));
        for (int i = 0; i < handedOver.size(); ++i)
            QCOMPARE(QString::fromUtf8(data->data(QStringLiteral("xa-uid-%1").arg(i))), handedOver.at(i));
        // The key just past the last index must be absent, otherwise a rejected uid could have
        // been left behind.
        QVERIFY(!data->hasFormat(QStringLiteral("xa-uid-%1").arg(handedOver.size())));
        QCOMPARE(dropped.at(0).at(1).toBool(), false);
    }

    // A bar's range: the review date goes to its end day at 09:00, else its
    // start day; the duration to its upper bound, else the lower one.
    void filterBarDrops_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("durationEnd");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");

        // Dates are relative to today, so the expected values keep their distance from the current
        // day whenever the test runs.
        const QDate day = QDate::currentDate().addDays(3);
        const QString nine = XAHelper::sqlStringFromDateTime(QDateTime(day, QTime(9, 0)));
        const QString nextNine = XAHelper::sqlStringFromDateTime(QDateTime(day.addDays(2), QTime(9, 0)));
        // The end at 23:59 supplies only the day and its time is replaced by 09:00. In the range
        // bar the end lies two days later, so the later day wins over the start.
        QTest::newRow("day bar") << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(23, 59)) << -1 << -1
                                 << "review_dt" << nine;
        QTest::newRow("range bar") << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(2), QTime(23, 59)) << -1
                                   << -1 << "review_dt" << nextNine;
        QTest::newRow("start only") << QDateTime(day, QTime(0, 0)) << QDateTime() << -1 << -1 << "review_dt" << nine;
        // -1 stands for a missing bound. 30 to 60 therefore gives 60, while 240 with no upper
        // bound falls back to 240.
        QTest::newRow("duration bar") << QDateTime() << QDateTime() << 30 << 60 << "duration" << "60";
        QTest::newRow("open upper bound") << QDateTime() << QDateTime() << 240 << -1 << "duration" << "240";
        QTest::newRow("no range") << QDateTime() << QDateTime() << -1 << -1 << "" << "";
    }

    void filterBarDrops()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, duration);
        QFETCH(int, durationEnd);
        QFETCH(QString, field);
        QFETCH(QString, value);

        showList(*m_scene, work(4));
        m_scene->controller.dropItemOnSidebar(start, end, duration, durationEnd, QStringLiteral("W2"), QString());
        // An empty field name marks the row without any range, where the drop must leave no
        // record.
        if (field.isEmpty()) {
            QCOMPARE(m_records->size(), 0);
            return;
        }
        QCOMPARE(stored(QStringLiteral("W2"), field.toLatin1().constData()), value);
        QCOMPARE(records(*m_records), QStringList{QStringLiteral("7 W2 %1 [] [%2] []").arg(field, value)});
    }

    void projectMovesWithinTheDelayBothHappen()
    {
        showList(*m_scene, work(4));
        // Both calls are made before the event loop runs, so the second arrives while the first is
        // still pending and must not replace it.
        m_scene->controller.moveAIItemToAIProject(QStringLiteral("W1"), QStringLiteral("P-OTHER"));
        m_scene->controller.moveAIItemToAIProject(QStringLiteral("W3"), QStringLiteral("P-MISC"));
        QTRY_COMPARE(m_records->size(), 2);
        QCOMPARE(records(*m_records), (QStringList{"8 W1 super_uid [] [] [P-WORK,P-OTHER]",
                                                   "8 W3 super_uid [] [] [P-WORK,P-MISC]"}));
        // The grandchild is checked because it shows that the first move was carried out in full,
        // with its branch.
        QCOMPARE(stored(QStringLiteral("W1a1"), "aiprojects_uid"), QStringLiteral("P-OTHER"));
        QCOMPARE(stored(QStringLiteral("W3"), "aiprojects_uid"), QStringLiteral("P-MISC"));
    }

    // A task dropped on a project of the library takes its subtasks along in
    // one commit after its own, each a flush of the file the drop waits for.
    void projectMoveTakesTheSubtasksInOneCommit()
    {
        showList(*m_scene, work(4));
        const SQLiteCommits commits(TestDatabase::master());
        m_scene->controller.moveAIItemToAIProject(QStringLiteral("W1"), QStringLiteral("P-OTHER"));
        QTRY_COMPARE(m_records->size(), 1);
        // Three tasks move in two commits: W1 in the first, W1a and W1a1 together in the second.
        // One commit per task would make three.
        QCOMPARE(commits.commits(), 2);
        QVERIFY(tree().contains("W1a W1 P-OTHER"));
        QVERIFY(tree().contains("W1a1 W1a P-OTHER"));
    }

    // Of the built-in lists the Inbox alone holds tasks by their project.
    void inboxRowTakesTheBranch()
    {
        showList(*m_scene, work(4));
        // The other built-in lists in the refusal table are turned down as targets, so the Inbox
        // must be let through by name or by a property that they lack.
        m_scene->controller.moveAIItemToAIProject(QStringLiteral("W1"), QStringLiteral("GLOBAL INBOX"));
        QTRY_COMPARE(m_records->size(), 1);
        QCOMPARE(stored(QStringLiteral("W1"), "aiprojects_uid"), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(stored(QStringLiteral("W1a1"), "aiprojects_uid"), QStringLiteral("GLOBAL INBOX"));
    }

    void readOnlyViewTakesNoDrops()
    {
        showList(*m_scene, work());
        m_scene->controller.setReadOnly(true);
        // The flag has to reach the QML side as well: the container stops accepting drops and the
        // top bar learns that the project is read-only.
        QCOMPARE(m_scene->item("mapContainer")->property("acceptDrop").toBool(), false);
        QCOMPARE(m_scene->item("mapExtTopBar")->property("projectIsReadOnly").toBool(), true);
        const QStringList before = tree();
        QQuickItem *target = node(*m_scene, QStringLiteral("W1"));
        // In a writable view this very drop makes W3 a subtask of W1, so the read-only state is
        // the only thing that can stop it here.
        m_scene->controller.dropItemOnMap(int(target->x()) + 10, int(target->y()) + 28, nullptr, QStringLiteral("W3"),
                                          QStringLiteral("P-WORK"));
        m_scene->controller.dropItemOnSidebar(QDateTime::currentDateTime(), QDateTime(), -1, -1,
                                              QStringLiteral("W3"), QString());
        QCOMPARE(tree(), before);
        QCOMPARE(m_records->size(), 0);
        m_scene->controller.setReadOnly(false);
        // Checked again after switching back, since a binding that was overwritten once would keep
        // the old value.
        QCOMPARE(m_scene->item("mapContainer")->property("acceptDrop").toBool(), true);
    }

    // Last: it leaves "MASTER" on the backend of its last row.
    void dropsOnEachBackend_data() { TestDatabase::addBackendRows(); }

    void dropsOnEachBackend()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        // init() has already built a scene on the previous database. It and its spies must be gone
        // before the database is opened again on another backend.
        m_counts.reset();
        m_records.reset();
        m_scene.reset();
        QVERIFY(TestDatabase::openFreshMaster(backend));
        // Switching the connection itself may warn that the old one was shared.
        for (const QString &warning : SceneWarnings::take())
            QVERIFY2(warning.contains(QLatin1String("removeDatabase")), qPrintable(warning));
        // Repeats the steps of init() on the new database. The count spy is left out because
        // nothing here reads it, and cleanup() can reset an empty pointer.
        reset();
        m_scene = std::make_unique<TaskViewScene>();
        m_records = std::make_unique<QSignalSpy>(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);

        showList(*m_scene, work());
        QQuickItem *target = node(*m_scene, QStringLiteral("W1"));
        QVERIFY(target);
        // The order of the three drops matters: W3 goes below W1 first, so that the next drop,
        // which moves W1, has to carry it along as well.
        m_scene->controller.dropItemOnMap(int(target->x()) + 10, int(target->y()) + 28, nullptr, QStringLiteral("W3"),
                                          QStringLiteral("P-WORK"));
        QCOMPARE(manualOrder(QStringLiteral("P"), QStringLiteral("P-WORK"), QStringLiteral("W1")),
                 (QStringList{"W3", "W1a"}));
        m_scene->controller.dropItemOnMap(-1, -1, nullptr, QStringLiteral("W1"), QStringLiteral("P-OTHER"), 1);
        m_scene->controller.dropMultiSelectionUIDsOnMap(-1, -1, QStringLiteral("1"), {"W2"}, QStringLiteral("P-MISC"));
        // W1a, W1a1 and the newly nested W3 have followed W1 to P-OTHER, W2 is alone in P-MISC,
        // and the tasks that were not dragged are unchanged.
        QCOMPARE(tree(), (QStringList{"O1  P-OTHER", "S1  P-SHARED", "W1  P-OTHER", "W1a W1 P-OTHER",
                                      "W1a1 W1a P-OTHER", "W2  P-MISC", "W3 W1 P-OTHER", "X-DEL  P-MISC",
                                      "X-SECRET  P-MISC"}));
        // One record per drop, however many tasks each of them moved.
        QCOMPARE(m_records->size(), 3);
    }

private:
    // Members are destroyed in reverse order, so the spies would go before the scene even if
    // cleanup() had not run.
    std::unique_ptr<TaskViewScene> m_scene;
    std::unique_ptr<QSignalSpy> m_records;
    std::unique_ptr<QSignalSpy> m_counts;
};

QUORVANE_TEST_MAIN(TestTaskViewDrops)
#include "tst_taskviewdrops.moc"
