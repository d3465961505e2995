/*
 * Drives one loaded container scene through calls into its QML functions and through synthetic
 * mouse and wheel events, then checks item properties and the log of calls that reach the
 * controller. Before each test, init() brings the bar back to collapsed, writable and without a
 * selection and empties the log, so a test sees only what it causes itself. Taking the log also
 * clears it, which makes the moment of each take part of what is checked. Since the scene is
 * shared, tests that change the document's geometry or the dock set them again at their end.
 */
#include "containerscene.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
// Loader.Ready and Loader.Loading.
constexpr int LoaderReady = 1;
constexpr int LoaderLoading = 2;
} // namespace

// The right side bar that hosts the task inspector: what it shows for each
// selection, how it opens and closes and what it reports to the controller.
class TestContainerSideBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);
        m_bar = m_scene->item("mapSideBarRight");
        QVERIFY(m_bar);

        // The shared scene loads without a warning.
        SceneWarnings::verifyNone();
    }
    void init()
    {
        // Warnings raised before this point are dropped, so that cleanup() judges the coming test
        // alone.
        SceneWarnings::take();
        m_scene->call(m_bar, "initSideBar", {false});
        // The previous test may have left the bar open or moving, so the collapsed width of 32 is
        // waited for and not just read.
        QTRY_COMPARE(m_bar->width(), 32.0);
        m_scene->call(m_bar, "setSelectionCount", {0, false});
        // Emptied last, because the calls above and the movement of the bar can add entries of
        // their own.
        m_scene->log.take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase() { m_scene.reset(); }

    void selectionCountTable_data()
    {
        // A QVariant column, since the value goes into the QML call as it is.
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<bool>("readonly");
        QTest::addColumn<bool>("messageShown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("buttonsShown");
        QTest::addColumn<bool>("inspectorShown");
        QTest::addColumn<QStringList>("calls");

        // Read-only wins over the count: with 1 selected and the flag set, the message replaces
        // the inspector and no values are loaded. The next row shows the same for a count of 0.
        QTest::newRow("read-only") << QVariant(1) << true << true << "Project is read-only." << false << false
                                   << QStringList();
        QTest::newRow("read-only without selection")
            << QVariant(0) << true << true << "Project is read-only." << false << false << QStringList();
        QTest::newRow("nothing selected") << QVariant(0) << false << true << "No item selected.<br>Click to hide."
                                          << false << false << QStringList();
        // The only row that expects a controller call. Its empty message is never compared,
        // because the label is hidden here.
        QTest::newRow("one task") << QVariant(1) << false << false << "" << true << true
                                  << QStringList{"loadInspectorValues()"};
        QTest::newRow("two tasks") << QVariant(2) << false << true << "Multiple items selected." << false << false
                                   << QStringList();
    }

    void selectionCountTable()
    {
        QFETCH(QVariant, count);
        QFETCH(bool, readonly);
        QFETCH(bool, messageShown);
        QFETCH(QString, message);
        QFETCH(bool, buttonsShown);
        QFETCH(bool, inspectorShown);
        QFETCH(QStringList, calls);
        // The bar is opened first because an item's visible property in Qt Quick also reads false
        // while a parent is hidden; a collapsed bar could hide the difference between the rows.
        m_scene->call(m_bar, "showSideBarRight");
        QTRY_COMPARE(m_bar->width(), 300.0);
        m_scene->log.take();

        m_scene->call(m_bar, "setSelectionCount", {count, readonly});
        // The whole log is compared, so an additional call fails the row just as a missing one
        // does.
        QCOMPARE(m_scene->log.take(), calls);
        QCOMPARE(property("noSelectionLabel", "visible").toBool(), messageShown);
        if (messageShown)
            QCOMPARE(property("noSelectionLabel", "text").toString(), message);
        QCOMPARE(property("navBarAddSubtaskButton", "visible").toBool(), buttonsShown);
        QCOMPARE(property("navBarDuplicateTaskButton", "visible").toBool(), buttonsShown);
        QQuickItem *loader = m_scene->item("sbrInspectorLoader_");
        QCOMPARE(loader->isVisible(), inspectorShown);
    }

    void countThatIsNotANumberLeavesTheBarUnchanged()
    {
        // A count of 2 sets a message that differs from the one left by init(), so an unchanged
        // text proves that the second call was ignored and not treated as 0.
        m_scene->call(m_bar, "setSelectionCount", {2, false});
        m_scene->call(m_bar, "setSelectionCount", {QStringLiteral("x"), false});
        QCOMPARE(property("noSelectionLabel", "text").toString(), QStringLiteral("Multiple items selected."));
        QCOMPARE(m_scene->log.take(), QStringList());
    }

    void showAndHideReportTheStateAfterEndingEdits()
    {
        m_scene->call(m_bar, "showSideBarRight");
        // Read straight after the call, without waiting for the width: the edit is ended first,
        // and the new state is reported when the movement starts, not when it ends.
        QCOMPARE(barCalls(), (QStringList{"endEdit(true)", "inspectorStatusChanged(true)"}));
        // The bar already counts as visible here, although its width may still be on the way from
        // 32 to 300.
        QCOMPARE(m_scene->call(m_bar, "isSideBarRightVisible").toBool(), true);
        QTRY_COMPARE(m_bar->width(), 300.0);
        // The document follows the bar once the animation has ended.
        QTRY_VERIFY(m_scene->log.calls.contains(QStringLiteral("mapSizeChanged()")));
        m_scene->log.take();
        m_scene->call(m_bar, "hideSideBarRight");
        QCOMPARE(barCalls(), (QStringList{"endEdit(true)", "inspectorStatusChanged(false)"}));
        QTRY_COMPARE(m_bar->width(), 32.0);
        QCOMPARE(m_scene->call(m_bar, "isSideBarRightVisible").toBool(), false);
    }

    // Only a show or a hide is stored; a toggle ends the edit and leaves the stored state.
    void toggleOpensAndClosesWithoutStoring()
    {
        m_scene->call(m_bar, "toggleSideBarRight");
        QCOMPARE(barCalls(), QStringList{"endEdit(true)"});
        // The state property switches within the call itself, so the second toggle can follow
        // without waiting for the width.
        QCOMPARE(m_bar->state(), QStringLiteral("expanded"));
        m_scene->call(m_bar, "toggleSideBarRight");
        QCOMPARE(barCalls(), QStringList{"endEdit(true)"});
        QCOMPARE(m_bar->state(), QStringLiteral("collapsed"));
    }

    void openingEndsWithTheMessageOrTheInspector_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("inspectorShown");
        QTest::newRow("nothing selected") << 0 << false;
        QTest::newRow("one task") << 1 << true;
    }

    void openingEndsWithTheMessageOrTheInspector()
    {
        QFETCH(int, count);
        QFETCH(bool, inspectorShown);
        // The selection is made while the bar is still collapsed, so the opening itself has to
        // bring out the matching content.
        m_scene->call(m_bar, "setSelectionCount", {count, false});
        m_scene->call(m_bar, "showSideBarRight");
        QTRY_COMPARE(m_bar->width(), 300.0);
        // Waited for separately, as the label may appear only after the width has reached 300.
        QTRY_VERIFY(property("sbrNavigationBarLabel", "visible").toBool());
        QCOMPARE(property("noSelectionLabel", "visible").toBool(), !inspectorShown);
        QCOMPARE(m_scene->item("sbrInspectorLoader_")->property("visible").toBool(), inspectorShown);
    }

    void initSideBarOpensAtOnceWithItsContent()
    {
        m_scene->call(m_bar, "setSelectionCount", {1, false});
        // Selecting one task logs loadInspectorValues(), which is not part of this check.
        m_scene->log.take();
        m_scene->call(m_bar, "initSideBar", {true});
        // A plain compare with no event loop in between: the width must be 300 when the call
        // returns, so an animated opening would fail here.
        QCOMPARE(m_bar->width(), 300.0);
        QVERIFY(property("sbrNavigationBarLabel", "visible").toBool());
        QVERIFY(property("sbrLabel", "visible").toBool());
        QVERIFY(m_scene->item("sbrInspectorLoader_")->property("visible").toBool());
        // It restores a stored state and stores nothing itself.
        QCOMPARE(m_scene->log.named(QStringLiteral("inspectorStatusChanged")), QStringList());
    }

    void interruptedOpeningThenInitShowsTheContent()
    {
        m_scene->call(m_bar, "setSelectionCount", {0, false});
        m_scene->call(m_bar, "showSideBarRight");
        // Follows the show without a turn of the event loop, so the opening is cut off before it
        // can finish and reveal its content. The later initSideBar call must show that content
        // regardless.
        m_scene->call(m_bar, "hideSideBarRight");
        QTRY_COMPARE(m_bar->width(), 32.0);
        m_scene->call(m_bar, "initSideBar", {true});
        QVERIFY(property("sbrLabel", "visible").toBool());
        QVERIFY(property("noSelectionLabel", "visible").toBool());
    }

    void buttonsNeedMoreThan96Pixels()
    {
        m_scene->call(m_bar, "initSideBar", {true});
        // One writable task is selected because the buttons are hidden for every other selection;
        // the width is then the one thing that decides.
        m_scene->call(m_bar, "setSelectionCount", {1, false});
        QQuickItem *navigationBar = item("sbrExpandedNavigationBar");
        QVERIFY(navigationBar);
        // Both sides of the limit are tried: 96 still hides the button and 97 shows it. The width
        // is set directly on the bar, and the navigation bar has to follow at once.
        m_bar->setWidth(96);
        QCOMPARE(navigationBar->width(), 96.0);
        QCOMPARE(property("navBarAddSubtaskButton", "visible").toBool(), false);
        m_bar->setWidth(97);
        QCOMPARE(property("navBarAddSubtaskButton", "visible").toBool(), true);
        QCOMPARE(property("navBarDuplicateTaskButton", "visible").toBool(), true);
        m_scene->call(m_bar, "initSideBar", {false});
    }

    void buttonsEndEditsBeforeAdding()
    {
        m_scene->call(m_bar, "initSideBar", {true});
        m_scene->call(m_bar, "setSelectionCount", {1, false});
        m_scene->log.take();
        click(item("navBarAddSubtaskButton"));
        // The order matters: the open edit is ended before the controller is asked to add a task.
        QCOMPARE(m_scene->log.take(), (QStringList{"endEdit(true)", "qmlAddButtonPressed(false)"}));
        click(item("navBarDuplicateTaskButton"));
        QCOMPARE(m_scene->log.take(), (QStringList{"endEdit(true)", "duplicateCurrentItem(false)"}));
        // The title closes the bar.
        click(item("sbrNavigationBarLabel"));
        QCOMPARE(barCalls(), (QStringList{"endEdit(true)", "inspectorStatusChanged(false)"}));
    }

    void clickOnTheMessageClosesTheBar()
    {
        m_scene->call(m_bar, "initSideBar", {true});
        m_scene->call(m_bar, "setSelectionCount", {0, false});
        m_scene->log.take();
        click(item("sbrLabel"));
        QCOMPARE(barCalls(), (QStringList{"endEdit(true)", "inspectorStatusChanged(false)"}));
    }

    void clickOnTheCaptionOpensTheBar()
    {
        // Looked up through the scene, while the other clicks in this class use item(), which
        // searches by id.
        click(m_scene->item("sbrCollapsedFrame"));
        QCOMPARE(barCalls(), (QStringList{"endEdit(true)", "inspectorStatusChanged(true)"}));
        QTRY_COMPARE(m_bar->width(), 300.0);
    }

    void wheelOverTheBarDoesNotScrollTheDocument()
    {
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        auto *flickable = scrollView->property("flickableItem").value<QQuickItem *>();
        // The document is made tall enough to scroll; otherwise an unmoved position would prove
        // nothing.
        m_scene->item("mapContainer")->setHeight(3000);
        // Starting at 100 leaves room in both directions, so a scroll either way would show.
        flickable->setProperty("contentY", 100);
        const QPoint point = m_scene->windowPoint("mapSideBarRight", QPointF(10, 100));
        // An angle delta of -120 is one notch of a common mouse wheel, turned towards the user.
        QWheelEvent wheel(point, m_scene->window->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_scene->window, &wheel);
        QCoreApplication::processEvents();
        QCOMPARE(flickable->property("contentY").toDouble(), 100.0);
        // Later tests use the same scene, so the position and height are set to 0 and 800 again.
        flickable->setProperty("contentY", 0);
        m_scene->item("mapContainer")->setHeight(800);
    }

    void inspectorIsCreatedOnceAndStyledOnLoad()
    {
        QQuickItem *loader = m_scene->item("sbrInspectorLoader_");
        // Made ahead of its first showing, it is built in steps between frames.
        m_scene->call(m_scene->root, "preloadInspector");
        // Needs a loader without a finished inspector on entry, since a loaded one would report
        // Ready.
        QCOMPARE(loader->property("status").toInt(), LoaderLoading);
        // Waiting runs the event loop, which lets the stepwise build advance.
        QTRY_VERIFY(loader->property("item").value<QObject *>());
        QObject *inspector = loader->property("item").value<QObject *>();
        QCOMPARE(inspector->objectName(), QStringLiteral("mapExtInspector"));
        QCOMPARE(m_scene->log.take(), QStringList{"loadInspectorUIStyle()"});
        // Neither a second preload nor a load may build again: the pointer stays the same and the
        // style is not requested twice.
        m_scene->call(m_scene->root, "preloadInspector");
        m_scene->call(m_scene->root, "loadInspector");
        QCOMPARE(loader->property("item").value<QObject *>(), inspector);
        QCOMPARE(m_scene->log.take(), QStringList());
        QCOMPARE(inspector->property("pixelScaleFactor").toDouble(), 1.0);
        QCOMPARE(inspector->property("layoutFontBaseSize").toInt(), 13);
        // Its position functions answer the document frame's origin in its own coordinates.
        m_scene->call(m_bar, "initSideBar", {true});
        // The point handed in is the inspector's own x and y, so with both at 0 it is exactly the
        // origin of the frame. The bar is opened first so that the inspector is measured where it
        // is shown.
        const QPointF expected = qobject_cast<QQuickItem *>(inspector)->mapFromItem(
            m_scene->item("mapBackground"), QPointF(qobject_cast<QQuickItem *>(inspector)->x(),
                                                    qobject_cast<QQuickItem *>(inspector)->y()));
        QCOMPARE(m_scene->call(inspector, "mapItemX", {0}).toDouble(), expected.x());
        QCOMPARE(m_scene->call(inspector, "mapItemY", {0}).toDouble(), expected.y());
    }

    // Shown while its build is still under way, the inspector is there at once.
    void inspectorShownDuringItsBuildIsWhole()
    {
        QQuickItem *loader = m_scene->item("sbrInspectorLoader_");
        // Discards an inspector built by an earlier test, so that the preload below starts a new
        // build.
        m_scene->call(m_scene->root, "unloadInspector");
        m_scene->call(m_scene->root, "preloadInspector");
        QCOMPARE(loader->property("status").toInt(), LoaderLoading);
        m_scene->call(m_scene->root, "loadInspector");
        // No event loop runs between the two calls, so loadInspector has to complete the pending
        // build itself. The style is still requested just once.
        QCOMPARE(loader->property("status").toInt(), LoaderReady);
        QVERIFY(loader->property("item").value<QObject *>());
        QCOMPARE(m_scene->log.take(), QStringList{"loadInspectorUIStyle()"});
    }

    void barFollowsTheCalendarDockAndTheBars()
    {
        QQuickItem *calendar = m_scene->item("calendarDock_");
        // The gap between the bar's right edge and the window's: the dock's width while the dock
        // is shown, 0 once it is hidden.
        const double right = m_scene->root->width() - m_bar->x() - m_bar->width();
        QCOMPARE(right, calendar->width());
        m_scene->root->setProperty("calendarDockVisible", false);
        QCOMPARE(m_scene->root->width() - m_bar->x() - m_bar->width(), 0.0);
        m_scene->root->setProperty("calendarDockVisible", true);
        // The scope bar adds its height only while visible, so the bar's top edge moves with it.
        const double top = m_scene->item("mapExtRibbonBar")->height() + m_scene->item("mapSideBarTop")->height()
                           + (m_scene->item("mapExtScopeBar")->isVisible() ? m_scene->item("mapExtScopeBar")->height() : 0);
        QCOMPARE(m_bar->y(), top);
        QCOMPARE(m_bar->y() + m_bar->height(), m_scene->item("mapExtActionBar")->y());
    }

private:
    // The controller calls since the last look, without the document's size
    // reports: the document follows the bar's width as it moves.
    QStringList barCalls()
    {
        // Takes the entire log, size reports included, so a mapSizeChanged() seen after this call
        // is a new one. The order of the rest is kept: endEdit(true), mapSizeChanged(),
        // inspectorStatusChanged(true) comes back as the first and the last.
        QStringList calls = m_scene->log.take();
        calls.removeAll(QStringLiteral("mapSizeChanged()"));
        return calls;
    }

    QQuickItem *item(const char *name) const
    {
        // Items without objectName are found by their id in the container's context.
        QQmlContext *context = qmlContext(m_bar);
        // Gives null when the name is unknown in that context or belongs to something that is not
        // a QQuickItem.
        return qobject_cast<QQuickItem *>(context->contextProperty(QString::fromLatin1(name)).value<QObject *>());
    }

    QVariant property(const char *id, const char *name) const
    {
        QQuickItem *found = item(id);
        // A missing item gives an invalid QVariant, which reads as false or as an empty string;
        // only a check for true or for some text also proves that the item exists.
        return found ? found->property(name) : QVariant();
    }

    void click(QQuickItem *target)
    {
        // On null this records the failure and leaves click() only; the calling test runs on.
        QVERIFY(target);
        // The centre of the item in scene coordinates, rounded to whole pixels: an item of 33 by
        // 32 at (10, 0) is clicked at (27, 16). The event goes to the window, so whatever lies on
        // top at that point receives it.
        const QPoint point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, point);
    }

    std::unique_ptr<ContainerScene> m_scene;
    // Found through m_scene and not owned here; it must not be used once cleanupTestCase() has
    // released the scene.
    QQuickItem *m_bar = nullptr;
};

// The class with Q_OBJECT is declared in a .cpp file, so the .moc include below is needed for its
// meta-object code.
QUORVANE_TEST_MAIN(TestContainerSideBar)
#include "tst_containersidebar.moc"
