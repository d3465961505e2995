/*
 * Sends synthetic mouse and key events to a map node in a window and compares the calls its
 * controller recorded, as strings, with the expected list. Every test starts with a new host and
 * creates its node there, then acts on it through window events, QML properties or QML functions.
 * Taking the log also empties it, so each comparison covers what happened since the previous take.
 * The lists are compared in order and with exact spelling, so an extra, missing or reordered call
 * fails the test.
 */
#include "mapnodehost.h"
#include "testenvironment.h"

#include <QStyleHints>

// What a map node reports for the mouse and the title editor: selection,
// menus, the drag on the map with its frame, and the title edit cycle.
class TestMapNodeMouse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapNodeHost::prepareProcess(); }

    void init()
    {
        // A new host per data row keeps selection, recorded calls and controller settings from
        // leaking into the next row.
        m_host = std::make_unique<MapNodeHost>();
        QVERIFY(m_host->show());
    }

    void cleanup()
    {
        // The host goes first, so that warnings raised while its scene is torn down are still
        // counted by the check that follows.
        m_host.reset();
        SceneWarnings::verifyNone();
    }

    // The modifiers travel as int and are turned back into flags for the click. The same number
    // ends the expected call, so the control row expects 67108864 (0x04000000) there and the plain
    // row 0.
    void clickSelectsOnce_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << 0;
        QTest::newRow("control") << int(Qt::ControlModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
    }
    // A press sets up the drop marker before it is known whether a drag follows; the release takes
    // it away, and only then is the selection reported. The order of the three strings checks
    // this.
    void clickSelectsOnce()
    {
        QFETCH(int, modifiers);
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        // On the empty middle of the band: the idle title lets the press through.
        const QPoint point = MapNodeHost::at(node, 60, 14);
        QTest::mouseClick(&m_host->window, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), point);
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"initDropTargetMarker 60,14 1", "removeMapDropTargetMarker",
                              QStringLiteral("changeSelectionByIndex  %1").arg(modifiers)}));
        QVERIFY(node->property("isSelected").toBool());
        QVERIFY(node->hasActiveFocus());

        // Already selected: the controller is not asked again.
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {}, point, 500);
        // The press and release still report the marker pair. The 500 ms delay before this second
        // click keeps it apart from the first, so that it is not taken for a double click.
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"initDropTargetMarker 60,14 1", "removeMapDropTargetMarker"}));
    }

    void rightClickSelectsAndOpensTheMenu()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        // Control is held on purpose: the expected selection call still ends in 0, so a right
        // click selects without passing the modifier on.
        QTest::mouseClick(&m_host->window, Qt::RightButton, Qt::ControlModifier, MapNodeHost::at(node, 100, 20));
        // Selection comes before the menu. 100,20 is the click in node coordinates and 40,40 the
        // node's place in the container. No marker call appears, so a right press does not prepare
        // a drag.
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"changeSelectionByIndex  0", "showContextMenu 100,20 40,40"}));
    }

    // Type "I" makes the node a header. Its body has to ignore clicks and drags, while the
    // expand/collapse button on its corner stays usable.
    void headerNodeIgnoresTheMouse()
    {
        MapNodeSetup setup;
        setup.type = QStringLiteral("I");
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        // Without children there would be nothing to collapse, and the button check at the end
        // relies on it.
        node->setProperty("itemHasChildren", true);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
            QTest::mouseClick(&m_host->window, button, {}, MapNodeHost::at(node, 150, 14), 500);
        dragFrom(node, QPoint(150, 14), QPoint(300, 200));
        // One look at the log covers the left click, the right click and the whole drag, since
        // nothing has emptied it in between.
        QCOMPARE(m_host->controller.take(), QStringList());
        QVERIFY(!node->property("isSelected").toBool());
        // Its expand/collapse button still works.
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {}, MapNodeHost::at(node, 0, 0), 500);
        QCOMPARE(m_host->controller.take(), QStringList{"collapseItem T1 P1"});
    }

    // Follows one drag from press to drop. The pointer starts at 60,14 in the node and moves by
    // 144,162 in two stages, so that the frame can be measured in the middle of the drag.
    void dragReportsAndDrops()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        // The frame is looked up before the drag because it changes its parent during it; the
        // pointer stays good for the checks before, during and after.
        QQuickItem *frame = MapNodeHost::part(node, "itemViewDragFrame");
        QVERIFY(!frame->isVisible());

        const QPoint start = MapNodeHost::at(node, 60, 14);
        QTest::mousePress(&m_host->window, Qt::LeftButton, {}, start);
        moveInSteps(start, start + QPoint(120, 150));
        QVERIFY(node->property("inDragOperation").toBool());
        // The frame lives in the map container above every node and follows the pointer.
        QCOMPARE(frame->parentItem(), m_host->container);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->z(), 100.0);
        QQuickItem *label = frame->childItems().constFirst();
        QCOMPARE(label->property("text").toString(), QStringLiteral("Drag to rearrange"));
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), 17);
        // From there on it moves with the pointer.
        const QPointF framePosition = frame->position();
        moveInSteps(start + QPoint(120, 150), start + QPoint(144, 162));
        QCOMPARE(frame->position(), framePosition + QPointF(24, 12));
        // Reads the log without emptying it, because the order of the whole drag is checked after
        // the release. The trigger comes from a timer, hence the retrying check.
        QTRY_VERIFY(m_host->controller.calls.contains(QStringLiteral("dragScrollTrigger 1 1")));
        // The own highlight never shows on the dragged node.
        node->setProperty("showDragOverMarker", true);
        QVERIFY(!MapNodeHost::part(node, "dragOverMarkerFrame")->isVisible());
        node->setProperty("showDragOverMarker", false);

        QTest::mouseRelease(&m_host->window, Qt::LeftButton, {}, start + QPoint(144, 162));
        QStringList calls = m_host->controller.take();
        // The timer may have fired any number of times, between any two other calls. Its entries
        // are removed so that the checks by position below hold.
        calls.removeAll(QStringLiteral("dragScrollTrigger 1 1"));
        QCOMPARE(calls.first(), QStringLiteral("initDropTargetMarker 60,14 1"));
        QCOMPARE(calls.at(1), QStringLiteral("initMapDragSource 1"));
        // Moves in the container's coordinates: the node sits at 40,40.
        QVERIFY(calls.contains(QStringLiteral("updateMapDropTargetMarker 244,216 1")));
        // The marker is removed before the drop is reported. Unlike the marker updates, the drop
        // is in node coordinates: 60 + 144 = 204 and 14 + 162 = 176.
        QCOMPARE(calls.mid(calls.size() - 2),
                 (QStringList{"removeMapDropTargetMarker", "dropNodeAt 204,176 1"}));

        QVERIFY(!node->property("inDragOperation").toBool());
        // The frame has to return to its node, or it would stay behind in the container and the
        // next drag would start from a wrong parent.
        QCOMPARE(frame->parentItem(), node);
        QVERIFY(!frame->isVisible());
        QTest::qWait(120);
        QCOMPARE(m_host->controller.take(), QStringList()); // the scroll timer has stopped
    }

    // Each row switches off dragging through one property alone, so that either is shown to be
    // enough by itself.
    void noDragWithout_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("read-only task") << QByteArray("itemIsReadOnly") << QVariant(true);
        QTest::newRow("read-only view") << QByteArray("isDragable") << QVariant(false);
    }
    void noDragWithout()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        node->setProperty(property, value);
        // Selecting must still work on a node that cannot be dragged. It also leaves the node
        // selected, so the drag below is not expected to report a selection.
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {}, MapNodeHost::at(node, 60, 14));
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"initDropTargetMarker 60,14 1", "removeMapDropTargetMarker",
                              "changeSelectionByIndex  0"}));

        dragFrom(node, QPoint(60, 14), QPoint(300, 220));
        // The press and release leave the same pair as a click on a selected node. Neither a drag
        // source nor a marker update may appear between them.
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"initDropTargetMarker 60,14 1", "removeMapDropTargetMarker"}));
        QVERIFY(!MapNodeHost::part(node, "itemViewDragFrame")->isVisible());
        QCOMPARE(node->position(), QPointF(40, 40));
    }

    // Calls the node's cancel function directly, with the button still down; no key is sent here.
    void escapeCancelsTheDrag()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        const QPoint start = MapNodeHost::at(node, 60, 14);
        QTest::mousePress(&m_host->window, Qt::LeftButton, {}, start);
        moveInSteps(start, start + QPoint(100, 100));
        QVERIFY(node->property("inDragOperation").toBool());
        // Throws away what the press and the moves reported, so that the last comparison sees only
        // the cancel and what comes after it.
        m_host->controller.take();

        MapNodeHost::call(node, "cancelDrag");
        QVERIFY(!node->property("inDragOperation").toBool());
        QVERIFY(!MapNodeHost::part(node, "itemViewDragFrame")->isVisible());
        // The button is still held, so these moves would resume the drag if the cancel had not
        // ended it for the whole press.
        moveInSteps(start + QPoint(100, 100), start + QPoint(140, 140));
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, {}, start + QPoint(140, 140));
        // One marker removal is allowed for the cancel and the release together, and no drop.
        QCOMPARE(m_host->controller.take(), QStringList{"removeMapDropTargetMarker"});
    }

    void longPressNeitherSelectsNorOpens()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        const QPoint point = MapNodeHost::at(node, 60, 14);
        QTest::mousePress(&m_host->window, Qt::LeftButton, {}, point);
        // The limit is read from the platform's style hints, and the extra 200 ms puts the release
        // clearly past it. A shorter press would count as a click and select the node.
        QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, {}, point);
        QCOMPARE(m_host->controller.take(),
                 (QStringList{"initDropTargetMarker 60,14 1", "removeMapDropTargetMarker"}));
        QVERIFY(!node->property("isSelected").toBool());
    }

    // The highlight needs both the flag and a matching segment. The last row sets the flag for
    // segment 2, which is not this node's, and expects nothing to show.
    void dropHighlight_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("visible");
        QTest::newRow("marked") << true << 0 << true;
        QTest::newRow("not marked") << false << 0 << false;
        QTest::newRow("other segment") << true << 2 << false;
    }
    void dropHighlight()
    {
        QFETCH(bool, marked);
        QFETCH(int, segment);
        QFETCH(bool, visible);
        MapNodeSetup setup;
        // At scale 2 the border is 4 wide. The frame starts 2 outside the node on the left and top
        // and is 4 larger in each direction, so it reaches 2 beyond every edge.
        setup.scale = 2;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("showDragOverMarker", marked);
        node->setProperty("showDragOverMarkerInSegment", segment);
        QQuickItem *marker = MapNodeHost::part(node, "dragOverMarkerFrame");
        QCOMPARE(marker->isVisible(), visible);
        QCOMPARE(marker->position(), QPointF(-2, -2));
        QCOMPARE(marker->size(), node->size() + QSizeF(4, 4));
        // The border is a grouped QML property, so its width is read through the object behind it.
        if (visible)
            QCOMPARE(marker->property("border").value<QObject *>()->property("width").toInt(), 4);
    }

    // Behaviour 1 opens the inspector and 0 starts editing in place. The call column serves only
    // as a flag: an empty string means that the inspector must not be called.
    void doubleClick_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("editing");
        QTest::newRow("inspector") << 1 << "showTaskInspector" << false;
        QTest::newRow("edit in place") << 0 << "" << true;
    }
    void doubleClick()
    {
        QFETCH(int, behaviour);
        QFETCH(QString, call);
        QFETCH(bool, editing);
        m_host->controller.doubleClickBehaviour = behaviour;
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        QTest::mouseDClick(&m_host->window, Qt::LeftButton, {}, MapNodeHost::at(node, 60, 14));
        const QStringList calls = m_host->controller.take();
        // Looks for single calls instead of comparing the list, since the clicks that make up a
        // double click leave selection and marker calls of their own.
        QVERIFY(calls.contains(QStringLiteral("itemDoubleClickDefaultBehaviour")));
        QCOMPARE(calls.contains(QStringLiteral("showTaskInspector")), !call.isEmpty());
        QQuickItem *editor = MapNodeHost::part(node, "itemTitleInput");
        QCOMPARE(editor->property("isActive").toBool(), editing);
        QCOMPARE(node->property("isEditing").toBool(), editing);
    }

    // A control on the band selects its node first and then does its own work, without the marker
    // calls that a press on the empty band makes. The progress gauge is the exception and reports
    // nothing.
    void bandControls_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("completion box") << QByteArray("itemCompletedImage") << false
                                        << QStringList{"changeSelectionByIndex  0", "toggleCompletedForIndex"};
        // The controller refuses a read-only node's tick and says why.
        QTest::newRow("completion box, read-only") << QByteArray("itemCompletedImage") << true
                                                   << QStringList{"changeSelectionByIndex  0", "toggleCompletedForIndex"};
        // The bar's x and its middle, unrounded, in node coordinates: 300 - 4 - 6, 5 + 17 / 2.
        QTest::newRow("priority bar") << QByteArray("itemPriorityButton") << false
                                      << QStringList{"changeSelectionByIndex  0",
                                                     "displayPriorityPickerAt 290,13.5 1"};
        // The node is still selected, but the picker call is absent, so here the node itself holds
        // back, unlike with the completion box.
        QTest::newRow("priority bar, read-only") << QByteArray("itemPriorityButton") << true
                                                 << QStringList{"changeSelectionByIndex  0"};
        QTest::newRow("attachment clip, read-only") << QByteArray("itemAttachmentImage") << true
                                                    << QStringList{"changeSelectionByIndex  0",
                                                                   "goToAttachmentForItem T1"};
        QTest::newRow("note, read-only") << QByteArray("itemNoteImage") << true
                                         << QStringList{"changeSelectionByIndex  0",
                                                        "showCommentInspectorForItem T1"};
        // The progress gauge keeps its clicks.
        QTest::newRow("progress") << QByteArray("itemProgressImage") << false << QStringList();
    }
    void bandControls()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, calls);
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        node->setProperty("itemIsReadOnly", readOnly);
        // An attachment, a note and a progress value are set for every row, so that whichever
        // control the row names is visible and can be clicked.
        node->setProperty("itemAttachmentCount", 1);
        node->setProperty("itemHasNote", true);
        node->setProperty("itemProgress", 50);
        QQuickItem *item = MapNodeHost::part(node, control.constData());
        QVERIFY(item->isVisible());
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {},
                          MapNodeHost::at(item, item->width() / 2, item->height() / 2));
        QCOMPARE(m_host->controller.take(), calls);
        // The tick follows the controller's reload only.
        QVERIFY(!MapNodeHost::part(node, "itemCompletedImage")->property("isChecked").toBool());
    }

    void expandCollapseButton_data()
    {
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<QString>("call");
        QTest::newRow("open") << false << "collapseItem T1 P1";
        QTest::newRow("collapsed") << true << "expandItem T1 P1";
    }
    void expandCollapseButton()
    {
        QFETCH(bool, collapsed);
        QFETCH(QString, call);
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        node->setProperty("itemHasChildren", true);
        node->setProperty("itemIsCollapsed", collapsed);
        // The point lies 3 outside the node's corner, so this also checks that the button reaches
        // beyond the node and takes clicks there.
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {}, MapNodeHost::at(node, -3, -3));
        QCOMPARE(m_host->controller.take(), QStringList{call});
        // The node only asks; its own flag stays as it was until someone sets the property from
        // outside.
        QCOMPARE(node->property("itemIsCollapsed").toBool(), collapsed);
    }

    // An empty typed text means that no key but the closing one is sent. The last column is the
    // title expected afterwards in both the editor and the node.
    void titleEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("shown");
        QTest::newRow("return commits once") << "Call the bank" << int(Qt::Key_Return) << false
                                             << QStringList{"dataChangedByIndex  name Call the bank"}
                                             << "Call the bank";
        QTest::newRow("escape restores") << "Call the bank" << int(Qt::Key_Escape) << false << QStringList()
                                         << "Write the report";
        QTest::newRow("unchanged title makes no call") << "" << int(Qt::Key_Return) << false << QStringList()
                                                       << "Write the report";
        QTest::newRow("refused commit shows the stored title")
            << "Call the bank" << int(Qt::Key_Return) << true
            << QStringList{"dataChangedByIndex  name Call the bank"} << "Write the report";
    }
    void titleEdit()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(bool, refused);
        QFETCH(QStringList, calls);
        QFETCH(QString, shown);
        m_host->controller.refuseEdits = refused;
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        QQuickItem *editor = MapNodeHost::part(node, "itemTitleInput");

        // Selecting through the function leaves no entry in the log; the rows that expect an empty
        // list depend on that.
        MapNodeHost::call(node, "select", {false});
        MapNodeHost::call(node, "startEdit");
        QVERIFY(node->property("isEditing").toBool());
        QVERIFY(editor->property("isActive").toBool());
        // Typing replaces the old title instead of adding to it, as the expected "Call the bank"
        // shows.
        if (!typed.isEmpty())
            typeText(typed);
        QTest::keyClick(&m_host->window, Qt::Key(key));

        QCOMPARE(m_host->controller.take(), calls);
        QVERIFY(!node->property("isEditing").toBool());
        QVERIFY(!editor->property("isActive").toBool());
        // Editor and node are checked separately. After a refused commit the editor must drop the
        // typed text again, or it would show a title that was never stored.
        QCOMPARE(editor->property("text").toString(), shown);
        QCOMPARE(node->property("itemTitle").toString(), shown);
    }

    // No Return is sent: losing the selection has to end the edit and store the title, exactly
    // once.
    void focusLossCommits()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        MapNodeHost::call(node, "select", {false});
        MapNodeHost::call(node, "startEdit");
        typeText(QStringLiteral("Plan"));
        MapNodeHost::call(node, "deselect");
        QCOMPARE(m_host->controller.take(), QStringList{"dataChangedByIndex  name Plan"});
        QVERIFY(!node->property("isSelected").toBool());
        QCOMPARE(MapNodeHost::part(node, "itemTitleInput")->property("text").toString(), QStringLiteral("Plan"));
    }

    // A title changed and changed back is stored both times, and a refill
    // after a cancelled edit still reaches the editor.
    void editorFollowsEveryStoredTitle()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        QQuickItem *editor = MapNodeHost::part(node, "itemTitleInput");
        MapNodeHost::call(node, "select", {false});
        // The second title is the one the node started with. It must still be reported, which
        // fails if a commit is compared with the first title instead of the last stored one,
        // "Second".
        for (const QString &title : {QStringLiteral("Second"), QStringLiteral("Write the report")}) {
            MapNodeHost::call(node, "startEdit");
            typeText(title);
            QTest::keyClick(&m_host->window, Qt::Key_Return);
            QCOMPARE(m_host->controller.take(), QStringList{QStringLiteral("dataChangedByIndex  name ") + title});
        }
        MapNodeHost::call(node, "startEdit");
        typeText(QStringLiteral("Dropped"));
        QTest::keyClick(&m_host->window, Qt::Key_Escape);
        // Typing changed the editor's text on its own and Escape put it back. A title set from
        // outside afterwards must still get through, and neither step may call the controller.
        node->setProperty("itemTitle", QStringLiteral("Renamed elsewhere"));
        QCOMPARE(editor->property("text").toString(), QStringLiteral("Renamed elsewhere"));
        QCOMPARE(m_host->controller.take(), QStringList());
    }

    void readOnlyTitleIsNotEditable()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        node->setProperty("itemIsReadOnly", true);
        MapNodeHost::call(node, "startEdit");
        QVERIFY(!node->property("isEditing").toBool());
        QVERIFY(!MapNodeHost::part(node, "itemTitleInput")->property("isActive").toBool());
        // Ending an edit that never began must do no harm, and lifting the read-only flag
        // afterwards must not make the title editable by itself.
        MapNodeHost::call(node, "disableEditMode");
        node->setProperty("itemIsReadOnly", false);
        QVERIFY(!MapNodeHost::part(node, "itemTitleInput")->property("editable").toBool());
    }

