/*
 * Checks ContainerOverlays against a small QML container that writes down the overlay functions
 * called on it. A test creates an Overlays object, calls the overlays as the task view would, and
 * then reads two logs: hooks, filled by the C++ callbacks, and calls, filled by the QML side. Both
 * keep growing over the life of one Overlays object, and a new object starts them empty.
 */
#include "containeroverlays.h"
#include "preferencestore.h"
#include "taskviewscene.h"
#include "taskviewsceneaccess.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// A container that records the overlay functions called on it; its top bar
// says which settings overlay the shown list has.
const QByteArray Container = R"(
import QtQuick 2.12
Item {
    Item {
        id: mapLayoutItem
        objectName: "mapLayoutItem"
        property var calls: []
        property bool settingsShown: false
        function record(name) { var list = calls; list.push(name); calls = list }
        function showFirstRunOverlay() { record("showFirstRunOverlay") }
        function hideFirstRunOverlay() { record("hideFirstRunOverlay") }
        function loadHelpOverlay() { record("loadHelpOverlay") }
        function showProjectSettingsOverlay() { record("showProjectSettingsOverlay"); settingsShown = true }
        function showContextSettingsOverlay() { record("showContextSettingsOverlay"); settingsShown = true }
        function showDashboardSettingsOverlay() { record("showDashboardSettingsOverlay"); settingsShown = true }
        function isSettingsOverlayVisible() { return settingsShown }
        function hideSettingsOverlays() { record("hideSettingsOverlays"); settingsShown = false }
        function showShareOnCloudPicker() { record("showShareOnCloudPicker") }
        Item {
            objectName: "mapExtTopBar"
            property bool projectActionEnabled: false
            property bool contextActionEnabled: false
            property bool dashboardActionEnabled: false
        }
    }
}
)";

// The overlays with their hooks over the recording container.
struct Overlays
{
    // Builds the container from text and binds the access to it. The members, overlays included,
    // are already constructed when this body runs, so overlays receives access before a scene is
    // bound.
    Overlays()
    {
        QQmlComponent component(&engine);
        component.setData(Container, QUrl());
        root.reset(component.create());
        // A container that can't be created leaves root null; the reason is logged here, and
        // settingsOfTheShownList stops on it with QVERIFY.
        if (!root)
            qWarning().noquote() << component.errorString();
        access.bindScene(&engine, root.get());
    }

    // The calls property sits on mapLayoutItem, one level below root, so the tests count on
    // sceneRoot() giving that inner item.
    QObject *container() const { return access.sceneRoot(); }
    QStringList calls() const { return container()->property("calls").toStringList(); }

    // Declaration order matters: members are destroyed in reverse, so overlays goes first and root
    // goes before the engine that created it. hooks stands ahead of overlays, whose callbacks
    // write to it.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    TaskViewSceneAccess access;
    QStringList hooks;
    ContainerOverlays overlays{
        access,
        {[this](bool kept) { hooks << (kept ? QStringLiteral("endEdit kept") : QStringLiteral("endEdit dropped")); },
         [this] { hooks << QStringLiteral("closeOpenPickers"); }}};
};
} // namespace

// The container's overlays alone: which overlay a list's settings open,
// and what the task view is asked for before.
class TestContainerOverlayHooks : public QObject
{
    Q_OBJECT

private slots:
    // Picks the software scene graph backend and registers the scene types before the first QML
    // item is created.
    void initTestCase() { TaskViewScene::prepareProcess(); }

    // The edit under way ends, kept, before the shown list's settings open;
    // a second call closes them.
    void settingsOfTheShownList_data()
    {
        // flag is a property of mapExtTopBar, and overlay the function the container should record
        // once that property is true. The three flags start false in a new scene, so a row has
        // just its own one set.
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<QString>("overlay");
        QTest::newRow("project") << QByteArray("projectActionEnabled") << QStringLiteral("showProjectSettingsOverlay");
        QTest::newRow("context") << QByteArray("contextActionEnabled") << QStringLiteral("showContextSettingsOverlay");
        QTest::newRow("dashboard") << QByteArray("dashboardActionEnabled")
                                   << QStringLiteral("showDashboardSettingsOverlay");
    }

    void settingsOfTheShownList()
    {
        QFETCH(QByteArray, flag);
        QFETCH(QString, overlay);
        Overlays scene;
        QVERIFY(scene.root);
        scene.access.sceneObject(QStringLiteral("mapExtTopBar"))->setProperty(flag.constData(), true);

        scene.overlays.toggleLibraryInspector();
        QCOMPARE(scene.hooks, QStringList{QStringLiteral("endEdit kept")});
        QCOMPARE(scene.calls(), QStringList{overlay});
        QVERIFY(scene.overlays.isLibraryInspectorVisible());

        // calls still holds the entry from the first toggle, so the expected list has two.
        // hideSettingsOverlays() clears settingsShown, the value the container answers visibility
        // with.
        scene.overlays.toggleLibraryInspector();
        QCOMPARE(scene.calls(), (QStringList{overlay, QStringLiteral("hideSettingsOverlays")}));
        QVERIFY(!scene.overlays.isLibraryInspectorVisible());
    }

    // A list without settings opens none, though the edit still ends.
    void noSettings()
    {
        Overlays scene;
        // None of the top bar's flags is set here, so no settings function may be recorded.
        scene.overlays.showLibraryInspector();
        QCOMPARE(scene.hooks, QStringList{QStringLiteral("endEdit kept")});
        QVERIFY(scene.calls().isEmpty());
    }

    // Settings overlays that hid close the pickers they opened.
    void hiddenSettingsClosePickers()
    {
        Overlays scene;
        scene.overlays.projectSettingsInpectorDidHide();
        scene.overlays.contextSettingsInpectorDidHide();
        scene.overlays.dashboardSettingsInpectorDidHide();
        const QString closed = QStringLiteral("closeOpenPickers");
        QCOMPARE(scene.hooks, (QStringList{closed, closed, closed}));
    }

    // The first-run overlay goes away for good once disabled.
    void firstRun()
    {
        Overlays scene;
        QSignalSpy deactivated(&scene.overlays, &ContainerOverlays::deactivateFirstRun);
        scene.overlays.showStartHerePicker();
        scene.overlays.hideStartHerePicker();
        scene.overlays.disableFirstRun();
        // disableFirstRun() adds no scene call of its own: the list ends with the hide before it.
        QCOMPARE(scene.calls(),
                 (QStringList{QStringLiteral("showFirstRunOverlay"), QStringLiteral("hideFirstRunOverlay")}));
        QCOMPARE(deactivated.count(), 1);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("firstRunDialog2Disabled")), QStringLiteral("1"));
        // The preference is kept through static calls and outlives this scene, so it is removed to
        // keep it from later readers.
        PreferenceStore::remove(QStringLiteral("firstRunDialog2Disabled"));
    }
};

QUORVANE_TEST_MAIN(TestContainerOverlayHooks)
#include "tst_containeroverlayhooks.moc"
