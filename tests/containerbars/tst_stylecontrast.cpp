/*
 * Measures, in a running container with one task open in its inspector, whether each text and
 * symbol of a fixed table stands out from what lies under it. The table names items and properties
 * as strings, so they are looked up in the scene when a row runs. Set-up puts the task into a
 * fresh SQLite database, builds the container, opens the task and loads the settings inspectors,
 * because the table has entries in them. The rows then share this container: each sets its two
 * style numbers and has ContrastPairs measure the whole table. Clean-up releases the container
 * before the list it was shown with.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "backgroundstyles.h"
#include "barsscene.h"
#include "contrastpairs.h"
#include "testenvironment.h"

#include <QQuickItem>

#include <vector>

namespace {
using ContrastPairs::Pair;
using ContrastPairs::Shade;
using ContrastPairs::Symbol;
using ContrastPairs::Text;

// The library's full-height bar of the lined look, under its tabs and lists.
const Shade LibraryFiller = {"menu_left_filler_full_", "color", Shade::WhereShown};
// The last ground of the library's entries. LibraryFiller stands before it in their lists and
// counts only where it shows, so the dock's own colour closes the stack in the looks without that
// bar.
const Shade LibraryDock = {"projectDock_", "color"};
// The task view's plain ground (this build has no wallpaper pictures).
const Shade TaskGround = {"contentAreaBackgroundColor", "color"};
// The inspector's panel over the task view.
const Shade InspectorPanel = {"mapLayoutItem", "inspectorExpandedBackgroundColor"};
// The task the inspector shows.
const char *const InspectedTask = "T-LOOK";

// Every text and symbol of the container whose colours follow the library
// style or the task view's background style, with the ground it lies on.
const std::vector<Pair> &pairs()
{
    // A row reads: the name for the report, the item and property holding the text's colour, an
    // opacity property or nullptr, the grounds from the nearest down, the kind, and optionally a
    // state such as pressed. The selected scope button, for instance, lies on its own colour and,
    // under that, on the scope bar's. An item may be a path: a/b is b within a, and
    // menu_item_label_/.. is the label's parent. Renaming an item or property in the QML calls for
    // the same change here.
    static const std::vector<Pair> table = {
        {"scope bar toggle label", {"leftSideBarToggleButton", "labelColor"}, nullptr,
         {{"mapExtScopeBar", "backgroundColor"}}, Text},
        {"scope bar section label", {"mapExtScopeBar", "sectionLabelColor"}, nullptr,
         {{"mapExtScopeBar", "backgroundColor"}}, Text},
        {"selected scope button", {"scopeSelectorButtonProjects", "activatedTextColor"}, nullptr,
         {{"scopeSelectorButtonProjects", "color"}, {"mapExtScopeBar", "backgroundColor"}}, Text},
        {"scope button", {"scopeSelectorButtonContexts", "activatedTextColor"}, nullptr,
         {{"scopeSelectorButtonContexts", "color"}, {"mapExtScopeBar", "backgroundColor"}}, Text},
        {"pressed scope button", {"scopeSelectorButtonContexts", "activatedTextColor"}, nullptr,
         {{"scopeSelectorButtonContexts", "color"}, {"mapExtScopeBar", "backgroundColor"}}, Text, "pressed"},
        {"search field text", {"searchFieldFrame", "actionLabelColor"}, nullptr, {{"searchFieldFrame", "color"}},
         Text},
        {"search field placeholder", {"searchFieldPlaceholder", "color"}, nullptr, {{"searchFieldFrame", "color"}},
         Text},
        {"ribbon tab", {"ribbonButtonViewTab", "__regularTextColor"}, nullptr,
         {{"mapExtRibbonBar", "ribbonBackgroundColor"}}, Text},
        {"selected ribbon tab", {"ribbonButtonStartTab", "__regularTextColor"}, nullptr,
         {{"ribbonButtonStartTab", "selectionBackgroundColor"}, {"mapExtRibbonBar", "ribbonBackgroundColor"}}, Text},
        {"ribbon command", {"ribbonButtonAutomate", "labelColor"}, nullptr,
         {{"mapExtRibbonBar", "ribbonActionBackgroundColor"}}, Text},
        {"ribbon tab indicator", {"ribbonButtonStartTab", "indicatorColor"}, nullptr,
         {{"ribbonButtonStartTab", "selectionBackgroundColor"}, {"mapExtRibbonBar", "ribbonBackgroundColor"}},
         Symbol},
        {"library tab", {"menu_left_projectTab_", "textColor_"}, "opacity_",
         {{"menu_left_projectTab_", "color"}, LibraryFiller, LibraryDock}, Text},
        {"selected library tab", {"menu_left_focusTab_", "textColor_"}, "opacity_",
         {{"menu_left_focusTab_", "color"}, LibraryFiller, LibraryDock}, Text},
        {"library entry", {"menu_content_", "fontColor"}, nullptr, {LibraryFiller, LibraryDock}, Text},
        {"selected library entry", {"menu_item_label_", "color"}, nullptr,
         {{"menu_item_label_/..", "color"}, LibraryFiller, LibraryDock}, Text},
        {"library entry count", {"menu_item_counter_label_", "color"}, nullptr,
         {{"menu_item_counter_frame_", "color"}, LibraryFiller, LibraryDock}, Text},
        {"library section header", {"reviewHeader_", "fontColor"}, nullptr,
         {{"reviewHeader_", "color"}, LibraryFiller, LibraryDock}, Text},
        {"library bottom bar button", {"sort_botton_label_", "color"}, nullptr,
         {{"menu_content_/menuDeckBottomBar", "color"}, LibraryFiller, LibraryDock}, Text},
        {"rating star", {"star0", "color"}, nullptr, {{"rateMePanel_", "color"}, LibraryFiller, LibraryDock}, Symbol},
        {"calendar message", {"integration_disabled_label_", "color"}, nullptr,
         {{"integration_disabled_frame_", "color"}}, Text},
        {"task list title", {"mapExtTopBarProjectTitle", "color"}, nullptr,
         {{"mapExtTopBar", "backgroundColor"}, TaskGround}, Text},
        {"task list subtitle", {"mapExtTopBarProjectSubtitle", "color"}, nullptr,
         {{"mapExtTopBar", "backgroundColor"}, TaskGround}, Text},
        {"action bar count", {"mapExtActionBar", "backlogCounterColor"}, nullptr,
         {{"mapExtActionBar", "backgroundColor"}, TaskGround}, Text},
        {"inspector bar label", {"mapLayoutItem", "navBarLabelColor"}, nullptr,
         {{"mapLayoutItem", "navBarColor"}, TaskGround}, Text},
        {"inspector label", {"mapExtInspector", "activatedTextColor"}, nullptr, {InspectorPanel, TaskGround}, Text},
        {"inspector label of an empty field", {"mapExtInspector", "deactivatedTextColor"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector subtitle", {"mapExtInspector", "deactivatedTextSubtitleColor"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector calendar month", {"extInspectorTimelineInPlacePickerCalendar/dateText", "color"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector calendar week number", {"extInspectorTimelineInPlacePickerCalendar/weekNumber", "color"}, nullptr,
         {{"extInspectorTimelineInPlacePickerCalendar/weekNumbersGround", "color"}, InspectorPanel, TaskGround}, Text},
        {"inspector calendar day", {"extInspectorTimelineInPlacePickerCalendar/dayNumber", "color"}, "opacity",
         {InspectorPanel, TaskGround}, Text},
        {"inspector calendar day of another month",
         {"extInspectorTimelineInPlacePickerCalendar/neighbourMonthDay", "color"}, "opacity",
         {InspectorPanel, TaskGround}, Text},
        {"inspector calendar Today button", {"extInspectorTimelineInPlacePickerCalendar/todayButton", "color"},
         nullptr, {InspectorPanel, TaskGround}, Text},
        {"inspector calendar Set button", {"extInspectorTimelineInPlacePickerCalendar/setButton", "color"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector calendar today's number", {"extInspectorTimelineInPlacePickerCalendar", "todayNumberColor"}, nullptr,
         {{"extInspectorTimelineInPlacePickerCalendar/todayCircle", "color"}}, Text},
        {"inspector calendar today's circle", {"extInspectorTimelineInPlacePickerCalendar/todayCircle", "color"},
         nullptr, {InspectorPanel, TaskGround}, Symbol},
        {"inspector duration Set button", {"extInspectorDurationInPlacePickerSelector/setButton", "color"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector review date Set button", {"extInspectorReviewDateInPlacePicker/setButton", "color"}, nullptr,
         {InspectorPanel, TaskGround}, Text},
        {"inspector protection level Set button", {"extInspectorSecurityInPlacePickerTumbler/setButton", "color"},
         nullptr, {InspectorPanel, TaskGround}, Text},
        {"project settings calendar Set button",
         {"mapExtPSInspector/extInspectorTimelineInPlacePickerCalendar/setButton", "color"}, nullptr,
         {{"mapExtPSInspectorDetails", "color"}, TaskGround}, Text},
        {"inspector task title", {"mapExtInspector", "titleInputLabelColor"}, nullptr,
         {{"mapExtInspector", "titleInputBackgroundColor"}, InspectorPanel, TaskGround}, Text},
        {"project settings label", {"mapExtPSInspectorDetails", "activatedTextColor"}, nullptr,
         {{"mapExtPSInspectorDetails", "color"}, TaskGround}, Text},
        {"project settings label of an empty field", {"mapExtPSInspectorDetails", "deactivatedTextColor"}, nullptr,
         {{"mapExtPSInspectorDetails", "color"}, TaskGround}, Text},
        {"context settings label of an empty field", {"mapExtCSInspectorDetails", "deactivatedTextColor"}, nullptr,
         {{"mapExtCSInspectorDetails", "color"}, TaskGround}, Text},
        {"dashboard settings label of an empty field",
         {"mapExtDashboardInspectorDetails", "deactivatedTextColor"}, nullptr,
         {{"mapExtDashboardInspectorDetails", "color"}, TaskGround}, Text},
    };
    // Built once, on the first call, and handed out by reference, so the rows of the test share
    // one table.
    return table;
}

// The index is the style number given to setLibraryUIStyle, so the order counts. The names
// themselves go only into the row tags, and the loop over four styles in everyPairIsReadable_data
// must match their count.
const char *const LibraryStyleNames[] = {"Light", "Dark", "Classic", "Modern"};
// The task view's background style a new user starts with.
constexpr int FirstTaskStyle = 25;
} // namespace

// The container with the real task view controller, in each library style
// and each background style of the task view: every text and symbol of the
// table stands out from its ground by at least WCAG 2's ratio for it.
class TestStyleContrast : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the task has to be in the database before the view opens its list, and
    // the container has to be ready before its controller is used. A QVERIFY that fails leaves the
    // function at once, and Qt Test then runs none of the test functions, so the rows may use
    // m_container without a null check.
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // GLOBAL INBOX is both the list the task is filed in and the uid of the view opened below.
        // The two must agree, or the inbox shown would not hold the task to inspect.
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(),
                                        TaskFixture::task(InspectedTask, "GLOBAL INBOX", "", "Look at me")));
        m_container = std::make_unique<TaskViewContainer>();
        QVERIFY(m_container->ready());
        ViewCase inbox;
        inbox.uid = QStringLiteral("GLOBAL INBOX");
        QVERIFY(showTaskInInspector(*m_container->controller(), *m_container->scene, m_shownList, inbox,
                                    QString::fromLatin1(InspectedTask)));
        // The settings inspectors, made as showing them makes them.
        for (const char *overlay : {"mapExtPSInspector", "mapExtCSInspector", "mapExtDashboardInspector"})
            m_container->scene->call(m_container->item(overlay), "loadInspector");
    }

    void cleanupTestCase()
    {
        // Container first, then the list. Left to the destructor the order would be the reverse,
        // since members are destroyed from the last declared to the first. Resetting a null
        // pointer does nothing, so this also holds when set-up stopped early.
        m_container.reset();
        m_shownList.reset();
    }

    // The two styles are varied one at a time, not crossed: four rows walk the library styles at
    // task view style 25, then BackgroundStyleCount rows walk the task view styles at library
    // style 0. The row "library Dark" thus runs as 1 and 25, the row "task view 3" as 0 and 3.
    void everyPairIsReadable_data()
    {
        QTest::addColumn<int>("libraryStyle");
        QTest::addColumn<int>("taskStyle");
        for (int style = 0; style < 4; ++style)
            QTest::newRow(qPrintable(QStringLiteral("library %1").arg(LibraryStyleNames[style])))
                << style << FirstTaskStyle;
        for (int style = 0; style < BackgroundStyleCount; ++style)
            QTest::newRow(qPrintable(QStringLiteral("task view %1").arg(style))) << 0 << style;
    }

    void everyPairIsReadable()
    {
        QFETCH(int, libraryStyle);
        QFETCH(int, taskStyle);
        // Each row sets both styles, even the one that stays the same, so that it does not depend
        // on what the row before left in the shared container.
        m_container->controller()->setLibraryUIStyle(libraryStyle);
        m_container->dock->setUIStyle(taskStyle, false);
        const ContainerScene &scene = *m_container->scene;
        QStringList unreadable;
        // Two results come back: a failure text, checked first, and the list of unreadable pairs.
        // The list is checked only after the whole table has been measured, so a failing row names
        // its unreadable pairs together, one to a line, instead of stopping at the first.
        const QString failure = ContrastPairs::measureAll(scene.window->contentItem(), scene.window->color(), pairs(),
                                                          QString::fromLatin1(QTest::currentDataTag()), &unreadable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<TaskViewContainer> m_container;
    // Handed to showTaskInInspector during set-up. It is a member, not a local of initTestCase, so
    // that it lives on while the rows measure the inspector.
    std::unique_ptr<ActionModel> m_shownList;
};

QUORVANE_TEST_MAIN(TestStyleContrast)
#include "tst_stylecontrast.moc"
