/*
 * Checks what the user sees while a drag is under way: the data offered for a multi-selection, the
 * marker on the node under the pointer, scrolling near an edge, and the drag icon. Nothing is
 * dropped; the tests call the controller's drag methods directly and read the result from node and
 * scroll view properties. Marker tests first find the nodes of a shown list and aim at points
 * inside them, while scrolling tests set content size and position themselves and need no tasks.
 * The expected positions therefore depend on the size of the scene's view.
 */
#include "taskviewdrops.h"
#include "testenvironment.h"
#include "xaquickitemviewdrag.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QtTest>

using namespace TaskViewActions;
using namespace TaskViewDrops;

namespace {
// A null node counts as unmarked, so the result of a failed lookup can be passed in directly.
bool marked(const QQuickItem *node)
{
    return node && node->property("showDragOverMarker").toBool();
}

// The uids of the nodes that show a drag-over marker.
QStringList markedUIDs(const TaskViewScene &scene)
{
    QStringList uids;
    // Walks all nodes instead of asking the controller for its target, so a marker left behind on
    // an earlier node is found too.
    for (const QQuickItem *node : scene.controller.nodeList()) {
        if (marked(node))
            uids << node->property("itemUID").toString();
    }
    return uids;
}
} // namespace

class TestTaskViewDropsMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
    }

    void init()
    {
        reset();
        m_scene = std::make_unique<TaskViewScene>();
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void multiSelectionDragData_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("supported");
        QTest::addColumn<int>("preferred");

        // These are Qt drop actions: copy is 1 and move is 2, so 3 offers both and prefers the
        // move. A read-only view is left with copy for both values.
        QTest::newRow("writable") << false << 3 << 2;
        QTest::newRow("read-only copies only") << true << 1 << 1;
    }

    void multiSelectionDragData()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, supported);
        QFETCH(int, preferred);

        showList(*m_scene, work(4));
        m_scene->controller.changeSelectionByIndex(QStringLiteral("list"), QStringLiteral("W2"), 0);
        // The plain click before this replaces the selection, and the Control modifier adds W3 to
        // it.
        m_scene->controller.changeSelectionByIndex(QStringLiteral("list"), QStringLiteral("W3"),
                                                   int(Qt::ControlModifier));
        QCOMPARE(selectedUIDs(*m_scene), (QStringList{"W2", "W3"}));
        m_scene->controller.setReadOnly(readOnly);

        // The keys are numbered from 0 and run to one less than the count, so two tasks give
        // xa-uid-0 and xa-uid-1.
        QCOMPARE(m_scene->controller.multiSelectionDragKeys(),
                 (QStringList{"vellomarin/drag/source/type", "xa-action", "xa-uidcount", "xa-uid-0", "xa-uid-1"}));
        const QVariantMap data = m_scene->controller.multiSelectionDragData();
        QCOMPARE(data.value(QStringLiteral("vellomarin/drag/source/type")).toInt(), 0);
        QCOMPARE(data.value(QStringLiteral("xa-action")).toString(), QStringLiteral("MOVE TASKS"));
        QCOMPARE(data.value(QStringLiteral("xa-uidcount")).toInt(), 2);
        QStringList uids{data.value(QStringLiteral("xa-uid-0")).toString(),
                         data.value(QStringLiteral("xa-uid-1")).toString()};
        // Sorted because the test does not rely on the order in which the selected tasks are
        // numbered.
        uids.sort();
        QCOMPARE(uids, (QStringList{"W2", "W3"}));
        QCOMPARE(m_scene->controller.multiSelectionDragSupportedActions(), supported);
        QCOMPARE(m_scene->controller.multiSelectionDragPreferredAction(), preferred);

        m_scene->controller.clearMultiSelectionDrag();
        m_scene->controller.deselectAll(QString());
        // Once the drag is cleared and the selection is empty, the data still has to describe zero
        // tasks and not the two from before.
        QCOMPARE(m_scene->controller.multiSelectionDragData().value(QStringLiteral("xa-uidcount")).toInt(), 0);
    }

    void dragDataFollowsTheSelection()
    {
        showList(*m_scene, work(4));
        m_scene->controller.changeSelectionByIndex(QStringLiteral("list"), QStringLiteral("W2"), 0);
        // Reading the data here before the selection grows makes sure that a result kept from this
        // first call would be noticed below.
        QCOMPARE(m_scene->controller.multiSelectionDragData().value(QStringLiteral("xa-uidcount")).toInt(), 1);
        m_scene->controller.changeSelectionByIndex(QStringLiteral("list"), QStringLiteral("W3"),
                                                   int(Qt::ControlModifier));
        QTRY_COMPARE(m_scene->controller.multiSelectionDragData().value(QStringLiteral("xa-uidcount")).toInt(), 2);
    }

    // The list marker follows the segment under the pointer; one node at most shows it.
    void listMarkerFollowsThePointer()
    {
        showList(*m_scene, work(5));
        QQuickItem *w1 = node(*m_scene, QStringLiteral("W1"));
        QQuickItem *w2 = node(*m_scene, QStringLiteral("W2"));
        QVERIFY(w1 && w2);
        const int x = int(w1->x()) + 10;
        m_scene->controller.removeDropTargetMarker();
        m_scene->controller.initDropTargetMarker(x, int(w1->y()));

        // Pairs of offset in the row and segment shown: 2 is above, 15 on top and 28 below. Offset
        // 21 has no drop segment in manual order, yet the row keeps its marker and shows it as
        // segment 0.
        const QList<QPair<int, int>> segments = {{2, 1}, {15, 0}, {28, 2}, {21, 0}};
        for (const auto &step : segments) {
            m_scene->controller.updateDropTargetMarker(x, int(w1->y()) + step.first);
            QCOMPARE(markedUIDs(*m_scene), QStringList{"W1"});
            QCOMPARE(w1->property("showDragOverMarkerInSegment").toInt(), step.second);
        }
        // Moving to another row must clear W1 as well as mark W2, which the list of marked uids
        // checks in one go.
        m_scene->controller.updateDropTargetMarker(int(w2->x()) + 10, int(w2->y()) + 10);
        QCOMPARE(markedUIDs(*m_scene), QStringList{"W2"});
        QCOMPARE(m_scene->controller.dropTargetNode(), w2);
        // y 690 is below the last row, so there is no target any more and the marker must go
        // without an explicit removal.
        m_scene->controller.updateDropTargetMarker(x, 690);
        QVERIFY(markedUIDs(*m_scene).isEmpty());
        QCOMPARE(m_scene->controller.dropTargetNode(), nullptr);

        // Brings the marker back, so that the removal that follows has something to remove.
        m_scene->controller.updateDropTargetMarker(x, int(w1->y()) + 2);
        m_scene->controller.removeDropTargetMarker();
        QVERIFY(markedUIDs(*m_scene).isEmpty());
        QCOMPARE(m_scene->controller.dropTargetNode(), nullptr);
    }

    void readOnlyViewShowsNoMarker()
    {
        showList(*m_scene, work(5));
        m_scene->controller.setReadOnly(true);
        QQuickItem *w1 = node(*m_scene, QStringLiteral("W1"));
        // Offset 2 would mark W1 in a writable view, so only the read-only state can keep the
        // marker away.
        m_scene->controller.updateDropTargetMarker(int(w1->x()) + 10, int(w1->y()) + 2);
        QVERIFY(markedUIDs(*m_scene).isEmpty());
    }

    void mapMarkerIgnoresTheDraggedNode()
    {
        showList(*m_scene, work(4));
        m_scene->controller.setMapStyle(AIActionMapWidget::XA_MapStyleWBS);
        m_scene->controller.reload(false);
        QQuickItem *dragged = node(*m_scene, QStringLiteral("W3"));
        QQuickItem *target = node(*m_scene, QStringLiteral("W2"));
        m_scene->controller.initMapDragSource(dragged);
        // The point lies inside the dragged node itself, which is always under the pointer during
        // a drag and must not become its own target.
        m_scene->controller.updateMapDropTargetMarker(int(dragged->x()) + 5, int(dragged->y()) + 5, dragged);
        QVERIFY(!marked(dragged));
        m_scene->controller.updateMapDropTargetMarker(int(target->x()) + 5, int(target->y()) + 5, dragged);
        QCOMPARE(markedUIDs(*m_scene), QStringList{"W2"});
        m_scene->controller.removeMapDropTargetMarker();
        QVERIFY(markedUIDs(*m_scene).isEmpty());
    }

    // A map node dragged near an edge scrolls the document 10 px per call at
    // scale 1, never past the content.
    void mapDragScrolling_data()
    {
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<QSize>("nodeSize");
        QTest::addColumn<QPoint>("scrolled");

        // The visible area is 1000 x 580 of a 3000 x 2000 document.
        QTest::newRow("middle") << QPoint(500, 500) << QPoint(900, 700) << QSize(200, 50) << QPoint(500, 500);
        // The node's right side is at 1290 + 200 = 1490, 10 px short of the visible edge at 500 +
        // 1000 = 1500, so the document moves right by 10.
        QTest::newRow("right edge") << QPoint(500, 500) << QPoint(1290, 700) << QSize(200, 50) << QPoint(510, 500);
        QTest::newRow("left edge") << QPoint(500, 500) << QPoint(510, 700) << QSize(200, 50) << QPoint(490, 500);
        // The lower side is at 1040 + 50 = 1090, already past the visible edge at 500 + 580 =
        // 1080.
        QTest::newRow("bottom edge") << QPoint(500, 500) << QPoint(900, 1040) << QSize(200, 50) << QPoint(500, 510);
        QTest::newRow("top edge") << QPoint(500, 500) << QPoint(900, 505) << QSize(200, 50) << QPoint(500, 490);
        // 2000 + 1000 = 3000 is the full width, so there is nothing left to scroll to, although
        // the node is at the edge.
        QTest::newRow("content end") << QPoint(2000, 500) << QPoint(2990, 700) << QSize(200, 50) << QPoint(2000, 500);
        // Only 5 px are left in each direction, so the step of 10 is cut short and ends at 0.
        QTest::newRow("content start") << QPoint(5, 5) << QPoint(6, 6) << QSize(200, 50) << QPoint(0, 0);
        // Taller than the visible area: both vertical rules hold and cancel.
        QTest::newRow("tall node") << QPoint(500, 500) << QPoint(900, 505) << QSize(200, 700) << QPoint(500, 500);
    }

    void mapDragScrolling()
    {
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, frame);
        QFETCH(QSize, nodeSize);
        QFETCH(QPoint, scrolled);

        QQuickItem *content = m_scene->item("mapContainer");
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        content->setSize(QSizeF(3000, 2000));
        scrollView->setProperty("contentX", scroll.x());
        scrollView->setProperty("contentY", scroll.y());
        QQuickItem dragged;
        dragged.setSize(nodeSize);
        // Scrolling depends on this flag, as the second call below shows by clearing it.
        dragged.setProperty("inDragOperation", true);
        QQuickItem follower;
        follower.setPosition(frame);

        m_scene->controller.dragScrollTrigger(&dragged, frame.x(), frame.y(), &follower);
        QCOMPARE(QPoint(scrollView->property("contentX").toInt(), scrollView->property("contentY").toInt()), scrolled);
        // The follower shifts by the same amount as the document and so stays in place on screen.
        // At the right edge it goes from x 1290 to 1300.
        QCOMPARE(follower.position().toPoint(), frame + (scrolled - scroll));

        // With the drag over, the same position near the edge must not scroll any further. The
        // null follower shows that this argument is optional here.
        dragged.setProperty("inDragOperation", false);
        m_scene->controller.dragScrollTrigger(&dragged, frame.x(), frame.y(), nullptr);
        QCOMPARE(QPoint(scrollView->property("contentX").toInt(), scrollView->property("contentY").toInt()), scrolled);
    }

    // The pointer's distance d from the top of the visible list: within 42 px
    // of an edge the list scrolls by what is missing to 42.
    void listDragScrolling_data()
    {
        QTest::addColumn<int>("scrollY");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("scrolledY");

        // 42 - 10 = 32 px are missing at the top, so 500 becomes 468. At the exact limit of 42
        // nothing is missing and the list stays.
        QTest::newRow("d 10 scrolls up 32") << 500 << 10 << 468;
        QTest::newRow("d 42 stays") << 500 << 42 << 500;
        // 32 px are needed but only 30 are left, so the list does not move at all. This differs
        // from dragging on the map, which scrolls by what remains.
        QTest::newRow("near the content start") << 30 << 10 << 30;
        // The visible height is 580, so 570 is 10 px from the bottom, and 32 px are missing there
        // as well: 500 + 32 = 532.
        QTest::newRow("near the bottom") << 500 << 570 << 532;
        // The furthest position is 2000 - 580 = 1420. From 1410 a step of 32 would pass it, so
        // again nothing moves.
        QTest::newRow("bottom at the content end") << 1410 << 570 << 1410;
        QTest::newRow("middle") << 500 << 300 << 500;
    }

    void listDragScrolling()
    {
        QFETCH(int, scrollY);
        QFETCH(int, d);
        QFETCH(int, scrolledY);

        QQuickItem *content = m_scene->item("mapContainer");
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        content->setSize(QSizeF(1000, 2000));
        scrollView->setProperty("contentY", scrollY);
        QSignalSpy updated(&m_scene->controller, &AIActionMapWidget::scrollDragViewUpdated);
        // dragScrollTreeTrigger() takes no position, so the real pointer has to be moved. Where
        // the platform ignores that, the test is skipped, since its result would mean nothing.
        QCursor::setPos(m_scene->view.mapToGlobal(QPoint(200, d)));
        if (m_scene->view.mapFromGlobal(QCursor::pos()) != QPoint(200, d))
            QSKIP("This platform does not move the pointer");

        m_scene->controller.dragScrollTreeTrigger();
        QCOMPARE(scrollView->property("contentY").toInt(), scrolledY);
        // The signal must come only when the list really moved, once for each call.
        QCOMPARE(updated.size(), scrolledY == scrollY ? 0 : 1);
    }

    void endSwipeSparesTheExceptedNode()
    {
        showList(*m_scene, work(4));
        QQuickItem *kept = node(*m_scene, QStringLiteral("W2"));
        m_scene->controller.endSwipeForAllNodes(kept);
        // The first entry of the node list is left out of the check. Each of the others lists the
        // functions called on it, which shows whether it was told to hide its buttons.
        for (QQuickItem *each : m_scene->controller.nodeList().mid(1)) {
            const bool called = each->property("calls").toStringList().contains(QStringLiteral("hideAccessoryButtons"));
            QCOMPARE(called, each != kept);
        }
    }

    // s × (180, 32), and a second card edge of 12 s for several tasks.
    void dragIconSize()
    {
        XAQuickItemViewDrag item;
        // Sizes and sample points are multiplied by the scale, so the test holds on screens of any
        // density.
        const int s = XAQuickItemClickBase::scale();
        QCOMPARE(item.composeDragIconForLabel(QStringLiteral("Task"), 1).size(), QSize(180 * s, 32 * s));
        QCOMPARE(item.composeDragIconForLabel(QStringLiteral("Task"), 2).size(), QSize(192 * s, 44 * s));
        const QImage image = item.composeDragIconForLabel(QStringLiteral("Task"), 2).toImage();
        // The card is white, the space beside the lower card edge transparent.
        QCOMPARE(image.pixelColor(100 * s, 2 * s), QColor(Qt::white));
        // The second card is shifted by 12 in both directions. At y 40 the upper card, 32 high,
        // has ended, and x 2 is still left of the lower one, so nothing is painted there.
        QCOMPARE(image.pixelColor(2 * s, 40 * s).alpha(), 0);
        // The leftmost column belongs to the dark strip at the edge of the card and not to its
        // white area.
        QCOMPARE(image.pixelColor(0, 10 * s), QColor(QStringLiteral("#444444")));
    }

private:
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewDropsMarkers)
#include "tst_taskviewdropsmarkers.moc"
