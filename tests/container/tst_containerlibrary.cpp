/*
 * Drives the library sidebar with mouse, keyboard and drag events and checks its look, its
 * gestures and what it stores. Each test first opens one of two scenes: openRecordingScene() logs
 * controller calls and shows models whose counts can be held back, while openRealScene() writes to
 * the database, which the test then reads back with SQL. grid(), row() and the other lookups work
 * only after that. init() gives each test empty settings and a new database, and cleanup() takes
 * scene, models, controller and database apart in a fixed order.
 */
#include "../library/libraryfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "fakedialogs.h"
#include "projectlistmodel.h"
#include "testenvironment.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QStyleHints>

using namespace LibraryFixture;

namespace {
const QString Inbox = QStringLiteral("GLOBAL INBOX");
// The axes of a scene's drag group (Drag.XAxis, Drag.YAxis, Drag.XAndYAxis).
enum DragAxis { XAxis = 1, YAxis = 2, XAndYAxis = 3 };

// Alpha (with two open tasks), Beta, a context Home; nothing in the change log.
bool addLibraryRows()
{
    // The log is emptied after the inserts, so that tests reading it find only what they caused
    // themselves. Alpha's two tasks are the "2" in rowsShowTheirCountsOnceRead() and the two rows
    // trashed in deleteButtonTrashesTheProjectAndItsTasks().
    return addProject("pa", "Alpha") && addProject("pb", "Beta") && addContext("ch", "Home")
           && addTask({"t1", "pa"}) && addTask({"t2", "pa"}) && run("delete from aisynclog");
}

// Every item drawn below parent; views keep their rows as items only.
QList<QQuickItem *> itemsBelow(QQuickItem *parent)
{
    // Depth first, with an item listed before its own children; the parent itself is not in the
    // list.
    QList<QQuickItem *> items;
    for (QQuickItem *child : parent->childItems())
        items << child << itemsBelow(child);
    return items;
}

// Gives the first match that is visible, or null. An item without the property yields an invalid
// value and so does not match a real one.
QQuickItem *childWith(QQuickItem *parent, const char *property, const QVariant &value)
{
    for (QQuickItem *item : itemsBelow(parent)) {
        if (item->property(property) == value && item->isVisible())
            return item;
    }
    return nullptr;
}

// Unlike childWith() this also finds hidden items, which lets a test ask whether a counter or an
// editor is on show.
QQuickItem *childNamed(QQuickItem *parent, const QString &name)
{
    for (QQuickItem *item : itemsBelow(parent)) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}
} // namespace

