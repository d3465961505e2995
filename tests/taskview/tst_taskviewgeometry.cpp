/*
 * Checks the controller's arithmetic on positions: which node a point hits, how far the view
 * scrolls to reach a point or a node, how large a list is made, and the insets. The tests that
 * need nodes set the map style and then load the fixture project, because handing over the model
 * lays the nodes out in the style set by then. Scrolling is read from and written to contentX and
 * contentY of the scroll view in the scene, the same values the controller works with. Tests that
 * need room to scroll enlarge the map first.
 */
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QtTest>

using Styles = AIActionMapWidget::XA_MapStyles;

class TestTaskViewGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        // Every data row gets its own scene, so a scroll offset, window size or hidden ribbon bar
        // left by one row cannot reach the next.
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setReadOnly(false);
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void hitTests_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("test");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("expected");
        // The styles travel through the table as int and are cast back in the test.
        const int map = Styles::XA_MapStyleMindMap;
        const int list = Styles::XA_MapStyleList;
        // Mind map: T1 covers 240..440 by 12..62.
        QTest::newRow("at: right border hits") << map << "at" << QPoint(440, 30) << "T1";
        // Right and bottom borders belong to the node: 240 + 200 = 440 and 12 + 50 = 62 still hit,
        // while 441 misses.
        QTest::newRow("at: bottom border hits") << map << "at" << QPoint(300, 62) << "T1";
        QTest::newRow("at: past the border misses") << map << "at" << QPoint(441, 30) << "";
        QTest::newRow("at: the map root is hit") << map << "at" << QPoint(12, 12) << "INTERNAL SECTION HEADER";
        // List: rows 30 high with a gap of 4; T1 12..42, T1a 46..76, T1a1 80..110.
        QTest::newRow("at: the list root never") << list << "at" << QPoint(0, 20) << "";
        // The point lies on the top border of T1a, at y 46, and just inside its indent of 28, so
        // top borders count as inside too.
        QTest::newRow("at: a list row") << list << "at" << QPoint(30, 46) << "T1a";
        // Being below a row's bottom is not enough. 78 is only 2 below T1a, which ends at 76, so
        // T1 answers; 81 is 5 below it, more than the gap of 4, and T1a answers.
        QTest::newRow("above: within the gap answers the row before") << list << "above" << QPoint(30, 78) << "T1";
        QTest::newRow("above: past the gap") << list << "above" << QPoint(30, 81) << "T1a";
        QTest::newRow("above: nothing above the first row") << list << "above" << QPoint(30, 20) << "";
        // 44 lies between T1, ending at 42, and T1a, starting at 46. At 42 itself the point still
        // belongs to T1, so that row answers and not the next.
        QTest::newRow("below: within the gap answers the next row") << list << "below" << QPoint(30, 44) << "T1a";
        QTest::newRow("below: on a row's bottom") << list << "below" << QPoint(30, 42) << "T1";
    }

    void hitTests()
    {
        QFETCH(int, style);
        QFETCH(QString, test);
        QFETCH(QPoint, pos);
        QFETCH(QString, expected);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles(style));
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // With false the point is taken in map coordinates, whatever the scroll position.
        const QQuickItem *node = test == QLatin1String("at")      ? controller.nodeAtPos(pos, false, nullptr)
                                 : test == QLatin1String("above") ? controller.nodeAbovePos(pos, false, nullptr)
                                                                  : controller.nodeBelowPos(pos, false, nullptr);
        // A miss is a null node, so the uid is read only after that check.
        QCOMPARE(node ? node->property("itemUID").toString() : QString(), expected);
    }

    void hitTestsFollowTheScrollPosition()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleMindMap);
        ActionModel *model = m_scene->load(TaskViewFixture::project());
        controller.setModel(model);
        // The mind map of this project is only 920 wide and would fit the 1000 wide view;
        // enlarged, it has room for an offset of 200.
        controller.setMapSizeByMax(3000, 2000);
        m_scene->item("mapScrollView")->setProperty("contentX", 200);
        // With true the point is in view coordinates and the offset is added: 100 + 200 = 300,
        // inside T1's 240..440. The last argument is a node to leave out, so naming T1 there finds
        // nothing.
        QCOMPARE(controller.nodeAtPos(QPoint(100, 30), true, nullptr), controller.nodeForUID(QStringLiteral("T1")));
        QVERIFY(!controller.nodeAtPos(QPoint(100, 30), true, controller.nodeForUID(QStringLiteral("T1"))));
        // indexAt takes map coordinates. Were the offset added here, 300 would become 500 and hit
        // T1a, which starts at 480.
        QCOMPARE(controller.indexAt(QPoint(300, 30)), model->indexForUID(QStringLiteral("T1"), QStringLiteral("P-MAP")));
        // The way back subtracts the offset: 240 - 200 = 40. A null node gives an empty rectangle.
        QCOMPARE(controller.visualRect(controller.nodeForUID(QStringLiteral("T1"))), QRect(40, 12, 200, 50));
        QCOMPARE(controller.visualRect(nullptr), QRect());
    }

    void centerOnClamps_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPoint>("offset");
        // The view is 1000 by 700 over 3000 by 2000.
        QTest::newRow("middle") << QPoint(1500, 1000) << QPoint(1000, 650);
        // The offset is the centre less half the view: 1500 - 500 = 1000 and 1000 - 350 = 650.
        // Near the end, 2900 - 500 = 2400 is cut to 3000 - 1000 = 2000, and 1900 - 350 = 1550 to
        // 2000 - 700 = 1300. Near the start the result is negative and becomes 0.
        QTest::newRow("near the end") << QPoint(2900, 1900) << QPoint(2000, 1300);
        QTest::newRow("near the start") << QPoint(100, 100) << QPoint(0, 0);
    }

    void centerOnClamps()
    {
        QFETCH(QPoint, centre);
        QFETCH(QPoint, offset);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleMindMap);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        controller.setMapSizeByMax(3000, 2000);
        controller.centerOn(centre.x(), centre.y());
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        QCOMPARE(QPoint(scrollView->property("contentX").toInt(), scrollView->property("contentY").toInt()), offset);
    }

    void centerOnSmallContentStaysAtZero()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // The WBS map is 540 by 362 and fits the view, so the largest offset would come out
        // negative, 540 - 1000 = -460. It still has to end at 0.
        controller.centerOn(400, 300);
        QCOMPARE(m_scene->item("mapScrollView")->property("contentX").toInt(), 0);
        QCOMPARE(m_scene->item("mapScrollView")->property("contentY").toInt(), 0);
    }

    void ensureVisibleIsStrict()
    {
        // At 500 wide the view cannot show the first and the deepest node together, so there is
        // something to scroll.
        m_scene->resize(QSize(500, 700));
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleMindMap);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        controller.setMapSizeByMax(3000, 2000);
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        QQuickItem *deep = controller.nodeForUID(QStringLiteral("T1a1"));
        QCOMPARE(deep->x(), 720.0);
        // A node exactly at the left edge counts as hidden, and is revealed from the right.
        scrollView->setProperty("contentX", 720);
        controller.ensureVisible(deep);
        // The node's right border, 720 + 200 = 920, is placed 20 before the right end of the view:
        // 920 - 500 + 20 = 440.
        QCOMPARE(scrollView->property("contentX").toInt(), 720 + 200 - 500 + 20);
        QCOMPARE(scrollView->property("contentY").toInt(), 0);
        // A node left of the view is revealed with a margin of 10.
        scrollView->setProperty("contentX", 800);
        // T1a covers 480..680, wholly left of 800, so it is placed by its left border: 480 - 10 =
        // 470.
        controller.ensureVisible(controller.nodeForUID(QStringLiteral("T1a")));
        QCOMPARE(scrollView->property("contentX").toInt(), 470);
        // Fully visible: nothing moves.
        controller.ensureVisible(controller.nodeForUID(QStringLiteral("T1a")));
        // The view now covers 470..970 and T1a lies strictly inside.
        QCOMPARE(scrollView->property("contentX").toInt(), 470);
    }

    // A list shown in the map anew starts at its root, even with a far
    // task selected; a rebuild of the same map keeps where it was.
    void mapOpensWithItsRootInView()
    {
        m_scene->resize(QSize(500, 700));
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        controller.changeSelectionByIndex(QString(), QStringLiteral("T1a1"), 0);
        QQuickItem *scrollView = m_scene->item("mapScrollView");

        controller.setMapStyle(Styles::XA_MapStyleMindMap);
        controller.reloadTaskmap(true);
        QTRY_VERIFY(controller.nodeForUID(QStringLiteral("T1a1")));
        // The offset is settled only when loading has ended, so it must not be read earlier.
        QTRY_VERIFY(!controller.documentIsLoading());
        // T1a1 starts at 720, outside the 500 wide view, so its restored selection has not pulled
        // the view along.
        QCOMPARE(scrollView->property("contentX").toInt(), 0);
        QCOMPARE(controller.selectedItemUIDs(), QStringList{QStringLiteral("T1a1")});

        // Scrolled to show the selected task whole, as the user left it.
        scrollView->setProperty("contentX", 450);
        // From 450 the view reaches to 950 and holds T1a1's 720..920, so a jump back to 0 would
        // show up as a lost position.
        controller.reloadTaskmap(true);
        QTRY_VERIFY(!controller.documentIsLoading());
        QCOMPARE(scrollView->property("contentX").toInt(), 450);
    }

    void listNeverScrollsSideways()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        scrollView->setProperty("contentX", 100);
        // T1 starts at 12, left of the offset of 100. In a map that would scroll the view; in a
        // list the horizontal offset is left alone.
        controller.ensureVisible(controller.nodeForUID(QStringLiteral("T1")));
        QCOMPARE(scrollView->property("contentX").toInt(), 100);
    }

    void listSizing_data()
    {
        QTest::addColumn<int>("actionBarHeight");
        QTest::addColumn<int>("height");
        // Content shorter than the 580 pixel viewport.
        QTest::newRow("no action bar: height kept") << 0 << 216;
        // With a bar the height is filled up to 580 - 50 = 530. Without one it stays at what the
        // rows need: the last starts at 182, and 182 + 30 + 4 = 216.
        QTest::newRow("action bar: view minus the bar") << 50 << 530;
    }

    void listSizing()
    {
        QFETCH(int, actionBarHeight);
        QFETCH(int, height);
        // Set before the model is handed over, since that is when the list is sized.
        m_scene->container()->setProperty("actionBarHeight", actionBarHeight);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        const QQuickItem *container = m_scene->item("mapContainer");
        QCOMPARE(int(container->height()), height);
        QCOMPARE(int(container->width()), 1000 - 12 - 22);
        // Every row reaches the right edge.
        const QQuickItem *deep = controller.nodeForUID(QStringLiteral("T1a1"));
        // Deeper rows start further right and are narrower by as much: T1a1 starts at 44 and is
        // 944 wide.
        QCOMPARE(int(deep->x() + deep->width()), 988);
        QCOMPARE(deep->property("_itemContainerWidth").toInt(), 1000);
    }

    void wideDevice_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("wide");
        QTest::newRow("1000 by 700") << QSize(1000, 700) << false;
        // Both sides must exceed 700: 1000 by 700 fails on its height and 700 by 900 on its width.
        QTest::newRow("701 by 701") << QSize(701, 701) << true;
        QTest::newRow("700 by 900") << QSize(700, 900) << false;
    }

    void wideDevice()
    {
        QFETCH(QSize, size);
        QFETCH(bool, wide);
        m_scene->resize(size);
        QCOMPARE(m_scene->controller.isWideDevice(), wide);
    }

    void insets()
    {
        QCOMPARE(m_scene->controller.leftMapInset(), 6);
        QCOMPARE(m_scene->controller.topMapInset(), 40);
        // The inset follows the bar's visibility at once, with no reload between the two calls.
        m_scene->item("mapExtRibbonBar")->setVisible(false);
        QCOMPARE(m_scene->controller.topMapInset(), 0);
    }

private:
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewGeometry)
#include "tst_taskviewgeometry.moc"
