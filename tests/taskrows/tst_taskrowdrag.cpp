/*
 * Drives a task row with synthetic mouse and key events, or by invoking its methods by name, then
 * reads back the row's properties and the controller calls that were recorded. init() builds a new
 * host for every test function and data row, and cleanup() destroys it. Desktop tests make their
 * row with taskRow() or createRow() and look at m_host->handler.calls. Touch tests use touchRow(),
 * which switches the platform name and passes m_touch as the controller, so their calls land in
 * m_touch.calls. Looking in the wrong list makes a negative check pass without testing anything.
 */
#include "taskrowhost.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QQmlProperty>
#include <QStyleHints>
#include <QtTest>

// The stand-in controller that answers the touch style on the phone platforms,
// as the real one does, and hands the rows the window as the scene root.
class TouchTaskHandler : public RecordingTaskHandler
{
    Q_OBJECT

public:
    // Borrowed from the current host by init(). uiFeatureMobileDrag() dereferences it with no null
    // check, so it must be set before a row can ask.
    XAGlobalsHandler *globals = nullptr;
    // The window's content item. touchDragAndEscape() expects the floating marker to be reparented
    // to this same item.
    QQuickItem *root = nullptr;

    // Reads the platform name afresh on every call, so the answer follows the last
    // setPlatformName(): false for the "windows" that init() sets, true once touchRow() has set
    // "ios".
    Q_INVOKABLE bool uiFeatureMobileDrag() const
    {
        const QString platform = globals->platformName();
        return platform == QLatin1String("ios") || platform == QLatin1String("android");
    }
    Q_INVOKABLE QQuickItem *sceneRoot() const { return root; }
};

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the function
// of the same name, which then runs once per row of it, with init() and cleanup() around each run.
class TestTaskRowDrag : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the process is prepared before any TaskRowHost
    // exists.
    void initTestCase() { TaskRowHost::prepareProcess(); }

    // m_touch outlives the hosts, so its two pointers have to be aimed at the new host and its
    // recorded calls emptied here. Otherwise a test would see calls from the one before and
    // pointers into a destroyed host.
    void init()
    {
        m_host = std::make_unique<TaskRowHost>();
        // Desktop is the starting point of every test; touchRow() overrides it before it creates
        // its row.
        m_host->globals.setPlatformName(QStringLiteral("windows"));
        m_touch.globals = &m_host->globals;
        m_touch.root = m_host->window.contentItem();
        m_touch.calls.clear();
        SceneWarnings::take();
    }

    void cleanup()
    {
        // The host goes first, so that warnings raised while the scene is torn down are still
        // covered by the check that follows. Qt Test calls cleanup() after a failed test too,
        // hence no test has to release the host itself.
        m_host.reset();
        SceneWarnings::verifyNone();
    }

    // A desktop drag of one task: the drag item asks for the data when the
    // pointer leaves the press point, and nobody takes the drop offscreen.
    void singleDragCarriesThreeFormats()
    {
        QQuickItem *row = taskRow(QStringLiteral("T7"), QStringLiteral("P-HOME"));
        QQuickItem *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        QVERIFY(dragItem && dragItem->isVisible());

        // Press, move and release are all over when this returns; the checks below read what the
        // drag left behind on the drag item.
        dragAcross(row);

        const QVariantMap data = dragItem->property("mimeData").toMap();
        // QVariantMap returns its keys sorted, so the expected list is in alphabetical order and
        // not in the order of insertion.
        QCOMPARE(data.keys(), (QStringList{"vellomarin/aiitems_id", "vellomarin/drag/source/aiprojects_uid",
                                           "vellomarin/drag/source/type"}));
        QCOMPARE(data.value("vellomarin/aiitems_id").toString(), QStringLiteral("T7"));
        QCOMPARE(data.value("vellomarin/drag/source/aiprojects_uid").toString(), QStringLiteral("P-HOME"));
        // Compared as text, so a number 0 and a string "0" both pass.
        QCOMPARE(data.value("vellomarin/drag/source/type").toString(), QStringLiteral("0"));
        QCOMPARE(dragItem->property("keys").toStringList(),
                 (QStringList{"vellomarin/aiitems_id", "vellomarin/drag/source/aiprojects_uid",
                              "vellomarin/drag/source/type"}));
        // Dropped nowhere: the row is back to rest and the list is not reloaded.
        QCOMPARE(row->property("inDragOperation").toBool(), false);
        QVERIFY(!m_host->handler.calls.contains(QStringLiteral("reloadAfterDrag")));
    }

    // A row of a multi-selection hands over the controller's data as it comes.
    void multiSelectionDragCarriesTheSelection()
    {
        QQuickItem *row = taskRow(QStringLiteral("T2"), QStringLiteral("P-HOME"));
        // The values mix numbers and strings on purpose of the comparison below, which is made on
        // the whole map and so covers the type as well as the text of each entry.
        QVariantMap selection{{"vellomarin/drag/source/type", 0}, {"xa-action", "MOVE TASKS"}, {"xa-uidcount", 3},
                              {"xa-uid-0", "T1"}, {"xa-uid-1", "T2"}, {"xa-uid-2", "T3"}};
        // The order differs from the map's own: sorted keys would begin with "xa-action"...
        // whereas this list begins with the type key. A row that rebuilt the keys from the map
        // would fail the last check.
        const QStringList keys{"vellomarin/drag/source/type", "xa-action", "xa-uidcount", "xa-uid-0", "xa-uid-1",
                               "xa-uid-2"};
        m_host->handler.selectionDragData = selection;
        m_host->handler.selectionDragKeys = keys;
        // The handler's selection data is already in place here, before the drag that will ask for
        // it.
        TaskRowHost::call(row, "select", {true});

        dragAcross(row);

        QQuickItem *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        QCOMPARE(dragItem->property("multiSelection").toBool(), true);
        QCOMPARE(dragItem->property("mimeData").toMap(), selection);
        QCOMPARE(dragItem->property("keys").toStringList(), keys);
    }

    // Rows that cannot be dragged have no drag item; a row whose drag mode
    // was switched off keeps its clicks but never starts a drag.
    void dragSourceByRowKind_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("readOnly");
        // "shown" is the visibility of the drag item and "drags" is whether it can start a drag.
        // The two part only for the read-only task, which keeps the item for its clicks.
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("drags");

        QTest::newRow("task") << "T1" << "" << false << true << true;
        // It takes the clicks that select it, and drags nothing.
        QTest::newRow("read-only task") << "T1" << "" << true << true << false;
        QTest::newRow("project row") << "P1" << "P" << false << false << false;
        QTest::newRow("read-only project row") << "P1" << "P" << true << false << false;
        QTest::newRow("section row") << "INTERNAL SECTION HEADER" << "I" << false << false << false;
        // The type is empty, as for a plain task, so it is the uid alone that sets this row apart
        // from the first one.
        QTest::newRow("recently completed") << "INTERNAL RECENTLY COMPLETED" << "" << false << false << false;
    }

    void dragSourceByRowKind()
    {
        QFETCH(QString, uid);
        QFETCH(QString, type);
        QFETCH(bool, readOnly);
        QFETCH(bool, shown);
        QFETCH(bool, drags);

        // Created directly, because taskRow() has no parameter for the type.
        QQuickItem *row = m_host->createRow(uid, type);
        row->setProperty("itemIsReadOnly", readOnly);
        QQuickItem *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        QCOMPARE(dragItem->isVisible(), shown);
        // Both conditions count: a hidden item drags nothing, whatever its dragEnabled says.
        QCOMPARE(dragItem->isVisible() && dragItem->property("dragEnabled").toBool(), drags);
    }

    void readOnlyTaskSelectsOnClick()
    {
        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        row->setProperty("itemIsReadOnly", true);
        // Drops what creating and setting up the row may have recorded, so that the filter below
        // sees the click alone.
        m_host->handler.calls.clear();
        // Not taken for the second click of a double click with anything before.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_host->click(row, Qt::LeftButton, titleBand(row));
        // filter() matches by substring, but the result is compared exactly: one selection call,
        // with the two spaces as recorded. A second call would make the list longer and fail.
        QCOMPARE(m_host->handler.calls.filter(QStringLiteral("changeSelectionByIndex")),
                 QStringList{"changeSelectionByIndex  T1 0"});
        dragAcross(row);
        // An empty map means that the drag item was never given data, which is how the test tells
        // that no drag began.
        QCOMPARE(TaskRowHost::part(row, "xaQuickItemViewDrag")->property("mimeData").toMap(), QVariantMap());
    }

    void disabledDragModeStillClicks()
    {
        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        TaskRowHost::call(row, "disableDragMode");
        QQuickItem *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        QCOMPARE(dragItem->property("dragEnabled").toBool(), false);

        // The drag attempt comes before the clicks; its recorded calls are cleared below and its
        // press is left behind by the wait.
        dragAcross(row);
        QCOMPARE(dragItem->property("mimeData").toMap(), QVariantMap());
        m_host->handler.calls.clear();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // No wait between these two clicks, so the second one makes a double click. The full list
        // is compared: the selection changes once, on the first click, and the second brings only
        // the double-click calls.
        m_host->click(row, Qt::LeftButton, titleBand(row));
        m_host->click(row, Qt::LeftButton, titleBand(row));
        QCOMPARE(m_host->handler.calls,
                 (QStringList{"changeSelectionByIndex  T1 0", "itemDoubleClickDefaultBehaviour", "showTaskInspector"}));
    }

    // After the drag: a move taken by any receiver reloads the list once.
    void dragEndReloadsOnlyAfterAMove_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("dropTarget");
        QTest::addColumn<bool>("reloads");

        QTest::newRow("ignored") << int(Qt::IgnoreAction) << true << false;
        QTest::newRow("copied") << int(Qt::CopyAction) << true << false;
        QTest::newRow("moved") << int(Qt::MoveAction) << true << true;
        // This row refuses drops itself, yet it is the source here, so a finished move must still
        // reload the list.
        QTest::newRow("moved from a row without drops") << int(Qt::MoveAction) << false << true;
    }

    void dragEndReloadsOnlyAfterAMove()
    {
        QFETCH(int, action);
        QFETCH(bool, dropTarget);
        QFETCH(bool, reloads);

        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        if (!dropTarget)
            TaskRowHost::call(row, "disableDropMode");
        QObject *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        // Invoking the drag item's methods by name replaces a real drag, whose resulting action
        // the test could not choose. invokeMethod() returns false if no method fits the name and
        // arguments, so QVERIFY also catches a renamed method.
        QVERIFY(QMetaObject::invokeMethod(dragItem, "dragStarted"));
        QCOMPARE(row->property("inDragOperation").toBool(), true);
        QVERIFY(TaskRowHost::part(row, "longPressMarker")->isVisible());
        // The action travels as a plain int, which is why the data table casts the Qt enum values.
        QVERIFY(QMetaObject::invokeMethod(dragItem, "dragFinished", Q_ARG(int, action)));
        QCOMPARE(row->property("inDragOperation").toBool(), false);
        // count() compares whole entries, so this asks for exactly one reload after a move and
        // none after an ignored or copied drop.
        QCOMPARE(m_host->handler.calls.count(QStringLiteral("reloadAfterDrag")), reloads ? 1 : 0);
    }

    // The list scrolls every 50 ms while the row is dragged, and not after.
    void autoScrollRunsOnlyDuringTheDrag()
    {
        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        QObject *dragItem = TaskRowHost::part(row, "xaQuickItemViewDrag");
        QVERIFY(QMetaObject::invokeMethod(dragItem, "dragStarted"));
        // Three ticks at 50 ms take about 150 ms; QTRY_VERIFY keeps the event loop running
        // meanwhile, without which the timer would not fire.
        QTRY_VERIFY(m_host->handler.calls.count(QStringLiteral("dragScrollTreeTrigger")) >= 3);
        QVERIFY(QMetaObject::invokeMethod(dragItem, "dragFinished", Q_ARG(int, int(Qt::IgnoreAction))));
        // Counted after the drag has ended. The 200 ms that follow would leave room for about four
        // more ticks if the timer were still running.
        const int ticks = m_host->handler.calls.count(QStringLiteral("dragScrollTreeTrigger"));
        QTest::qWait(200);
        QCOMPARE(m_host->handler.calls.count(QStringLiteral("dragScrollTreeTrigger")), ticks);
    }

    // Segments 1 before, 0 onto and 2 after the row; never on the dragged
    // row or on a row whose drop mode is off.
    void dropMarkers_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("segment");
        QTest::addColumn<bool>("dragged");
        QTest::addColumn<bool>("dropTarget");
        // Name of the one marker expected to show, or empty when none may.
        QTest::addColumn<QString>("visibleMarker");

        QTest::newRow("before") << true << 1 << false << true << "dragOverMarkerFrameAbove";
        QTest::newRow("onto") << true << 0 << false << true << "dragOverMarkerFrame";
        QTest::newRow("after") << true << 2 << false << true << "dragOverMarkerFrameBelow";
        QTest::newRow("not marked") << false << 1 << false << true << "";
        // Segment 0 would show the middle marker, as in "onto"; only the dragged flag suppresses
        // it.
        QTest::newRow("the dragged row") << true << 0 << true << true << "";
        QTest::newRow("drops off") << true << 2 << false << false << "";
    }

    void dropMarkers()
    {
        QFETCH(bool, shown);
        QFETCH(int, segment);
        QFETCH(bool, dragged);
        QFETCH(bool, dropTarget);
        QFETCH(QString, visibleMarker);

        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        row->setY(60);
        if (!dropTarget)
            TaskRowHost::call(row, "disableDropMode");
        row->setProperty("inDragOperation", dragged);
        row->setProperty("showDragOverMarkerInSegment", segment);
        row->setProperty("showDragOverMarker", shown);
        // Gathers every visible marker instead of testing the expected one, so that a second
        // marker showing by mistake is caught too.
        QStringList visible;
        for (const char *marker : {"dragOverMarkerFrameAbove", "dragOverMarkerFrame", "dragOverMarkerFrameBelow"}) {
            if (TaskRowHost::part(row, marker)->isVisible())
                visible << QString::fromLatin1(marker);
        }
        // With none visible the join gives an empty string, which matches the rows with an empty
        // name. Two visible markers give a text with a comma, which matches no row.
        QCOMPARE(visible.join(QLatin1Char(',')), visibleMarker);
    }

    // The line after a row starts one tree indent in when the list is a tree.
    void lowerMarkerIndent_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<double>("left");

        QTest::newRow("flat list") << true << -2.0;
        // One indent is 20 here: -2 + 20 = 18.
        QTest::newRow("tree") << false << 18.0;
    }

    void lowerMarkerIndent()
    {
        QFETCH(bool, flat);
        QFETCH(double, left);

        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        row->setProperty("isFlatModel", flat);
        QCOMPARE(TaskRowHost::part(row, "dragOverMarkerFrameBelow")->x(), left);
        // The line above the row stays at -2 in both cases; only the lower one follows the tree.
        QCOMPARE(TaskRowHost::part(row, "dragOverMarkerFrameAbove")->x(), -2.0);
    }

    // In the touch style a sideways move uncovers a button under the row.
    void swipeUncoversTheButtons_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<QString>("button");
        // Expected margin is the distance moved, capped at 112, plus 4. It stays 0 until the move
        // exceeds 32.
        QTest::addColumn<double>("margin");
        QTest::addColumn<bool>("fully");

        QTest::newRow("within the threshold") << -32 << "" << 0.0 << false;
        // 33 is the first distance past the threshold: 33 + 4 = 37, with the button at opacity
        // 33/112.
        QTest::newRow("left past the threshold") << -33 << "swipeButtonRightSide_" << 37.0 << false;
        // 140 is capped at 112, so the margin is 112 + 4 = 116 and the opacity is 1.
        QTest::newRow("left a whole button") << -140 << "swipeButtonRightSide_" << 116.0 << true;
        QTest::newRow("right past the threshold") << 40 << "swipeButtonLeftSide_" << 44.0 << false;
    }

    void swipeUncoversTheButtons()
    {
        QFETCH(int, dx);
        QFETCH(QString, button);
        QFETCH(double, margin);
        QFETCH(bool, fully);

        QQuickItem *row = touchRow();
        // Far enough to the right to miss the checkbox, which touchPressZones() finds at x = 20.
        const QPoint start = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, start);
        // The move goes in two steps. Integer division rounds toward zero, so -33 passes through
        // -16, still under the threshold, before it reaches its full distance.
        QTest::mouseMove(&m_host->window, start + QPoint(dx / 2, 0));
        QTest::mouseMove(&m_host->window, start + QPoint(dx, 0));

        QQuickItem *frame = TaskRowHost::part(row, "widgetFrame");
        // A move to the left opens space at the right edge, so the sign of dx picks the margin to
        // read.
        const QString margin_ = dx < 0 ? "anchors.rightMargin" : "anchors.leftMargin";
        QCOMPARE(QQmlProperty::read(frame, margin_).toDouble(), margin);
        // An empty button name equals neither side, so below the threshold both buttons must be
        // hidden.
        for (const char *side : {"swipeButtonLeftSide_", "swipeButtonRightSide_"})
            QCOMPARE(TaskRowHost::part(row, side)->isVisible(), button == QLatin1String(side));
        if (!button.isEmpty()) {
            const double shift = qMin(qAbs(dx), 112);
            QCOMPARE(TaskRowHost::part(row, qPrintable(button))->opacity(), shift / 112.0);
        }
        // Read while the button is still held. It goes with what the release does: at -140 the row
        // stays open, while at -33 and 40 hideAccessoryButtons is expected.
        QCOMPARE(row->property("accessoryButtonFullyVisible").toBool(), fully);

        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
        // Holds for every row of the table, including the move that stayed within the threshold:
        // the list must not be left locked.
        QVERIFY(m_touch.calls.contains(QStringLiteral("unlockScrollInList")));
        // A swipe let go half way snaps back; a whole one stays open.
        QCOMPARE(m_touch.calls.contains(QStringLiteral("hideAccessoryButtons")), !button.isEmpty() && !fully);
    }

    // The uncovered buttons act on the task and close again.
    void swipeButtonActions_data()
    {
        // 130 lies beyond the 112 of a whole button, so the release leaves the button open for the
        // click that follows.
        QTest::addColumn<int>("dx");
        // Name of a boolean row property to switch on before the swipe; empty leaves the row as
        // created.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("call");

        QTest::newRow("delete") << -130 << "" << "Delete" << "deleteItem T5";
        QTest::newRow("undelete") << -130 << "itemDeleted" << "Undelete" << "undeleteItem T5";
        QTest::newRow("done") << 130 << "" << "DONE" << "completeItemAtIndex T5 true";
        QTest::newRow("undo") << 130 << "itemCompleted" << "Undo" << "uncompleteItemAtIndex T5";
    }

    void swipeButtonActions()
    {
        QFETCH(int, dx);
        QFETCH(QString, state);
        QFETCH(QString, label);
        QFETCH(QString, call);

        QQuickItem *row = touchRow(QStringLiteral("T5"));
        if (!state.isEmpty())
            row->setProperty(qPrintable(state), true);
        const QPoint start = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&m_host->window, start + QPoint(dx / 2, 0));
        QTest::mouseMove(&m_host->window, start + QPoint(dx, 0));
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
        // Swiping left uncovers the right button and swiping right the left one. The label checked
        // next is taken as the last of the button's descendants, so an item added after it in the
        // button would break the lookup.
        QQuickItem *button = TaskRowHost::part(row, dx < 0 ? "swipeButtonRightSide_" : "swipeButtonLeftSide_");
        // The label is made once the button shows.
        QCOMPARE(descendantItems(button).last()->property("text").toString(), label);
        // The swipe recorded calls of its own, unlockScrollInList among them. They are dropped so
        // that the exact list below holds the click alone, with the task action first and the
        // closing after it.
        m_touch.calls.clear();

        m_host->click(button);
        QCOMPARE(m_touch.calls, (QStringList{call, "hideAccessoryButtons", "unlockScrollInList"}));
    }

    // The desktop style has no swipe: the touch area is not there.
    void desktopRowHasNoSwipe()
    {
        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        // False because the row uses the host's own handler and the platform name is still the
        // "windows" from init().
        QCOMPARE(row->property("mobileDragStyle").toBool(), false);
        QVERIFY(!TaskRowHost::part(row, "itemLeftInternalDragMouseArea_")->isVisible());
        const QPoint start = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&m_host->window, start + QPoint(1, 0));
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, start + QPoint(1, 0));
        QVERIFY(!TaskRowHost::part(row, "swipeButtonRightSide_")->isVisible());
        QCOMPARE(row->property("accessoryButtonVisible").toBool(), false);
    }

    // A long press folds the subtasks away and shows the marker; the release
    // unfolds them again.
    void longPressMarksAndFoldsTheRow()
    {
        QQuickItem *row = touchRow();
        // The fold checks below need a row that has children; the level set next turns up in the
        // marker text as "L2".
        row->setProperty("itemHasChildren", true);
        row->setProperty("_itemLevel", 2);
        const QPoint at = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, at);
        QQuickItem *marker = TaskRowHost::part(row, "longPressMarker");
        // Nothing moves while the press is held, so only the passing of time can bring the marker
        // up. QTRY polls for up to 3 seconds instead of assuming a fixed delay.
        QTRY_VERIFY_WITH_TIMEOUT(marker->isVisible(), 3000);
        // The label has to stay the marker's first child for this lookup.
        QCOMPARE(marker->childItems().first()->property("text").toString(), QStringLiteral("Drag to rearrange L2"));
        QCOMPARE(row->property("itemIsCollapsed").toBool(), true);
        QVERIFY(m_touch.calls.contains(QStringLiteral("collapseItem T1 P-HOME")));

        // Released at the point of the press, so the gesture ends as a long press and never
        // becomes a drag.
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!marker->isVisible());
        QVERIFY(m_touch.calls.contains(QStringLiteral("expandItem T1 P-HOME")));
    }

    // Long press and move: the marker floats over the view in the row's place
    // and carries the task; Escape puts everything back.
    void touchDragAndEscape()
    {
        QQuickItem *row = touchRow(QStringLiteral("T9"));
        row->setY(50);
        QQuickItem *marker = TaskRowHost::part(row, "dragMarker_");
        QVERIFY(marker && !marker->isVisible());
        const QPoint at = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, at);
        // The long press must be established before the pointer moves, since the drag is expected
        // to grow out of it.
        QTRY_VERIFY_WITH_TIMEOUT(row->property("inLongPressOperation").toBool(), 3000);
        QTest::mouseMove(&m_host->window, at + QPoint(0, 30));

        QCOMPARE(row->property("inDragOperation").toBool(), true);
        // The row is faded almost out but keeps its place while the marker stands for it.
        QCOMPARE(row->opacity(), 0.01);
        // m_touch.root is this same item, handed out by sceneRoot().
        QCOMPARE(marker->parentItem(), m_host->window.contentItem());
        QVERIFY(marker->isVisible());
        QCOMPARE(marker->property("myUID").toString(), QStringLiteral("T9"));
        QCOMPARE(marker->property("myProjectUID").toString(), QStringLiteral("P-HOME"));
        QVERIFY(m_touch.calls.contains(QStringLiteral("endEdit true")));

        // Sent while the mouse button is still down, so the drag is cancelled and the press is
        // not. That is why the long-press flag is checked twice, before and after the release.
        QTest::keyClick(&m_host->window, Qt::Key_Escape);
        QCOMPARE(row->property("inDragOperation").toBool(), false);
        QCOMPARE(row->opacity(), 1.0);
        // The marker has to return to its row; left under the content item it would stay outside
        // the row that uses it.
        QCOMPARE(marker->parentItem(), row);
        QVERIFY(!marker->isVisible());
        // The long press holds until the button comes up.
        QCOMPARE(row->property("inLongPressOperation").toBool(), true);
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 30));
        QCOMPARE(row->property("inLongPressOperation").toBool(), false);
    }

    // A touch drag dropped where nobody takes it leaves the row as it was.
    void touchDragDroppedNowhere()
    {
        QQuickItem *row = touchRow();
        QQuickItem *marker = TaskRowHost::part(row, "dragMarker_");
        const QPoint at = row->mapToScene(QPointF(300, 20)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY_WITH_TIMEOUT(row->property("inLongPressOperation").toBool(), 3000);
        QTest::mouseMove(&m_host->window, at + QPoint(0, 40));
        // Confirms that the drag really began. Without these two checks the ones after the release
        // would also pass for a drag that never started.
        QCOMPARE(marker->parentItem(), m_host->window.contentItem());
        QVERIFY(row->property("inDragOperation").toBool());
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, at + QPoint(0, 40));

        QCOMPARE(row->property("inDragOperation").toBool(), false);
        QCOMPARE(row->opacity(), 1.0);
        QCOMPARE(marker->parentItem(), row);
        QVERIFY(!marker->isVisible());
    }

    // Presses over the checkbox or the flag are theirs, not the touch area's.
    void touchPressZones()
    {
        QQuickItem *row = touchRow();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // Over the checkbox: the click toggles completion and still changes the selection exactly
        // once.
        m_host->click(row, Qt::LeftButton, QPointF(20, 20));
        QCOMPARE(m_touch.calls.filter(QStringLiteral("changeSelectionByIndex")).size(), 1);
        QVERIFY(m_touch.calls.contains(QStringLiteral("toggleCompletedForIndex T1")));
        // Cleared so that the second filter counts only the second click, which lands on the row
        // away from the checkbox.
        m_touch.calls.clear();
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_host->click(row, Qt::LeftButton, QPointF(300, 20));
        QCOMPARE(m_touch.calls.filter(QStringLiteral("changeSelectionByIndex")),
                 QStringList{"changeSelectionByIndex  T1 0"});
    }

    // A double click opens the inspector or the title editor for a task and
    // the settings of the shown list for a header row.
    void doubleClickAction_data()
    {
        QTest::addColumn<QString>("type");
        // For a task, 1 opens the inspector and 0 starts editing the title. The header rows are
        // given one value each and open the library inspector with either.
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("editing");

        QTest::newRow("task, inspector") << "" << 1 << "showTaskInspector" << false;
        // The empty call means that neither inspector may open; editing is the only visible
        // effect.
        QTest::newRow("task, title") << "" << 0 << "" << true;
        QTest::newRow("project row") << "P" << 0 << "showLibraryInspector" << false;
        QTest::newRow("section row") << "I" << 1 << "showLibraryInspector" << false;
    }

    void doubleClickAction()
    {
        QFETCH(QString, type);
        QFETCH(int, behaviour);
        QFETCH(QString, call);
        QFETCH(bool, editing);

        m_host->handler.doubleClickBehaviour = behaviour;
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), type);
        TaskRowHost::call(row, "handleDoubleClickAction");
        // Comparing two booleans checks both directions: the expected inspector must be called and
        // the other must not.
        QCOMPARE(m_host->handler.calls.contains(QStringLiteral("showTaskInspector")),
                 call == QLatin1String("showTaskInspector"));
        QCOMPARE(m_host->handler.calls.contains(QStringLiteral("showLibraryInspector")),
                 call == QLatin1String("showLibraryInspector"));
        QCOMPARE(row->property("isEditing").toBool(), editing);
    }

    // A double click on the note preview runs the row's double-click action.
    void notePreviewDoubleClick()
    {
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), QString(), nullptr, true, 2);
        row->setProperty("itemNotePreview", QStringLiteral("Some note"));
        TaskRowHost::call(row, "setMapStyle", {2});
        QQuickItem *preview = TaskRowHost::part(row, "contentArea");
        // The point is relative to the preview, so it is mapped through the preview and not
        // through the row.
        QTest::mouseDClick(&m_host->window, Qt::LeftButton, Qt::NoModifier,
                           preview->mapToScene(QPointF(100, 10)).toPoint());
        QVERIFY(m_host->handler.calls.contains(QStringLiteral("showTaskInspector")));
    }

    void autoshowInspectorOnClick()
    {
        // Set before the row is created, so it is in force from the start.
        m_host->handler.autoshowInspector = true;
        QQuickItem *row = taskRow(QStringLiteral("T1"), QStringLiteral("P-HOME"));
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_host->click(row, Qt::LeftButton, titleBand(row));
        // Compares everything recorded since init() with no clearing in between, so creating the
        // row must record nothing either.
        QCOMPARE(m_host->handler.calls, (QStringList{"changeSelectionByIndex  T1 0", "showTaskInspector"}));
    }