// The library sidebar in the real container: its tabs and looks over
// recording controllers and real library models, and its rows against the
// real task view controller on a real SQLite file.
class TestContainerLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }

    void init()
    {
        SceneWarnings::take();
        // Stored settings outlive a scene, so they are cleared to keep one test from shaping the
        // look of the next.
        QSettings().clear();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addLibraryRows());
    }

    void cleanup()
    {
        // Only openRealScene() creates a controller, so in the other tests there is none to detach
        // from the scene.
        if (m_controller)
            m_controller->resetSceneView();
        // Objects marked for later deletion normally go when the event loop runs; they are deleted
        // here while the scene they may belong to still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The order matters: the scene's context holds plain pointers to the library models, the
        // controller holds one to the task model, and the models were built on the database. Each
        // user therefore goes before the thing it uses, and the warnings are read last so that
        // those of the teardown count.
        m_scene.reset();
        m_models.clear();
        m_controller.reset();
        m_model.reset();
        TestDatabase::closeMaster();
        SceneWarnings::verifyNone();
    }

    void tabSelection_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("selectedTab");
        // The number is also the index into m_models. An empty or unknown name ends on the focus
        // tab, 0.
        QTest::newRow("projects") << "PROJECT" << 1;
        QTest::newRow("contexts") << "CONTEXT" << 2;
        QTest::newRow("focus") << "FOCUS" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "xyz" << 0;
    }

    void tabSelection()
    {
        QFETCH(QString, tab);
        QFETCH(int, selectedTab);
        openRecordingScene();
        QQuickItem *library = grid();
        // Start from the other end, in reorder mode.
        m_scene->call(library, "changeTabBarSelection", {selectedTab == 2 ? "PROJECT" : "CONTEXT"});
        // Switched on beforehand, because the check that a tab change ends reorder mode would
        // otherwise pass without any change.
        library->setProperty("inReorderMode", true);
        m_scene->log.take();

        m_scene->call(library, "changeTabBarSelection", {tab});

        QCOMPARE(library->property("selectedTab").toInt(), selectedTab);
        QCOMPARE(library->property("inReorderMode").toBool(), false);
        QCOMPARE(m_scene->log.take(), QStringList({"hideContextMenu()", "closeAllPickers()"}));
        // Compares the object itself, so a list showing another model with equal rows would fail.
        QCOMPARE(shownModel(), m_models.at(selectedTab).get());
        // The focus list shows on the first tab only.
        QCOMPARE(library->findChild<QQuickItem *>("menu_subheader_frame_")->isVisible(), selectedTab == 0);
        // The same tab again repeats the whole switch.
        library->setProperty("inReorderMode", true);
        m_scene->call(library, "changeTabBarSelection", {tab});
        QCOMPARE(library->property("selectedTab").toInt(), selectedTab);
        QCOMPARE(library->property("inReorderMode").toBool(), false);
        // Both calls come again: choosing the current tab is not cut short as a change to nothing.
        QCOMPARE(m_scene->log.take().size(), 2);
    }

    // Rows go on show before their counts are read: they show no counter
    // until the counts come, then each its own.
    void rowsShowTheirCountsOnceRead()
    {
        // With this setting the counts are held back until releaseCounts() is called, which makes
        // the moment before them testable.
        openRecordingScene({}, ProjectListModel::Counting::OnRelease);
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        QQuickItem *alpha = row(QStringLiteral("Alpha"));
        QVERIFY(alpha);
        // childNamed() finds the counter even while it is hidden; a null here would mean that the
        // row has no counter at all.
        QQuickItem *counter = childNamed(alpha, QStringLiteral("menu_item_counter_frame_"));
        QVERIFY(counter);
        QVERIFY(!counter->isVisible());
        m_models.at(1)->releaseCounts();
        QTRY_VERIFY(counter->isVisible());
        QCOMPARE(counter->childItems().value(0)->property("text").toString(), QStringLiteral("2"));
        // Beta has no tasks, and its counter stays hidden instead of showing a zero.
        QVERIFY(!childNamed(row(QStringLiteral("Beta")), QStringLiteral("menu_item_counter_frame_"))->isVisible());
    }

    void lookByStyleSizeAndScale_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("tabStyle");
        QTest::addColumn<bool>("whiteMarkers");
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<int>("itemFontSize");
        QTest::addColumn<int>("sectionHeaderHeight");
        QTest::addColumn<QString>("hidpi");
        // The container's desktop look: desktopStyle holds on "windows".
        QTest::newRow("unset style") << -1 << 0 << 1.0 << 1 << false << 28 << 12 << 24 << "";
        // Only the light and dark styles use tab style 2, and only dark has white markers. The
        // section header depends on the style as well as on the size: light medium has 26 and
        // classic medium 22.
        QTest::newRow("light medium") << 0 << 1 << 1.0 << 2 << false << 38 << 14 << 26 << "";
        QTest::newRow("dark large") << 1 << 2 << 1.0 << 2 << true << 44 << 17 << 28 << "";
        QTest::newRow("classic medium") << 2 << 1 << 1.0 << 1 << false << 38 << 14 << 22 << "";
        QTest::newRow("modern small") << 3 << 0 << 1.0 << 1 << false << 28 << 12 << 20 << "";
        // Values outside the known range must still give a usable look: size 3 falls back to a
        // height of 38 and a font of 15.
        QTest::newRow("unknown style and size") << 7 << 3 << 1.0 << 1 << false << 38 << 15 << 26 << "";
        // This row and the next are "light medium" multiplied: 38 * 1.5 = 57, 14 * 1.5 = 21 and 26
        // * 1.5 = 39, then 76, 28 and 52 at scale 2. The suffix appears at scale 2 but not yet at
        // 1.5.
        QTest::newRow("scale 1.5") << 0 << 1 << 1.5 << 2 << false << 57 << 21 << 39 << "";
        QTest::newRow("scale 2") << 0 << 1 << 2.0 << 2 << false << 76 << 28 << 52 << "@2x";
    }

    void lookByStyleSizeAndScale()
    {
        QFETCH(int, style);
        QFETCH(int, size);
        QFETCH(double, scale);
        ContainerOptions options;
        // The scale is fixed when the scene opens, while style and size are set on the finished
        // item, so the figures have to follow a change at run time.
        options.pixelScaleFactor = scale;
        openRecordingScene(options);
        QQuickItem *library = grid();
        library->setProperty("uiStyle", style);
        library->setProperty("uiSize", size);
        QTEST(library->property("tabStyle").toInt(), "tabStyle");
        QTEST(library->property("markerIsWhite").toBool(), "whiteMarkers");
        QTEST(library->property("itemHeight").toInt(), "itemHeight");
        QTEST(library->property("itemFontSize").toInt(), "itemFontSize");
        QTEST(library->property("sectionHeaderHeight").toInt(), "sectionHeaderHeight");
        QTEST(library->property("hidpi").toString(), "hidpi");
        // The font object and the plain number are separate properties and must not drift apart.
        QCOMPARE(library->property("itemFont").value<QFont>().pixelSize(), library->property("itemFontSize").toInt());
    }

    void pressChoosesTheGestureAxis_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("reorder");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<int>("axis");
        // The desktop takes every point as the drag strip; elsewhere only the right 48 pixels.
        QTest::newRow("windows body") << "windows" << false << false << int(YAxis);
        QTest::newRow("linux body") << "linux" << false << false << int(XAxis);
        QTest::newRow("linux strip") << "linux" << false << true << int(YAxis);
        QTest::newRow("android body") << "android" << false << false << int(XAxis);
        QTest::newRow("android strip") << "android" << false << true << int(XAxis);
        QTest::newRow("android reorder body") << "android" << true << false << int(XAxis);
        // Only reorder mode together with the strip frees both directions on Android; either one
        // alone leaves the sideways swipe.
        QTest::newRow("android reorder strip") << "android" << true << true << int(XAndYAxis);
    }

    void pressChoosesTheGestureAxis()
    {
        QFETCH(QString, platform);
        QFETCH(bool, reorder);
        QFETCH(bool, strip);
        ContainerOptions options;
        options.platformName = platform;
        openRecordingScene(options);
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        // Set after the tab change, because changing the tab switches reorder mode off, as
        // tabSelection() shows.
        grid()->setProperty("inReorderMode", reorder);
        QQuickItem *alpha = row("Alpha");
        QVERIFY(alpha);
        // Ten pixels from the right edge lies inside the 48 pixel strip; 20 from the left lies
        // outside it.
        const QPoint at = pointIn(alpha, strip ? alpha->width() - 10 : 20);
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, at);
        // The axis is read while the button is still down, since the press is what chooses it.
        // QQmlProperty is needed because QObject::property() cannot read a dotted name such as
        // "drag.axis".
        QTEST(QQmlProperty(alpha, "drag.axis").read().toInt(), "axis");
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, at);
    }

    void swipeRevealsDeleteOnlyPastItsDistance_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("releaseAt");
        QTest::addColumn<bool>("shown");
        // The limit itself does not count: 100 pixels snap back and 101 reveal the button. A
        // built-in list stays closed even at 150.
        QTest::newRow("exactly 100 to the left") << "Alpha" << -100 << false;
        QTest::newRow("101 to the left") << "Alpha" << -101 << true;
        QTest::newRow("to the right") << "Alpha" << 150 << false;
        QTest::newRow("built-in list") << "TRASH" << -150 << false;
    }

    void swipeRevealsDeleteOnlyPastItsDistance()
    {
        QFETCH(QString, title);
        QFETCH(int, releaseAt);
        QFETCH(bool, shown);
        ContainerOptions options;
        // On Linux a press on the body of a row drags sideways, as pressChoosesTheGestureAxis()
        // shows; on Windows the same press would drag up and down.
        options.platformName = QStringLiteral("linux");
        openRecordingScene(options);
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        QQuickItem *entry = row(title);
        QVERIFY(entry);
        QQuickItem *content = childNamed(entry, "icon");
        const QPoint start = pointIn(entry, 150);
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, start);
        // The way is split into four moves so that it arrives as a drag and not as one jump. The
        // division truncates, giving -25, -50, -75 and -101 for the second row; the last step is
        // exact.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(m_scene->window, start + QPoint(releaseAt * step / 4, 0));
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, start + QPoint(releaseAt, 0));
        QCOMPARE(entry->property("showRightAccessoryButton").toBool(), shown);
        // An open row rests 112 pixels to the left, whatever distance the pointer went; a row that
        // was not opened is back at 0.
        QCOMPARE(content->x(), shown ? -112.0 : 0.0);
        // The button lies beyond the row's right edge until the row slides aside.
        QQuickItem *button = childNamed(entry, "swipe_button_");
        // Visibility alone proves nothing, as the button may be visible while outside the list.
        // Its left edge is therefore mapped to the list and has to lie within the list's width.
        const bool revealed = button && button->isVisible()
                              && button->mapToItem(gridList(), QPointF(0, 0)).x() < gridList()->width();
        QCOMPARE(revealed, shown);
    }

    void horizontalMoveSwitchesTheAxisPastThirtyTwo_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("axis");
        // At 32 pixels the row can still go both ways; one pixel more settles it as a sideways
        // swipe.
        QTest::newRow("32") << 32 << int(XAndYAxis);
        QTest::newRow("33") << 33 << int(XAxis);
    }

    void horizontalMoveSwitchesTheAxisPastThirtyTwo()
    {
        QFETCH(int, move);
        ContainerOptions options;
        options.platformName = QStringLiteral("android");
        openRecordingScene(options);
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        grid()->setProperty("inReorderMode", true);
        QQuickItem *alpha = row("Alpha");
        QVERIFY(alpha);
        // Forty pixels from the right edge is within the strip, so in reorder mode the press
        // starts with both axes open and the move alone can narrow them.
        const QPoint start = pointIn(alpha, alpha->width() - 40);
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, start);
        QTest::mouseMove(m_scene->window, start - QPoint(move, 0));
        // Read before the release, while the gesture is still going on.
        QTEST(QQmlProperty(alpha, "drag.axis").read().toInt(), "axis");
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, start - QPoint(move, 0));
    }

    void focusListFoldsAndFollowsTheSelection()
    {
        openRecordingScene();
        QQuickItem *library = grid();
        // A count is needed for the Inbox counter to be seen further down.
        library->setProperty("itemInboxCount", 4);
        QQuickItem *column = library->findChild<QQuickItem *>("menu_subheader_focus_");
        QVERIFY(column);
        const int rowHeight = library->property("itemHeight").toInt();
        // Folded, the list is five rows high; unfolded it has nine. The height is waited for, as
        // it need not change at once.
        QTRY_COMPARE(column->height(), 5.0 * rowHeight);
        QQuickItem *header = library->findChild<QQuickItem *>("reviewHeader_");
        // The label names what the next click will do, so it reads "More" while folded. It is
        // gathered before the first click and after each of the two.
        QStringList labels{header->property("actionLabel").toString()};
        for (int click = 0; click < 2; ++click) {
            // Two clicks, not one double click.
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, pointIn(header, 20));
            labels << header->property("actionLabel").toString();
            QTRY_COMPARE(column->height(), (click == 0 ? 9.0 : 5.0) * rowHeight);
        }
        QCOMPARE(labels, QStringList({"More", "Less", "More"}));

        // Only the Inbox counts; the highlight follows the list on show.
        QQuickItem *inbox = childWith(column, "itemUID", Inbox);
        QQuickItem *nextSteps = childWith(column, "itemUID", "INTERNAL REVIEW NEXT STEPS");
        QVERIFY(childNamed(inbox, "menu_item_counter_frame_")->isVisible());
        QVERIFY(!childNamed(nextSteps, "menu_item_counter_frame_")->isVisible());
        // The Inbox is highlighted before anything was selected, so it is the starting choice.
        QCOMPARE(inbox->property("color"), library->property("selectionBackgroundColor"));
        // Only the property changes here, with no click, so the highlight has to depend on the
        // selected uid and not on the mouse.
        library->setProperty("selectedUID", "INTERNAL REVIEW NEXT STEPS");
        QCOMPARE(inbox->property("color").value<QColor>(), QColor(Qt::transparent));
        QCOMPARE(nextSteps->property("color"), library->property("selectionBackgroundColor"));
    }

    void renameInPlace_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("logged");
        // An apostrophe ends a text in SQL, so this title shows that such a character reaches the
        // table unharmed.
        QTest::newRow("quote kept") << "Bob's plan" << "Return" << "Bob's plan" << true;
        QTest::newRow("escape sends nothing") << "Other" << "Escape" << "Alpha" << false;
        // Three blanks count as no title. Nothing is written, so the change log has to stay
        // without an entry as well.
        QTest::newRow("blank keeps the old title") << "   " << "Return" << "Alpha" << false;
        // Choosing another project while the editor is open must save the text, not drop it as
        // Escape does.
        QTest::newRow("selection change commits") << "Moved on" << "select Beta" << "Moved on" << true;
    }

    void renameInPlace()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        openRealScene();
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        QQuickItem *alpha = row("Alpha");
        QVERIFY(alpha);
        // A double click on the title opens the editor, with the old title selected from the
        // start.
        QTest::mouseDClick(m_scene->window, Qt::LeftButton, {}, pointIn(alpha, 60));
        QQuickItem *editor = childNamed(alpha, "menu_item_title_edit_");
        QTRY_VERIFY(editor && editor->hasActiveFocus());
        QCOMPARE(editor->property("selectedText").toString(), QStringLiteral("Alpha"));
        // Selects all the text, so that the typed title replaces the old one instead of joining
        // it.
        QTest::keyClick(m_scene->window, Qt::Key_A, Qt::ControlModifier);
        typeText(typed);
        if (ending == QLatin1String("Return"))
            QTest::keyClick(m_scene->window, Qt::Key_Return);
        else if (ending == QLatin1String("Escape"))
            QTest::keyClick(m_scene->window, Qt::Key_Escape);
        else
            grid()->setProperty("selectedUID", "pb");
        // The editor is hidden, not necessarily removed, when editing ends, which is why it is
        // looked up by name again.
        QTRY_VERIFY(!childNamed(alpha, "menu_item_title_edit_")->isVisible());
        QFETCH(QString, stored);
        QTRY_COMPARE(value("select name from aiprojects where uid='pa'").toString(), stored);
        // The name alone cannot tell a skipped save from one that wrote the old title back; the
        // change log can.
        QTEST(changeLog().contains(QStringLiteral("UPDATE aiprojects pa")), "logged");
    }

    void builtInsAndTeamMemberProjectsKeepTheirTitle_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("inbox") << Inbox;
        QTest::newRow("trash") << "GLOBAL DELETED";
        QTest::newRow("joined as team member") << "pj";
    }

    void builtInsAndTeamMemberProjectsKeepTheirTitle()
    {
        QFETCH(QString, uid);
        QVERIFY(addProject("pj", "Joined", QString(), 0, "owner") && run("update aiprojects set publish_flag='0' "
                                                                          "where uid='pj'"));
        // Adding the extra project came after the log was emptied in init(), so it has to be
        // emptied once more for the comparison at the end.
        QVERIFY(run("delete from aisynclog"));
        openRealScene();
        // Read beforehand, because the titles of the built-in lists are not set in this test.
        const QString before = value("select name from aiprojects where uid=?", {uid}).toString();
        FakeDialogPresenter dialogs;
        // A confirmation is at hand, so if the delete did ask, it would go ahead and be caught by
        // the deleted_flag check. The empty askedTitles further down shows that the refusal comes
        // before any question.
        dialogs.answers << DialogPresenter::Confirm;
        m_controller->updateProjectTitle(uid, QStringLiteral("Renamed"));
        m_controller->deleteProject(uid);
        // For the joined project the two ways of changing its place in the tree must be refused
        // too. Both calls return false and its super_uid stays empty; coalesce() lets null and an
        // empty text compare alike.
        if (uid == QLatin1String("pj")) {
            QVERIFY(!m_controller->projectModel()->moveAIProjectUIDToAIProjectUID("pb", uid));
            QVERIFY(!m_controller->projectModel()->transferAIProjectSuperUID(uid, "pa"));
            QCOMPARE(value("select coalesce(super_uid, '') from aiprojects where uid=?", {uid}).toString(), QString());
        }
        QCOMPARE(value("select name from aiprojects where uid=?", {uid}).toString(), before);
        QCOMPARE(value("select coalesce(deleted_flag, 0) from aiprojects where uid=?", {uid}).toInt(), 0);
        QCOMPARE(changeLog(), QStringList());
        QCOMPARE(dialogs.askedTitles, QStringList());
    }

    void addButtonStoresUntitledInEdit()
    {
        openRealScene();
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        QQuickItem *add = grid()->findChild<QQuickItem *>("add_button_");
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, pointIn(add, add->width() / 2));
        // The project is stored as soon as the button is clicked, before a title has been typed.
        QTRY_COMPARE(countRows("select count(*) from aiprojects where name='untitled'"), 1);
        const QString uid = value("select uid from aiprojects where name='untitled'").toString();
        // The window may have no focus item for a moment, hence the null test ahead of the name.
        QTRY_VERIFY(m_scene->window->activeFocusItem()
                    && m_scene->window->activeFocusItem()->objectName() == QLatin1String("menu_item_title_edit_"));
        QCOMPARE(m_scene->window->activeFocusItem()->property("text").toString(), QStringLiteral("untitled"));
        QVERIFY(changeLog().contains(QStringLiteral("INSERT aiprojects ") + uid));
        // Typed without selecting first: the result is "Holiday" and not "untitledHoliday" only
        // because the editor opens with its text selected.
        typeText(QStringLiteral("Holiday"));
        QTest::keyClick(m_scene->window, Qt::Key_Return);
        QTRY_COMPARE(value("select name from aiprojects where uid=?", {uid}).toString(), QStringLiteral("Holiday"));
    }

    void deleteButtonTrashesTheProjectAndItsTasks()
    {
        ContainerOptions options;
        // As in the swipe test, Linux is chosen for its sideways drag on the body of a row.
        options.platformName = QStringLiteral("linux");
        openRealScene(options);
        m_scene->call(grid(), "changeTabBarSelection", {"PROJECT"});
        // Stands ready before the click, so that the question gets its answer without anyone at
        // the screen.
        FakeDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Confirm;
        QQuickItem *alpha = row("Alpha");
        QVERIFY(alpha);
        const QPoint start = pointIn(alpha, 150);
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, start);
        // Four moves of 30 pixels make 120, which is past the limit of 100.
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(m_scene->window, start - QPoint(30 * step, 0));
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, start - QPoint(120, 0));
        QQuickItem *button = childNamed(alpha, "swipe_button_");
        QVERIFY(button->isVisible());
        QTest::mouseClick(m_scene->window, Qt::LeftButton, {}, button->mapToScene(QPointF(20, 10)).toPoint());
        // Both of Alpha's tasks must carry the flag; they are marked as deleted and stay in the
        // table.
        QTRY_COMPARE(countRows("select count(*) from aiitems where aiprojects_uid='pa' and deleted_flag=1"), 2);
        QCOMPARE(dialogs.askedTitles, QStringList({"Delete Project"}));
    }

    void endOfDragSavesTheVisualOrder_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("untouched");
        // The two tabs store their order in one table, told apart by the prefix of the key. Each
        // row checks that saving one list leaves the other alone.
        QTest::newRow("projects") << "PROJECT" << "PSORT" << "CSORT";
        QTest::newRow("contexts") << "CONTEXT" << "CSORT" << "PSORT";
    }

    void endOfDragSavesTheVisualOrder()
    {
        QFETCH(QString, tab);
        QFETCH(QString, prefix);
        QFETCH(QString, untouched);
        // With Home alone there would be nothing to reorder on the contexts tab.
        QVERIFY(addContext("cw", "Work") && run("delete from aisynclog"));
        // A stand-alone entry of the other list; it has to be the only one under that prefix at
        // the end.
        QVERIFY(run("insert into aiitemsorting (uid, aiprojects_uid, sorting) values ('keep', ?, 0)",
                    {untouched + QStringLiteral(" x")}));
        openRealScene();
        m_scene->call(grid(), "changeTabBarSelection", {tab});
        QObject *visualModel = gridList()->property("model").value<QObject *>();
        QObject *items = visualModel->property("items").value<QObject *>();
        // Counts the built-in rows too, since they also get a place when the order is saved.
        const int rows = items->property("count").toInt();
        QQuickItem *first = firstMovableRow();
        QVERIFY(first);
        const QString firstUID = first->property("myUID").toString();

        // A vertical drag of the first row, moved last on the way as a hover
        // over a hand-ordered list would, and dropped where nothing takes it.
        const QPoint start = pointIn(first, 40);
        // The first 50 pixels begin the drag, and the wait makes sure that it has begun before the
        // row is carried on.
        QTest::mousePress(m_scene->window, Qt::LeftButton, {}, start);
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(m_scene->window, start + QPoint(0, 10 * step));
        QTRY_VERIFY(grid()->property("isInSourceDragOperation").toBool());
        // Below the library no drop area takes the row.
        const QPoint end(start.x(), m_scene->window->height() - 2);
        // Covers the rest of the way in ten parts: step 10 adds the whole remainder and lands
        // exactly on end. The short pauses let the events be handled in between.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(m_scene->window, start + QPoint(0, 50) + (end - start - QPoint(0, 50)) * step / 10);
            QTest::qWait(20);
        }
        // The expression runs in the list's own context, where "model" means the visual model. It
        // moves the dragged row from its current index to rows - 1, and this has to happen before
        // the release, which saves the order.
        QQmlExpression move(qmlContext(gridList()), gridList(),
                            QStringLiteral("model.items.move(%1, %2)")
                                .arg(first->property("visualIndex").toInt())
                                .arg(rows - 1));
        move.evaluate();
        QVERIFY(!move.hasError());
        // Marks the order as changed. The release is expected to save it and clear the mark, which
        // is checked once the drag has ended.
        visualModel->setProperty("unsafedReorderChanges", true);
        QTest::mouseRelease(m_scene->window, Qt::LeftButton, {}, end);

        QTRY_VERIFY(!grid()->property("isInSourceDragOperation").toBool());
        QCOMPARE(visualModel->property("unsafedReorderChanges").toBool(), false);
        // Every row of the list has its place, the dragged one last.
        const QStringList stored = column("select substr(aiprojects_uid, 7) from aiitemsorting "
                                          "where aiprojects_uid like ? order by sorting", {prefix + QLatin1Char('%')});
        QCOMPARE(stored.size(), rows);
        QCOMPARE(stored.last(), firstUID);
        QCOMPARE(column("select uid from aiitemsorting where aiprojects_uid like ?", {untouched + QLatin1Char('%')}),
                 QStringList({"keep"}));
    }

    void taskDroppedOnTheInboxMovesThere()
    {
        openRealScene();
        // The task view shows the project the tasks come from.
        ViewCase view;
        view.uid = QStringLiteral("pa");
        // The controller gets a plain pointer, so the model is kept in a member that cleanup()
        // releases only after the controller.
        m_model = view.build(TestDatabase::master());
        m_controller->setModel(m_model.get());
        QQuickItem *column = grid()->findChild<QQuickItem *>("menu_subheader_focus_");
        // The review row comes first with a task of its own, so a wrong move there cannot be
        // mistaken for the move to the Inbox.
        const QList<QPair<QString, QString>> targets = {{"INTERNAL REVIEW NEXT STEPS", "t2"}, {Inbox, "t1"}};
        for (const auto &target : targets) {
            QQuickItem *row = childWith(column, "itemUID", target.first);
            QVERIFY(row);
            const QPoint at = pointIn(row, row->width() / 2);
            // The drag data carry the uid of the task and that of the project it comes from.
            QMimeData data;
            data.setData(QStringLiteral("vellomarin/aiitems_id"), target.second.toUtf8());
            data.setData(QStringLiteral("vellomarin/drag/source/aiprojects_uid"), QByteArrayLiteral("pa"));
            QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The events go to the window, which has to pass them on to the row under the point,
            // just as in a real drag.
            QCoreApplication::sendEvent(m_scene->window, &enter);
            QCOMPARE(row->property("showDragOverMarker").toBool(), target.first == Inbox);
            QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The drop is sent even to the row that showed no marker, so refusing it does not
            // depend on the marker alone.
            QCoreApplication::sendEvent(m_scene->window, &drop);
            // A review row takes no task.
            QCOMPARE(drop.isAccepted(), target.first == Inbox);
            QCOMPARE(row->property("showDragOverMarker").toBool(), false);
        }
        QTRY_COMPARE(value("select aiprojects_uid from aiitems where uid='t1'").toString(), Inbox);
        // A move that must not happen cannot be waited for, so the test allows a little time for a
        // late one before it looks.
        QTest::qWait(100);
        QCOMPARE(value("select aiprojects_uid from aiitems where uid='t2'").toString(), QStringLiteral("pa"));
    }

