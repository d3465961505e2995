#include "dockframe.h"
#include "partscene.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The docks the frame sizes, beyond the stand-in container's.
const QByteArray Docks = R"(
    Item { objectName: "projectDock_"; property int userWidth: -1 }
    Item { objectName: "calendarDock_"; property int userWidth: -1 }
)";

int perspective(const PartScene &scene)
{
    return scene.item("mapExtRibbonBar")->property("currentPerspective").toInt();
}
} // namespace

// The container's frame alone over the stand-in scene: the docks asked for,
// their widths, the ribbon's perspective button and the ribbon's state.
class TestDockFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaskViewScene::prepareProcess(); }
    void init()
    {
        for (const char *key : {"MainWindow/projectDock", "MainWindow/calendarDock", "MainWindow/projectDockWidth",
                                "RibbonBarVisible", "RibbonBarShowExpanded", "displayRibbonUIShowOnStartup"})
            PreferenceStore::remove(QString::fromLatin1(key));
    }

    // A dock asked for or not is shown, kept for the next start, and the
    // perspective button says whether both docks show.
    void docksAskedFor()
    {
        PartScene scene(Docks);
        DockFrame docks(scene.access);
        docks.setProjectDockVisible(false);
        QCOMPARE(scene.container()->property("projectDockVisible").toBool(), false);
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/projectDock"), true).toBool(), false);
        QVERIFY(!docks.projectDockIsVisible());
        QCOMPARE(perspective(scene), 1);

        docks.setProjectDockVisible(true);
        QCOMPARE(perspective(scene), 0);
        QCOMPARE(docks.qmlPerspectiveButtonState(), 0);

        // A toggle shows or hides without storing.
        docks.toggleCalendarDockVisible();
        QVERIFY(!docks.calendarDockIsVisible());
        QCOMPARE(PreferenceStore::value(QStringLiteral("MainWindow/calendarDock"), true).toBool(), true);
        docks.toggleCalendarDockVisible(true);
        QVERIFY(docks.calendarDockIsVisible());
    }

    void perspectiveButton_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("docksShown");
        QTest::newRow("both docks") << 0 << true;
        QTest::newRow("no docks") << 1 << false;
        QTest::newRow("unknown perspective") << 7 << true;
    }

    void perspectiveButton()
    {
        QFETCH(int, pressed);
        QFETCH(bool, docksShown);
        PartScene scene(Docks);
        DockFrame docks(scene.access);
        // From the other perspective (both docks for an unknown one).
        docks.qmlPerspectiveButtonPressed(docksShown && pressed < 2 ? 1 : 0);
        docks.qmlPerspectiveButtonPressed(pressed);
        QCOMPARE(scene.container()->property("projectDockVisible").toBool(), docksShown);
        QCOMPARE(scene.container()->property("calendarDockVisible").toBool(), docksShown);
        QCOMPARE(perspective(scene), docksShown ? 0 : 1);
        QCOMPARE(scene.item("mapExtRibbonBar")->property("calendarSidebarVisible").toBool(), docksShown);
    }

    // The settings keep the width unscaled; the scene gets scene pixels.
    void widths()
    {
        PartScene scene(Docks);
        DockFrame docks(scene.access);
        QSignalSpy resized(&docks, &DockFrame::projectDockResized);
        QCOMPARE(docks.getProjectDockWidthFromSettings(), 240);
        docks.saveProjectDockWidth(310);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(docks.getProjectDockWidthFromSettings(), 310);
        docks.loadProjectDockWidth(docks.getProjectDockWidthFromSettings());
        QCOMPARE(scene.item("projectDock_")->property("userWidth").toInt(), int(310 * pixelScaleFactor()));
        docks.loadCalendarDockWidth(150);
        QCOMPARE(scene.item("calendarDock_")->property("userWidth").toInt(), int(150 * pixelScaleFactor()));
    }

    // Before there is a scene the docks asked for are kept, and a dock that
    // gave way in the scene tells the frame's listeners.
    void withoutAScene()
    {
        TaskViewSceneAccess noScene;
        DockFrame docks(noScene);
        QVERIFY(docks.projectDockIsShown());
        docks.setProjectDockVisible(false);
        QVERIFY(!docks.projectDockIsVisible());
        QVERIFY(!docks.projectDockIsShown());
        QSignalSpy shown(&docks, &DockFrame::sidePanelsShownChanged);
        docks.sidePanelRoomChanged();
        QCOMPARE(shown.count(), 1);
    }

    // The ribbon's state at the next start: hidden, shown, or as it was left.
    void ribbonAtStart_data()
    {
        QTest::addColumn<int>("onStartup");
        QTest::addColumn<bool>("visible");
        QTest::newRow("hidden") << 0 << false;
        QTest::newRow("shown") << 1 << true;
        QTest::newRow("as left") << 2 << false;
    }

    void ribbonAtStart()
    {
        QFETCH(int, onStartup);
        QFETCH(bool, visible);
        {
            PartScene scene;
            DockFrame docks(scene.access);
            docks.setQMLRibbonUIVisible(false);
            docks.setQMLRibbonUIShowExpanded(false);
            QVERIFY(!docks.qmlRibbonUIVisible());
        }
        PreferenceStore::setValue(QStringLiteral("displayRibbonUIShowOnStartup"), onStartup);
        PartScene scene;
        DockFrame docks(scene.access);
        docks.initRibbonUIFromSettings();
        QCOMPARE(docks.qmlRibbonUIVisible(), visible);
        // A collapsed ribbon stays collapsed.
        QVERIFY(!docks.qmlRibbonUIExpanded());
    }
};

QUORVANE_TEST_MAIN(TestDockFrame)
#include "tst_dockframe.moc"