private:
    // The keys go to whatever has the focus in the window, so an edit must have been started.
    // Characters outside Latin-1 become 0 here, so test texts have to stay within it.
    void typeText(const QString &text)
    {
        for (const QChar character : text)
            QTest::keyClick(&m_host->window, character.toLatin1());
    }

    // Sends a row of moves, as a real pointer would, with the event loop running between them. The
    // button must already be down for this to be a drag.
    void moveInSteps(QPoint from, QPoint to)
    {
        const int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing keeps the steps even and the last one exact: for a way
            // of 150 the first step is 12.5, rounded to 13, and the twelfth is 1800 / 12 = 150.
            QTest::mouseMove(&m_host->window, from + (to - from) * i / steps);
            QTest::qWait(5);
        }
    }

    // Both points are in node coordinates and are converted before the press, so the way stays
    // fixed whatever the node does. The 500 ms delay keeps the press from pairing with an earlier
    // click.
    void dragFrom(QQuickItem *node, QPoint from, QPoint to)
    {
        const QPoint start = MapNodeHost::at(node, from.x(), from.y());
        const QPoint end = MapNodeHost::at(node, to.x(), to.y());
        QTest::mousePress(&m_host->window, Qt::LeftButton, {}, start, 500);
        moveInSteps(start, end);
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, {}, end);
    }

    std::unique_ptr<MapNodeHost> m_host;
};

QUORVANE_TEST_MAIN(TestMapNodeMouse)
#include "tst_mapnodemouse.moc"