private:
    // A desktop row that records in m_host->handler. It is settled after its properties are set,
    // because the callers go on to use its geometry at once.
    QQuickItem *taskRow(const QString &uid, const QString &project)
    {
        QQuickItem *row = m_host->createRow(uid);
        row->setProperty("itemProjectUID", project);
        row->setProperty("itemTitle", QStringLiteral("Task ") + uid);
        m_host->settle();
        return row;
    }

    // The platform name has to change before createRow(), so that uiFeatureMobileDrag() is already
    // true whenever the row asks. Passing m_touch also redirects the recorded calls away from
    // m_host->handler.
    QQuickItem *touchRow(const QString &uid = QStringLiteral("T1"))
    {
        m_host->globals.setPlatformName(QStringLiteral("ios"));
        QQuickItem *row = m_host->createRow(uid, QString(), &m_touch);
        row->setProperty("itemProjectUID", QStringLiteral("P-HOME"));
        TaskRowHost::call(row, "setNodeStyle", {0});
        m_host->settle();
        return row;
    }

    // A point of the title band right of the title's own text.
    static QPointF titleBand(QQuickItem *row) { return QPointF(row->width() - 160, 6); }

    // Drags to the right by a little more than Qt's drag threshold: with a threshold of 10 the
    // pointer moves 14. titleBand() starts 160 from the right edge, which leaves room for that
    // move inside the row.
    void dragAcross(QQuickItem *row)
    {
        const QPoint start = row->mapToScene(titleBand(row)).toPoint();
        const int distance = QGuiApplication::styleHints()->startDragDistance() + 4;
        QTest::mousePress(&m_host->window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&m_host->window, start + QPoint(distance, 0));
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, Qt::NoModifier, start + QPoint(distance, 0));
    }

    // Empty between cleanup() and the next init(), so it may be used only inside a test.
    std::unique_ptr<TaskRowHost> m_host;
    // Shared by all tests. Its pointers refer into the current host and are valid only as long as
    // that host lives.
    TouchTaskHandler m_touch;
};

// Both Q_OBJECT classes are declared in a .cpp, so the moc output must be included after them;
// without it their meta-object code would be missing at link time.
QUORVANE_TEST_MAIN(TestTaskRowDrag)
#include "tst_taskrowdrag.moc"
