#include "dockframe.h"
#include "librarylists.h"
#include "librarysidebar.h"
#include "panellooks.h"
#include "partscene.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// The calendar's grid, beyond the stand-in container's.
const QByteArray Calendar = R"(
    Item { objectName: "calendar_content_"; property int uiStyle: -1; property int uiSize: 0 }
)";

// The side bar with the parts it is handed, over the stand-in scene.
struct SideBar
{
    SideBar()
        : docks(scene.access)
        , looks(scene.access)
        , bar(scene.access, docks, looks, [this] { ++pickersClosed; }, modelOwner)
    {
    }

    PartScene scene{Calendar};
    QObject modelOwner;
    DockFrame docks;
    PanelLooks looks;
    int pickersClosed = 0;
    LibrarySideBar bar;
};
} // namespace

// The library side bar alone: its tabs and look in the scene, its hiding
// after a pick, the password's answer and the sort pickers.
class TestLibrarySideBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TaskViewScene::prepareProcess(); }
    void cleanup() { PreferenceStore::remove(QStringLiteral("displayLibraryUIAutohideSelection")); }

    void tabs()
    {
        SideBar side;
        side.bar.selectLibraryTab(LibraryTab::Contexts);
        QCOMPARE(side.scene.calls(), QStringList{QStringLiteral("changeTabBarSelection CONTEXT")});
        QCOMPARE(side.bar.selectedLibraryTabIndex(), int(LibraryTab::Contexts));
        QCOMPARE(side.bar.selectedLibraryTabType(), QStringLiteral("C"));
        side.bar.selectLibraryTab(LibraryTab::Projects);
        QCOMPARE(side.bar.selectedLibraryTabType(), QStringLiteral("P"));
    }

    // The library gives way after a pick only when the user asked for it.
    void hidesAfterAPick_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("dockShown");
        QTest::newRow("stays") << 0 << true;
        QTest::newRow("hides") << 1 << false;
    }

    void hidesAfterAPick()
    {
        QFETCH(int, setting);
        QFETCH(bool, dockShown);
        PreferenceStore::setValue(QStringLiteral("displayLibraryUIAutohideSelection"), setting);
        SideBar side;
        side.bar.triggerProjectDockAutoHide();
        QCOMPARE(side.scene.container()->property("projectDockVisible").toBool(), dockShown);
        QCOMPARE(side.docks.projectDockIsVisible(), dockShown);
    }

    // The style reaches the main scene, both grids and the inspector's look.
    void look()
    {
        PreferenceStore::setValue(QStringLiteral("itemInspectorUIStyle"), 2);
        SideBar side;
        side.bar.setLibraryUIStyle(1);
        QCOMPARE(side.scene.view.rootObject()->property("uiStyle").toInt(), 1);
        QCOMPARE(side.scene.item("menu_content_")->property("uiStyle").toInt(), 1);
        QCOMPARE(side.scene.item("calendar_content_")->property("uiStyle").toInt(), 1);
        QCOMPARE(side.scene.container()->property("inspectorDarkUIStyle").toBool(), true);
        PreferenceStore::remove(QStringLiteral("itemInspectorUIStyle"));
        side.bar.setLibraryUISize(2);
        QCOMPARE(side.scene.item("calendar_content_")->property("uiSize").toInt(), 2);
    }

    // A password that matches no level says so and changes no level; the
    // dialog is asked for once the open pickers have closed.
    void password()
    {
        SideBar side;
        QSignalSpy levels(&side.bar, &LibrarySideBar::authenticationLevelChanged);
        QVERIFY(!side.bar.authorizeButtonPressed(QStringLiteral("no such password")).isEmpty());
        QCOMPARE(levels.count(), 0);
        side.bar.deauthorizeButtonPressed();
        QCOMPARE(levels.count(), 1);
        QCOMPARE(levels.first().first().toInt(), 0);

        QSignalSpy asked(&side.bar, qOverload<>(&LibrarySideBar::authorizeButtonPressed));
        side.bar.qmlAuthorizeButtonPressed();
        QCOMPARE(side.pickersClosed, 1);
        QCOMPARE(asked.count(), 0);
        QTRY_COMPARE(asked.count(), 1);
    }

    void sortOrders_data()
    {
        QTest::addColumn<bool>("projects");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("order");
        QTest::newRow("projects by name") << true << 0 << 1;
        QTest::newRow("projects manually") << true << 5 << 0;
        QTest::newRow("contexts by location") << false << 2 << 8;
        QTest::newRow("contexts manually") << false << 3 << 0;
    }

    // A pick is told as the library's order; an order preset from the
    // settings is shown as the picker's entry and in the grid.
    void sortOrders()
    {
        QFETCH(bool, projects);
        QFETCH(int, index);
        QFETCH(int, order);
        SideBar side;
        QSignalSpy told(&side.bar, projects ? &LibrarySideBar::projectSortOrderChanged
                                            : &LibrarySideBar::contextSortOrderChanged);
        if (projects)
            side.bar.sortProjectsPickerSelectionChanged(index);
        else
            side.bar.sortContextsPickerSelectionChanged(index);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toInt(), order);

        if (projects)
            side.bar.presetProjectSortOrder(order);
        else
            side.bar.presetContextSortOrder(order);
        QCOMPARE(projects ? side.bar.sortProjectsPickerSelection() : side.bar.sortContextsPickerSelection(), index);
        QCOMPARE(side.scene.item("menu_content_")->property(projects ? "projectSortOrder" : "contextSortOrder").toInt(),
                 order);
    }
};

QUORVANE_TEST_MAIN(TestLibrarySideBar)
#include "tst_librarysidebar.moc"
