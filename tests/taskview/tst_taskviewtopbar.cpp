/*
 * Each test sets something through the controller and reads it back as properties of the scene
 * items, which it finds by object name. A fresh scene with the fixture project's model is made
 * before each test function and each data row, while the database behind it is prepared once.
 * Stored preferences outlive a scene, so the cleanup removes the keys the tests write. It also
 * destroys the scene before it looks at the warnings.
 */
#include "preferencestore.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QtTest>

using Controller = AIActionMapWidget;

class TestTaskViewTopBar : public QObject
{
    Q_OBJECT

private slots:
    // If the fixture cannot be built, the failed check here makes Qt Test skip the test functions
    // instead of running them on an empty database.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setModel(m_scene->load(TaskViewFixture::project()));
    }

    void cleanup()
    {
        // The scene goes first, so that warnings raised while it is torn down still count in the
        // check at the end of this method.
        m_scene.reset();
        // Qt Test calls cleanup after a failed test too, so a style stored by one row cannot
        // decide the result of the next.
        for (const char *key : {"itemInspectorUIStyle", "itemFilterBarUIStyle", "itemInspectorUIBackgroundStyle"})
            PreferenceStore::remove(QString::fromLatin1(key));
        SceneWarnings::verifyNone();
    }

    void topBarTypesTheList_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("styleSelection");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("category");
        // An empty title means "not compared", and the category is compared for type "C" alone, so
        // the empty strings in these columns are mostly fillers and not expected values.
        QTest::newRow("project") << "P-MAP" << 0 << true << "P" << "Map project" << "";
        QTest::newRow("inbox") << "GLOBAL INBOX" << 0 << true << "P" << "Inbox" << "";
        QTest::newRow("trash") << "GLOBAL DELETED" << 0 << false << "P" << "" << "";
        QTest::newRow("review list") << "INTERNAL REVIEW NEXT STEPS" << 0 << false << "R" << "" << "";
        // The same project with kind 4 must give the same type, title and style selection as with
        // kind 0.
        QTest::newRow("shared project") << "P-MAP" << 4 << true << "P" << "Map project" << "";
        QTest::newRow("context") << "C-HOME" << 1 << false << "C" << "Home" << "0";
        QTest::newRow("other list") << "X" << 2 << false << "" << "" << "";
    }

    void topBarTypesTheList()
    {
        QFETCH(QString, uid);
        QFETCH(int, kind);
        QFETCH(bool, styleSelection);
        QFETCH(QString, type);
        QFETCH(QString, title);
        QFETCH(QString, category);
        m_scene->controller.setCurrentProjectUID(uid, kind);
        // initTopBar takes no arguments and works from the list set just before, so the two calls
        // must stay in this order.
        m_scene->controller.initTopBar();
        const QQuickItem *topBar = m_scene->item("mapExtTopBar");
        QCOMPARE(topBar->property("viewStyleSelectionEnabled").toBool(), styleSelection);
        QCOMPARE(topBar->property("projectType").toString(), type);
        QCOMPARE(topBar->property("projectUID").toString(), uid);
        if (!title.isEmpty())
            QCOMPARE(topBar->property("projectTitle").toString(), title);
        if (type == QLatin1String("C")) {
            QCOMPARE(topBar->property("projectCategory").toString(), category);
            // For a context the flag text has to be empty, while the category is the text "0",
            // which is not the same as empty.
            QCOMPARE(topBar->property("projectFlagged").toString(), QString());
        }
    }

    void progressAndDuration()
    {
        Controller &controller = m_scene->controller;
        const QQuickItem *topBar = m_scene->item("mapExtTopBar");
        controller.setProgress(35);
        QCOMPARE(topBar->property("projectProgress").toString(), QStringLiteral("Progress: 35 %"));
        // Zero clears the text; it is not shown as "Progress: 0 %".
        controller.setProgress(0);
        QCOMPARE(topBar->property("projectProgress").toString(), QString());
        controller.setDuration(QStringLiteral("2 hours"));
        QCOMPARE(topBar->property("projectDuration").toString(), QStringLiteral("Duration: 2 hours"));
        controller.setDuration(QString());
        QCOMPARE(topBar->property("projectDuration").toString(), QString());
        // The stored values come back with the next top bar fill.
        controller.setProgress(20);
        // The text is wiped on the item itself, past the controller. The controller still holds
        // 20, so the text found after the fill can only come from there.
        m_scene->item("mapExtTopBar")->setProperty("projectProgress", QString());
        controller.initTopBar();
        QCOMPARE(topBar->property("projectProgress").toString(), QStringLiteral("Progress: 20 %"));
    }

    void colours()
    {
        Controller &controller = m_scene->controller;
        controller.setTopBarBackgroundColor(QStringLiteral("#c0151650"));
        controller.setTopBarDarkColorMode(false);
        // One call on the controller has to reach both bars, and the container's base colour for
        // the inspector below.
        for (const char *bar : {"mapExtTopBar", "mapExtActionBar"}) {
            QCOMPARE(m_scene->item(bar)->property("backgroundColor").toString(), QStringLiteral("#c0151650"));
            QCOMPARE(m_scene->item(bar)->property("darkColorMode").toBool(), false);
        }
        QCOMPARE(m_scene->container()->property("inspectorBackgroundBaseColor_").toString(),
                 QStringLiteral("#c0151650"));
    }

    void panelStyles_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("dockStyle");
        QTest::addColumn<bool>("dark");
        QTest::newRow("setting 0 follows a dark dock style") << 0 << 1 << true;
        QTest::newRow("setting 0 follows a light dock style") << 0 << 0 << false;
        // The forcing rows pair the setting with the opposite dock style: setting 1 meets dock
        // style 1 and must still give light, setting 2 meets 0 and must still give dark. With
        // matching pairs the test could not tell which of the two had won.
        QTest::newRow("setting 1 forces light") << 1 << 1 << false;
        QTest::newRow("setting 2 forces dark") << 2 << 0 << true;
    }

    void panelStyles()
    {
        QFETCH(int, setting);
        QFETCH(int, dockStyle);
        QFETCH(bool, dark);
        // The preferences are stored before the setters run, because the setters weigh the dock
        // style against the stored setting.
        PreferenceStore::setValue(QStringLiteral("itemInspectorUIStyle"), setting);
        PreferenceStore::setValue(QStringLiteral("itemFilterBarUIStyle"), setting);
        m_scene->controller.setInspectorUiStyle(dockStyle);
        m_scene->controller.setFilterBarUiStyle(dockStyle);
        // The flag is kept twice, on the panel and on the container, and the two must agree after
        // a single call.
        QCOMPARE(m_scene->item("mapExtInspector")->property("inspectorDarkUIStyle").toBool(), dark);
        QCOMPARE(m_scene->container()->property("inspectorDarkUIStyle").toBool(), dark);
        QCOMPARE(m_scene->item("mapExtButtonFilterBar")->property("filterBarDarkUIStyle").toBool(), dark);
        QCOMPARE(m_scene->container()->property("filterBarDarkUIStyle").toBool(), dark);
    }

    void backgroundStyleSettingOverridesTheDock()
    {
        m_scene->controller.setInspectorUiBackgroundStyle(3);
        QCOMPARE(m_scene->container()->property("inspectorSolidBackgroundColor_").toInt(), 3);
        // The dock's 3 is in place first, so the 0 read at the end proves that a stored 0 counts
        // as a choice and not as "nothing set".
        PreferenceStore::setValue(QStringLiteral("itemInspectorUIBackgroundStyle"), 0);
        m_scene->controller.loadInspectorUIBackgroundStyle();
        QCOMPARE(m_scene->container()->property("inspectorSolidBackgroundColor_").toInt(), 0);
    }

    void actionBarButtons()
    {
        Controller &controller = m_scene->controller;
        QCOMPARE(Controller::objectNameForActionBarButton(Controller::UIStylePickerButton),
                 QStringLiteral("uiStylePickerButton"));
        // A value without a button gives an empty name.
        QCOMPARE(Controller::objectNameForActionBarButton(Controller::AIActionBarButton(6)), QString());
        QObject *toggle = m_scene->item("showCompletedToggleButton");
        // A part of the scene outside the action bar with a button of the same name keeps it.
        auto *namesake = new QObject(m_scene->container());
        // These start as the opposite of what the controller is about to set. If the lookup
        // reached this object, enabled would turn false and checked true, and the checks below
        // would fail. A plain QObject takes both as dynamic properties.
        namesake->setObjectName(QStringLiteral("showCompletedToggleButton"));
        namesake->setProperty("enabled", true);
        namesake->setProperty("checked", false);
        controller.setEnabled(Controller::ShowCompletedToggleButton, false);
        controller.setChecked(Controller::ShowCompletedToggleButton, true);
        QVERIFY(!toggle->property("enabled").toBool());
        QVERIFY(toggle->property("checked").toBool());
        QVERIFY(namesake->property("enabled").toBool());
        QVERIFY(!namesake->property("checked").toBool());
        // Deleting a child also takes it out of its parent's list, so the container does not
        // delete it a second time.
        delete namesake;
        // A button the scene does not have is skipped.
        controller.setEnabled(Controller::DeleteButton, false);
        QCOMPARE(controller.actionBarTop(), 650);
        QCOMPARE(controller.topBarBottom(), 70);
    }

    void background()
    {
        Controller &controller = m_scene->controller;
        controller.setBackgroundImage(QStringLiteral("qrc:wallpapers/sand.png"), true);
        const QQuickItem *background = m_scene->item("mapBackground");
        // An image switches the background to style 2. The colour set afterwards has to switch it
        // back to 0, which is why the image comes first.
        QCOMPARE(background->property("backgroundStyle").toInt(), 2);
        QCOMPARE(background->property("backgroundImage").toString(), QStringLiteral("qrc:wallpapers/sand.png"));
        QVERIFY(background->property("backgroundRepeat").toBool());
        controller.setBackgroundColor(QColor(Qt::darkCyan));
        QCOMPARE(background->property("backgroundStyle").toInt(), 0);
        // The colour lands on a different item from the one that holds the style and the image.
        QCOMPARE(m_scene->item("contentAreaBackgroundColor")->property("color").value<QColor>(), QColor(Qt::darkCyan));
    }

    void hideAccessoryButtonsOnlyOnTasks()
    {
        Controller &controller = m_scene->controller;
        controller.setMapStyle(Controller::XA_MapStyleList);
        controller.reload();
        // The nodes are looked up after the reload, so that they belong to the list just built in
        // this style.
        QQuickItem *task = controller.nodeForUID(QStringLiteral("T2"));
        QQuickItem *header = controller.nodeForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        task->setProperty("accessoryButtonVisible", true);
        // The header's flag is switched on by hand so that there is something to lose: hiding must
        // clear the task's flag and leave this one alone.
        header->setProperty("accessoryButtonVisible", true);
        controller.hideAccessoryButtons();
        QVERIFY(!task->property("accessoryButtonVisible").toBool());
        QVERIFY(header->property("accessoryButtonVisible").toBool());
    }

    // The dashboard's rows live in their panels: a swipe's end and the
    // hiding of the buttons reach them as they reach the list's rows.
    void dashboardRowsLeaveTheirSwipes()
    {
        Controller &controller = m_scene->controller;
        controller.setMapStyle(Controller::XA_MapStyleDashboard);
        controller.reload();
        QQuickItem *swiped = controller.nodeForUID(QStringLiteral("T1"));
        QQuickItem *other = controller.nodeForUID(QStringLiteral("T2"));
        // A missing row ends the test here, before either pointer is used.
        QVERIFY(swiped && other);
        swiped->setProperty("accessoryButtonVisible", true);
        controller.hideAccessoryButtons();
        QVERIFY(!swiped->property("accessoryButtonVisible").toBool());

        // The node passed in is the one left out: the other rows are told to end their swipe,
        // while this one must not find the call in its record.
        controller.endSwipeForAllNodes(swiped);
        QVERIFY(other->property("calls").toStringList().contains(QStringLiteral("endSwipeAction")));
        QVERIFY(!swiped->property("calls").toStringList().contains(QStringLiteral("endSwipeAction")));
    }

    void styleSelectionIsAnnounced()
    {
        // The spy has to be connected before the call, or it would miss the signal.
        QSignalSpy changed(&m_scene->controller, &Controller::uistyleChanged);
        m_scene->controller.uiStyleSelectionChanged(4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 4);
        QCOMPARE(m_scene->controller.uiStyle(), 4);
        // The announced selection and this setter are separate ways in; here the value has to
        // arrive on the action bar.
        m_scene->controller.setUiStyle(2);
        QCOMPARE(m_scene->item("mapExtActionBar")->property("taskUIStyle").toInt(), 2);
    }

private:
    // Holds the one scene of the running test; init fills it and cleanup empties it.
    std::unique_ptr<TaskViewScene> m_scene;
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below, after
// the class.
QUORVANE_TEST_MAIN(TestTaskViewTopBar)
#include "tst_taskviewtopbar.moc"
