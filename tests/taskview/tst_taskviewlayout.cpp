/*
 * Checks which nodes the controller builds for a list, where it puts them in each map style, and
 * when it builds them again. A model handed to the controller is laid out at once in the style and
 * list uid set before, while model resets and view switches rebuild later, so the tests wait for
 * those. The tests also follow what outlives a rebuild: collapsed rows, the selection, the scroll
 * position and the nodes themselves. Builds are counted from the calls that the scene's container
 * records.
 */
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QItemSelectionModel>
#include <QQmlContext>
#include <QtTest>

using Styles = AIActionMapWidget::XA_MapStyles;

class TestTaskViewLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        // Made anew for every data row, so collapsed rows, selection and recorded calls start
        // empty. Read-only is switched off here and on again only by the test that needs it.
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setReadOnly(false);
    }

    void cleanup()
    {
        // The scene goes first, so that warnings from its teardown come before the check.
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void positionsForEachStyle_data()
    {
        QTest::addColumn<ViewCase>("view");
        QTest::addColumn<int>("style");
        // Each entry is a uid with its x and y, in the order of the controller's node list. In the
        // list T1a1 is two levels down and two rows below T1: 12 + 2 * 16 = 44 and 12 + 2 * 34 =
        // 80. In the mind map a column is 240 wide and a row 70 high; T1's branch fills two rows,
        // T1a and T1b, so T2 starts at 12 + 2 * 70 = 152.
        QTest::addColumn<QStringList>("nodes");
        // Each entry is start point, end point and a kind. Mind map lines have kind 0 and run from
        // the middle of a right border to the middle of a left one: T1 ends at 240 + 200 = 440,
        // and its middle is 12 + 25 = 37. In the WBS kind 1 leads from the root's bottom to a
        // column's top. Kind 2 leaves the bottom of the parent 16 from its left, 12 + 16 = 28 for
        // T1, and ends at the child's left border.
        QTest::addColumn<QStringList>("lines");
        // The list is 1000 - 12 = 988 wide and ends one gap below its last row: 182 + 30 + 4 =
        // 216. The mind map ends exactly at its outermost nodes, 720 + 200 = 920 and 152 + 50 =
        // 202. The WBS keeps a margin of 32 right of T2, 308 + 200 + 32 = 540, and 20 below T1b,
        // 292 + 50 + 20 = 362.
        QTest::addColumn<QSize>("mapSize");

        // The section of recently completed tasks has a header row in the list and the dashboard
        // but no node in the mind map or the WBS.
        const ViewCase project = TaskViewFixture::project();
        // List rows: 30 high with a gap of 4, indented by 16 a level; the
        // hidden root sits one indentation left of the first column.
        QTest::newRow("list") << project << int(Styles::XA_MapStyleList)
                              << QStringList{"INTERNAL SECTION HEADER -4,12", "T1 12,12", "T1a 28,46", "T1a1 44,80",
                                             "T1b 28,114", "T2 12,148", "INTERNAL RECENTLY COMPLETED 12,182"}
                              << QStringList() << QSize(988, 216);
        // Map nodes: 200 by 50; the first child shares its parent's row.
        QTest::newRow("mind map") << project << int(Styles::XA_MapStyleMindMap)
                                  << QStringList{"INTERNAL SECTION HEADER 12,12", "T1 240,12", "T1a 480,12",
                                                 "T1a1 720,12", "T1b 480,82", "T2 240,152"}
                                  << QStringList{"212,37 240,37 0", "440,37 480,37 0", "680,37 720,37 0",
                                                 "440,37 480,107 0", "212,37 240,177 0"}
                                  << QSize(920, 202);
        // Columns of top-level tasks below a centred root; the lines to them
        // keep ending at their top centres.
        QTest::newRow("wbs") << project << int(Styles::XA_MapStyleWBS)
                             << QStringList{"INTERNAL SECTION HEADER 170,12", "T1 12,82", "T1a 44,152", "T1a1 76,222",
                                            "T1b 44,292", "T2 308,82"}
                             << QStringList{"270,62 112,82 1", "28,132 44,177 2", "60,202 76,247 2",
                                            "28,132 44,317 2", "270,62 408,82 1"}
                             << QSize(540, 362);
        // Dashboard rows: top-level rows only, stacked 1 pixel apart in their panel.
        QTest::newRow("dashboard rows") << project << int(Styles::XA_MapStyleDashboard)
                                        << QStringList{"INTERNAL SECTION HEADER 12,12", "T1 1,12", "T2 1,43",
                                                       "INTERNAL RECENTLY COMPLETED 1,74"}
                                        << QStringList() << QSize(0, 0);
        // T1b is a subtask in the project, but its parent is not in this list, so it stands at the
        // first column like a top-level task. The height is 46 + 30 + 4 = 80.
        QTest::newRow("context list") << TaskViewFixture::context() << int(Styles::XA_MapStyleList)
                                      << QStringList{"INTERNAL SECTION HEADER -4,12", "T1b 12,12", "T2 12,46"}
                                      << QStringList() << QSize(988, 80);
        QTest::newRow("review list") << TaskViewFixture::nextSteps() << int(Styles::XA_MapStyleList)
                                     << QStringList{"INTERNAL SECTION HEADER -4,12", "T1 12,12", "T2 12,46"}
                                     << QStringList() << QSize(988, 80);
    }

    void positionsForEachStyle()
    {
        QFETCH(ViewCase, view);
        QFETCH(int, style);
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, lines);
        QFETCH(QSize, mapSize);

        AIActionMapWidget &controller = m_scene->controller;
        // List uid and style have to be set before the model: setModel builds the nodes, and the
        // positions are compared right after it without waiting.
        controller.setCurrentProjectUID(view.uid, view.loadflag);
        controller.setMapStyle(Styles(style));
        controller.setModel(m_scene->load(view));

        QCOMPARE(m_scene->nodePositions(), nodes);
        QCOMPARE(m_scene->linePositions(), lines);
        QCOMPARE(QSize(controller.mapWidth(), controller.mapHeight()), mapSize);
        // The root is the first node in every style. In the list it is built as well but kept
        // hidden, so code that walks the nodes must expect it there.
        QCOMPARE(controller.nodeList().constFirst()->isVisible(), style != Styles::XA_MapStyleList);
    }

    void rootTitleFollowsTheList_data()
    {
        QTest::addColumn<ViewCase>("view");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("type");
        QTest::newRow("project") << TaskViewFixture::project() << "Map project" << "I";
        QTest::newRow("context") << TaskViewFixture::context() << "Home" << "C";
    }

    void rootTitleFollowsTheList()
    {
        QFETCH(ViewCase, view);
        QFETCH(QString, title);
        QFETCH(QString, type);
        m_scene->controller.setMapStyle(Styles::XA_MapStyleWBS);
        m_scene->controller.setModel(m_scene->load(view));
        // value(0) gives a null pointer for an empty list, which the check below reports;
        // constFirst would not be allowed there.
        const QQuickItem *root = m_scene->controller.nodeList().value(0);
        QVERIFY(root);
        QCOMPARE(root->property("title").toString(), title);
        QCOMPARE(root->property("itemType").toString(), type);
        // The root stands for the shown list, so even for a context it carries that list's uid in
        // the project field.
        QCOMPARE(root->property("itemProjectUID").toString(), view.uid);
    }

    void emptyListHasNoRoot_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("mapSize");
        QTest::newRow("list") << int(Styles::XA_MapStyleList) << QSize(988, 0);
        // The mind map adds one node size to the empty map.
        QTest::newRow("mind map") << int(Styles::XA_MapStyleMindMap) << QSize(300, 40);
        QTest::newRow("wbs") << int(Styles::XA_MapStyleWBS) << QSize(0, 0);
    }

    void emptyListHasNoRoot()
    {
        QFETCH(int, style);
        QFETCH(QSize, mapSize);
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles(style));
        controller.setModel(m_scene->load(TaskViewFixture::project(QStringLiteral("P-EMPTY"))));
        // With no rows there is not even a root, so code that takes the first node must check for
        // an empty list.
        QVERIFY(controller.nodeList().isEmpty());
        QVERIFY(controller.connectionList().isEmpty());
        QCOMPARE(QSize(controller.mapWidth(), controller.mapHeight()), mapSize);
    }

    void collapsedRowsSurviveRebuildsUntilSetModel()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // Recently completed sections start out collapsed without any call. A key is the row's uid
        // and its project's uid, joined by a semicolon.
        QCOMPARE(controller.collapsedItemKeys(), QStringList{"INTERNAL RECENTLY COMPLETED;P-MAP"});

        controller.collapseItem(QStringLiteral("T1a"), QStringLiteral("P-MAP"));
        // In a map the collapse shows only after a later rebuild, hence the wait.
        QTRY_VERIFY(!controller.nodeForUID(QStringLiteral("T1a1")));
        QVERIFY(controller.nodeForUID(QStringLiteral("T1a"))->property("itemIsCollapsed").toBool());
        // T1a still reports children although no node is built for them, so the row can still be
        // told from one without subtasks.
        QVERIFY(controller.nodeForUID(QStringLiteral("T1a"))->property("itemHasChildren").toBool());

        controller.reload();
        // reload() builds at once, and the collapsed key is applied again.
        QVERIFY(!controller.nodeForUID(QStringLiteral("T1a1")));
        QVERIFY(controller.nodeForUID(QStringLiteral("T1a"))->property("itemIsCollapsed").toBool());

        controller.expandItem(QStringLiteral("T1a"), QStringLiteral("P-MAP"));
        QTRY_VERIFY(controller.nodeForUID(QStringLiteral("T1a1")));
        // Collapsed once more, so that the new model below has a key to drop. Left expanded, the
        // last check would prove nothing.
        controller.collapseItem(QStringLiteral("T1a"), QStringLiteral("P-MAP"));
        QTRY_VERIFY(!controller.nodeForUID(QStringLiteral("T1a1")));

        // Another model starts from the recently completed sections again.
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        QCOMPARE(controller.collapsedItemKeys(), QStringList{"INTERNAL RECENTLY COMPLETED;P-MAP"});
        QVERIFY(controller.nodeForUID(QStringLiteral("T1a1")));
    }

    void listCollapseRemovesRowsInPlace()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        QQuickItem *root = controller.nodeList().constFirst();

        controller.collapseItem(QStringLiteral("T1"), QStringLiteral("P-MAP"));
        // Compared without waiting, since a list takes the rows out within the call. The three
        // rows below T1 leave 3 * 34 = 102 pixels, so T2 moves from 148 to 46 and the header from
        // 182 to 80.
        QCOMPARE(m_scene->nodePositions(), (QStringList{"INTERNAL SECTION HEADER -4,12", "T1 12,12", "T2 12,46",
                                                        "INTERNAL RECENTLY COMPLETED 12,80"}));
        QVERIFY(controller.nodeForUID(QStringLiteral("T1"))->property("itemIsCollapsed").toBool());
        // The second collapse of the same key changes nothing, and no rebuild follows.
        controller.collapseItem(QStringLiteral("T1"), QStringLiteral("P-MAP"));
        // Leaves time for queued work to run, so that the checks see the list as it stays.
        QTest::qWait(150);
        QCOMPARE(controller.nodeList().constFirst(), root);
        QCOMPARE(m_scene->nodePositions().size(), 4);
    }

    void recentlyCompletedCollapseRebuilds()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // The section starts collapsed, so it must be opened first for T3 to get a node.
        controller.expandItem(QStringLiteral("INTERNAL RECENTLY COMPLETED"), QStringLiteral("P-MAP"));
        QTRY_VERIFY(controller.nodeForUID(QStringLiteral("T3")));
        const int before = sceneBuilds();
        controller.collapseItem(QStringLiteral("INTERNAL RECENTLY COMPLETED"), QStringLiteral("P-MAP"));
        // Unlike an ordinary row, this section is not emptied within the call: T3 is still there
        // right after it and goes with the one rebuild that follows.
        QVERIFY(controller.nodeForUID(QStringLiteral("T3")));
        QTRY_VERIFY(!controller.nodeForUID(QStringLiteral("T3")));
        QCOMPARE(sceneBuilds(), before + 1);
    }

    void readOnlyListLocksEveryNode()
    {
        AIActionMapWidget &controller = m_scene->controller;
        // Set before the model, so that the nodes are locked as they are built.
        controller.setReadOnly(true);
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // The loop below would pass without testing anything on an empty list.
        QVERIFY(!controller.nodeList().isEmpty());
        for (const QQuickItem *node : controller.nodeList()) {
            QVERIFY(node->property("editDisabled").toBool());
            QVERIFY(node->property("dragDisabled").toBool());
            QVERIFY(node->property("dropDisabled").toBool());
        }
        // Locking the nodes is not enough: a drop between them lands on the container, so that has
        // to refuse as well.
        QVERIFY(!m_scene->item("mapContainer")->property("acceptDrop").toBool());
        QVERIFY(!m_scene->container()->property("isValidDropTarget").toBool());
    }

    void builtInListsRefuseEditsAndDrops_data()
    {
        QTest::addColumn<QString>("listUID");
        QTest::addColumn<bool>("taskDropDisabled");
        QTest::addColumn<bool>("validDropTarget");
        QTest::newRow("project") << "P-MAP" << false << true;
        QTest::newRow("inbox") << "GLOBAL INBOX" << false << true;
        QTest::newRow("trash") << "GLOBAL DELETED" << true << false;
        QTest::newRow("completed") << "GLOBAL COMPLETED" << true << false;
    }

    void builtInListsRefuseEditsAndDrops()
    {
        QFETCH(QString, listUID);
        QFETCH(bool, taskDropDisabled);
        QFETCH(bool, validDropTarget);
        AIActionMapWidget &controller = m_scene->controller;
        // Only the uid of the current list differs between the rows; the tasks loaded are the same
        // project's each time. The refusal thus follows from the list shown and not from the tasks
        // in it.
        controller.setCurrentProjectUID(listUID, 0);
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        const QQuickItem *task = controller.nodeForUID(QStringLiteral("T2"));
        QCOMPARE(task->property("dropDisabled").toBool(), taskDropDisabled);
        // Only drops depend on the list. In all four of them, trash and completed included, T2 can
        // still be edited and dragged.
        QVERIFY(!task->property("editDisabled").toBool());
        QVERIFY(!task->property("dragDisabled").toBool());
        QCOMPARE(m_scene->container()->property("isValidDropTarget").toBool(), validDropTarget);
        // A header of an ordinary project stays editable.
        QVERIFY(!controller.nodeForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"))->property("editDisabled").toBool());
    }

    // Every row scene is made in the one context the rows share, with the
    // row's identity written into the scene; shown another way, no node is kept.
    void nodesShareTheRowsContext()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleMindMap);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        const QQuickItem *node = controller.nodeForUID(QStringLiteral("T1a"));
        QCOMPARE(node->property("itemUID").toString(), QStringLiteral("T1a"));
        QCOMPARE(node->property("itemProjectUID").toString(), QStringLiteral("P-MAP"));
        QVERIFY(node->property("contextHasQtHandler").toBool());
        // The visual parent is the map container, so a node's x and y are map coordinates and do
        // not change with scrolling.
        QCOMPARE(node->parentItem(), m_scene->item("mapContainer"));
        QVERIFY(node->property("calls").toStringList().contains(QStringLiteral("setCollapsedIndicatorStyle 1")));
        // The rows' context is the parent of each component's own context.
        const QPointer<QQmlContext> shared(qmlContext(node)->parentContext());
        QCOMPARE(qmlContext(controller.nodeForUID(QStringLiteral("T2")))->parentContext(), shared.data());

        // A QPointer turns null when its object is destroyed, which makes the end of the old node
        // visible. The plain pointer must not be used after the switch.
        QPointer<const QQuickItem> previous(node);
        // Mind map and WBS load the same node component, so nodes could have been taken over, yet
        // the old one has to go.
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.reload();
        QTRY_VERIFY(!previous);
        // The nodes are gone but the shared context is not, and the new nodes hang below the same
        // one. Destroying it along with a node would pull it away from under the others.
        QVERIFY(shared);
        QCOMPARE(qmlContext(controller.nodeForUID(QStringLiteral("T1a")))->parentContext(), shared.data());
    }

    void modelResetMarksNodesStaleAndRebuildsOnce()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        ActionModel *model = m_scene->load(TaskViewFixture::project());
        controller.setModel(model);
        // Held by a QPointer, since the rebuild might destroy the node; the comparison below would
        // then see null.
        QPointer<QQuickItem> old(controller.nodeForUID(QStringLiteral("T2")));
        const int before = sceneBuilds();

        // Two resets in a row must lead to one rebuild. Until it has run, the old nodes stay on
        // screen and are marked as loading, because their model indexes ended with the reset.
        model->reloadItems();
        model->reloadItems();
        QVERIFY(old->property("itemIsLoading").toBool());
        QTRY_COMPARE(sceneBuilds(), before + 1);
        // Waits a little longer for a second rebuild that must not come; the count alone could be
        // right too early.
        QTest::qWait(120);
        QCOMPARE(sceneBuilds(), before + 1);
        // The rebuild of the same list fills the row it had.
        const QQuickItem *fresh = controller.nodeForUID(QStringLiteral("T2"));
        QCOMPARE(fresh, old.data());
        QVERIFY(!fresh->property("itemIsLoading").toBool());
        // The kept node must have been given a new index, as those from before the reset are no
        // longer valid.
        QVERIFY(fresh->property("itemModelIndex").value<QModelIndex>().isValid());
    }

    void restoreKeepsTheSelectedNode()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        ActionModel *model = m_scene->load(TaskViewFixture::project());
        controller.setModel(model);
        controller.selectionModel()->setCurrentIndex(model->indexForUID(QStringLiteral("T2"), QString()),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Created after the selection above, so the spy counts only what the reloads send.
        QSignalSpy selection(&controller, &AIActionMapWidget::selectionChanged);
        // With true the rebuild selects the task again and announces it once, with the index of T2
        // as argument. With false the selection is dropped without another signal, so the count
        // stays at 1.
        controller.reload(true);
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.at(0).at(0).value<QModelIndex>(), model->indexForUID(QStringLiteral("T2"), QString()));
        QVERIFY(controller.nodeForUID(QStringLiteral("T2"))->property("isSelected").toBool());

        controller.reload(false);
        QCOMPARE(selection.count(), 1);
        QCOMPARE(controller.selectionCount(), 0);
    }

    // A list read again from outside (after a sync) into a new model, as
    // the dock does: the selected task stays selected, the list where it was.
    void aListReadAgainKeepsTheSelectionAndPlace()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleList);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        const qreal rowY = controller.nodeForUID(QStringLiteral("T1b"))->y();
        // A view lower than the list, scrolled down to the row, which shows whole.
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        scrollView->setHeight(60);
        // Preconditions for the scrolling: the list must be higher than the view, and the offset
        // rowY - 20 must be above zero. T1b is at 114, so the offset is 94 and the view shows
        // 94..154, with the row's 114..144 whole.
        QVERIFY(scrollView->height() < controller.mapHeight() && rowY > 20);
        QMetaObject::invokeMethod(scrollView, "mapSetY", Q_ARG(QVariant, rowY - 20));
        // Read back from the view and not computed, so the later comparison is with the position
        // it really took.
        const QVariant placed = scrollView->property("contentY");
        QTRY_VERIFY(controller.nodeForUID(QStringLiteral("T1b")));
        controller.changeSelectionByIndex(QString(), QStringLiteral("T1b"), 0);

        // Has to come before setModel and holds for one rebuild only. The two setModel calls below
        // are alike except for this one, so the different outcomes come from it.
        controller.keepSelectionThroughRebuild();
        // Indexes of the old model mean nothing in a new one, so the selected task can only be
        // found again by its uid.
        ActionModel *again = m_scene->load(TaskViewFixture::project());
        controller.setModel(again, false);
        QCOMPARE(controller.currentUID(), QStringLiteral("T1b"));
        QCOMPARE(controller.selectionCount(), 1);
        QVERIFY(controller.nodeForUID(QStringLiteral("T1b"))->property("isSelected").toBool());
        QCOMPARE(scrollView->property("contentY"), placed);
        // Only that rebuild: the next one clears the selection as before.
        controller.setModel(m_scene->load(TaskViewFixture::project()), false);
        QCOMPARE(controller.selectionCount(), 0);
    }

    void viewSwitchesSelectTheNodeScene_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("component");
        QTest::newRow("mind map") << 0 << "ItemViewBasic.qml";
        QTest::newRow("wbs") << 1 << "ItemViewBasic.qml";
        QTest::newRow("list") << 2 << "ItemViewTree.qml";
        QTest::newRow("dashboard") << 3 << "ItemViewTree.qml";
        // A value that names no style falls back to the row scene of the list.
        QTest::newRow("unknown") << 7 << "ItemViewTree.qml";
    }

    void viewSwitchesSelectTheNodeScene()
    {
        QFETCH(int, style);
        QFETCH(QString, component);
        m_scene->controller.setMapStyle(Styles(style));
        // The path follows from setMapStyle alone; no model has been loaded here.
        QCOMPARE(m_scene->controller.nodeComponentPath(), QStringLiteral("qrc:/fixtures/") + component);
        // Without a folder of its own the controller loads the program's scenes.
        AIActionMapWidget program;
        program.setMapStyle(Styles(style));
        QCOMPARE(program.nodeComponentPath(), QStringLiteral("qrc:/QMLUI/Map/") + component);
    }

    void twoSwitchesReloadTwiceInTheLastStyle()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // The recorded calls pile up over the scene's life, so only the difference from an earlier
        // count says anything.
        const auto builds = [this] {
            return m_scene->container()->property("calls").toStringList().filter(QStringLiteral("dashboardOverlay")).size();
        };
        const int before = builds();
        // Each switch queues its own reload and neither replaces the other, hence two builds. The
        // style is read when a reload runs, and by then it is the list, so both builds set up the
        // list and none the WBS.
        controller.viewAsWBS();
        controller.viewAsList();
        QTRY_COMPARE(builds(), before + 2);
        QCOMPARE(controller.mapStyle(), Styles::XA_MapStyleList);
        const QStringList setups = m_scene->container()->property("calls").toStringList().filter("setupFlickableFor");
        QCOMPARE(setups.mid(setups.size() - 2), (QStringList{"setupFlickableForList", "setupFlickableForList"}));
    }

    void grabMapImageShowsTheMap()
    {
        AIActionMapWidget &controller = m_scene->controller;
        controller.setMapStyle(Styles::XA_MapStyleWBS);
        controller.setModel(m_scene->load(TaskViewFixture::project()));
        // The window has to be on screen before its content can be grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&m_scene->view));
        const QImage image = controller.grabMapImage();
        QVERIFY(!image.isNull());
        // The image covers the container, so it is not limited to the part of the map that the
        // view shows.
        QCOMPARE(image.size(), m_scene->item("mapContainer")->size().toSize());
    }

private:
    // Each scene build resets the container's overlays once.
    int sceneBuilds() const
    {
        // Counts over the whole life of the scene, including the first build made by setModel.
        // Callers take the count before an action and compare with before + 1.
        return m_scene->container()->property("calls").toStringList().filter(QStringLiteral("dashboardOverlay")).size();
    }

    // Owned here and released in cleanup(); node pointers taken from it are not valid beyond their
    // test.
    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewLayout)
#include "tst_taskviewlayout.moc"