private:
    // The container over the recording controllers, with real library models.
    void openRecordingScene(const ContainerOptions &options = {},
                            ProjectListModel::Counting counting = ProjectListModel::Counting::WithRows)
    {
        // A failed check in this helper leaves only the helper. The models are built here too, so
        // the database has to be open already.
        m_scene = std::make_unique<ContainerScene>(options);
        QVERIFY(m_scene->root);
        // This order makes the index in m_models equal to the number of the tab: focus 0, projects
        // 1, contexts 2.
        for (int type : {ProjectListModel::FocusModelType, ProjectListModel::ProjectModelType,
                         ProjectListModel::ContextModelType})
            m_models.push_back(std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 0,
                                                                  type, nullptr, counting));
        // The scene is already loaded when the names are set, so the sidebar has to follow the
        // change. The context does not own the models; m_models does.
        QQmlContext *context = m_scene->engine.rootContext();
        context->setContextProperty(QStringLiteral("focusSelectionModel"), m_models.at(0).get());
        context->setContextProperty(QStringLiteral("projectSelectionModel"), m_models.at(1).get());
        context->setContextProperty(QStringLiteral("contextSelectionModel"), m_models.at(2).get());
    }

    // The container over the real task view controller.
    void openRealScene(const ContainerOptions &options = {})
    {
        QVERIFY(openControlledContainer(m_controller, m_scene, options));
        // The Inbox on show is writable.
        m_controller->setReadOnly(false);
        // As the main controller does: the list chosen is shown, and the
        // library's highlight follows it.
        using Selection = void (AIActionMapWidget::*)(QString, QString);
        // The cast picks the form of the signal that has two texts. The uid comes second, and the
        // kind "C" selects a context, passed on as 2, while any other kind is passed as 0.
        connect(m_controller.get(), static_cast<Selection>(&AIActionMapWidget::projectSelectionChanged), this,
                [this](const QString &kind, const QString &uid) {
                    m_controller->setCurrentProjectUID(uid, kind == QLatin1String("C") ? 2 : 0);
                });
    }

    QQuickItem *grid() const { return m_scene->item("menu_content_"); }
    QQuickItem *gridList() const { return grid()->findChild<QQuickItem *>("root"); }
    // Two steps down: the list shows a visual model, which in turn wraps the library model.
    QObject *shownModel() const
    {
        return gridList()->property("model").value<QObject *>()->property("model").value<QObject *>();
    }

    // The row delegate of the entry with this title, laid out.
    QQuickItem *row(const QString &title) const
    {
        QQuickItem *found = nullptr;
        const bool laidOut = QTest::qWaitFor([&] {
            // Goes through the drawn items, because findChild() follows object ownership and can
            // miss the rows of a view.
            for (QQuickItem *item : itemsBelow(gridList())) {
                if (item->objectName() == QLatin1String("delegateRoot") && item->property("myName").toString() == title && item->isVisible() && item->width() > 0)
                    found = item;
            }
            return found != nullptr;
        });
        return laidOut ? found : nullptr;
    }

    // The topmost row of a project or context, once the rows are laid out.
    QQuickItem *firstMovableRow() const
    {
        QQuickItem *first = nullptr;
        const bool laidOut = QTest::qWaitFor([&] {
            for (QQuickItem *item : itemsBelow(gridList())) {
                const QString uid = item->property("myUID").toString();
                if (item->objectName() != QLatin1String("delegateRoot") || uid.isEmpty()
                    || uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL")))
                    continue;
                // Child items need not be in the order shown, so the smallest visual index
                // decides.
                if (!first || item->property("visualIndex").toInt() < first->property("visualIndex").toInt())
                    first = item;
            }
            return first != nullptr;
        });
        return laidOut ? first : nullptr;
    }

    // Keys into the window, one character at a time.
    void typeText(const QString &text) const
    {
        for (const QChar character : text)
            QTest::keyClick(m_scene->window, character.toLatin1());
    }

    // x counts from the left edge of the item and the height is its middle; the result is in
    // window coordinates, as the mouse events need.
    QPoint pointIn(QQuickItem *item, qreal x) const { return item->mapToScene(QPointF(x, item->height() / 2)).toPoint(); }

    std::unique_ptr<ActionModel> m_model;
    // Set only by openRealScene(); in the recording tests it stays empty, which cleanup() allows
    // for.
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    // Filled only by openRecordingScene(), with the number of the tab as index.
    std::vector<std::unique_ptr<ProjectListModel>> m_models;
};

QUORVANE_TEST_MAIN(TestContainerLibrary)
#include "tst_containerlibrary.moc"
