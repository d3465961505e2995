/*
 * Checks the bars and hints in two ways, over one container kept for the whole run. Most tests
 * load a single QML file as a LooseScene of their own, set the properties it would get in the
 * container, and read back visibility, size, opacity, text or signals. The others work on the
 * container itself, to see that the controller's values and the pointer reach its bars. A function
 * ending in _data supplies the rows of the test it is named after, many of them one pixel to
 * either side of a limit. Around each row, init drops earlier scene warnings and cleanup fails on
 * new ones.
 */
#include "barsscene.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// The opacity of the Back or Next icon while there is no list to go to; otherwise it is 1. It is
// read from the icon item, not from the button around it.
constexpr qreal DimmedOpacity = 0.42;
// The container's action bar height on a desktop at scale 1.
constexpr int ActionBarHeight = 36;
// How long the pointer rests before a tip shows. The tool tip test waits 300 ms longer than this
// to prove that no tip is still on its way.
constexpr int ToolTipRestMs = 1000;

} // namespace

// The top bar, the action bar and the first-run hints over the real task view
// controller and a real SQLite file: what they show for the controller's
// values and what a pointer on them does.
class TestTaskViewBars : public QObject
{
    Q_OBJECT

private slots:
    // The database is opened before the container that works on it is made, and the inbox is shown
    // only once ready() holds. If a QVERIFY fails here, Qt Test skips the test functions, so they
    // use m_container unchecked.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ContainerScene::prepareProcess();
        m_container = std::make_unique<TaskViewContainer>();
        QVERIFY(m_container->ready());
        m_container->showInbox();
    }

    void cleanupTestCase() { m_container.reset(); }
    // Qt Test calls init and cleanup around each data row, not once per function, so a warning is
    // reported for the row that caused it. Taking the warnings here first throws away those left
    // from set-up.
    void init() { SceneWarnings::take(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    // The button sets follow the bar's width on the desktop metrics (view-style
    // buttons 32 wide): strictly below 5 widths + 20 hides the view styles,
    // strictly above 7 widths + 20 shows Back and Next, above 400 the icon.
    void topBarButtonSetsFollowTheWidth_data()
    {
        // With buttons 32 wide the limits are 5 x 32 + 20 = 180 and 7 x 32 + 20 = 244. The rows
        // stand on a limit and next to it: 179 hides the view styles and 180 shows them, 244 still
        // hides Back and Next and 245 shows them, 400 hides the icon and 401 shows it. Widths are
        // written for scale 1 and multiplied, so 245 runs as 490 at scale 2.
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<bool>("viewStyles");
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("icon");
        for (const qreal scale : {1.0, 2.0}) {
            // Returns a pointer because QTestData cannot be copied, which a plain auto return
            // would try to do. Each call below dereferences it and streams the three expected
            // values after the scale and width.
            const auto row = [scale](const char *name, qreal width) {
                return &(QTest::addRow("%s at scale %g", name, scale) << scale << width * scale);
            };
            *row("179", 179) << false << false << false;
            *row("180", 180) << true << false << false;
            *row("244", 244) << true << false << false;
            *row("245", 245) << true << true << false;
            *row("400", 400) << true << true << false;
            *row("401", 401) << true << true << true;
        }
    }

    void topBarButtonSetsFollowTheWidth()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, width);
        QFETCH(bool, viewStyles);
        QFETCH(bool, history);
        QFETCH(bool, icon);
        LooseScene bar(*m_container, "MapExtTopBar.qml");
        QVERIFY(bar.root);
        bar.root->setProperty("pixelScaleFactor", scale);
        bar.root->setSize(QSizeF(width, 82 * scale));
        // At scale 2 hidpi becomes @2x, the usual suffix of double-resolution pictures; at scale 1
        // it is empty.
        QCOMPARE(bar.root->property("hidpi").toString(), scale < 2 ? QString() : QStringLiteral("@2x"));
        for (const char *button : {"mapExtTopBarPickerListView", "mapExtTopBarPickerMindMapView",
                                   "mapExtTopBarPickerWBSView"})
            QCOMPARE(bar.item(button)->isVisible(), viewStyles);
        for (const char *button : {"mapExtTopBarHistoryBack", "mapExtTopBarHistoryNext"})
            QCOMPARE(bar.item(button)->isVisible(), history);
        QCOMPARE(bar.item("mapExtTopBarProjectIcon")->isVisible(), icon);
        // On this desktop the calendar toggle is the main window's, not the bar's.
        QVERIFY(!bar.item("mapExtTopBarCalendarToggle")->isVisible());
        QCOMPARE(bar.item("mapExtTopBarPickerMyDay")->height(), 20 * scale);
    }

    void topBarHeight_data()
    {
        // Two independent parts add up: 82 for the full bar or 38 for the compact one, plus 104
        // when read-only. So 82 + 104 = 186 and 38 + 104 = 142, each times the scale.
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<qreal>("height");
        for (const qreal scale : {1.0, 2.0}) {
            QTest::addRow("full at %g", scale) << scale << false << false << 82 * scale;
            QTest::addRow("compact at %g", scale) << scale << true << false << 38 * scale;
            QTest::addRow("read-only at %g", scale) << scale << false << true << 186 * scale;
            QTest::addRow("compact read-only at %g", scale) << scale << true << true << 142 * scale;
        }
    }

    void topBarHeight()
    {
        QFETCH(qreal, scale);
        QFETCH(bool, compact);
        QFETCH(bool, readOnly);
        QFETCH(qreal, height);
        LooseScene bar(*m_container, "MapExtTopBar.qml");
        bar.root->setProperty("pixelScaleFactor", scale);
        bar.root->setProperty("showCompact", compact);
        bar.root->setProperty("projectIsReadOnly", readOnly);
        // This test gives the bar no size, so it reads implicitHeight, the height the bar asks for
        // by its own properties.
        QCOMPARE(bar.root->implicitHeight(), height);
        QCOMPARE(bar.item("readOnlyOverlay_")->isVisible(), readOnly);
        QCOMPARE(bar.item("mapExtTopBarProjectTitle")->isVisible(), !compact);
    }

    void topBarSubtitle_data()
    {
        // The roles are tried in a fixed order: shared by me, then manager, then member. The row
        // with all four flags set gets only the first text, without the read-only suffix, while
        // the member's row shows the suffix joined to its text.
        QTest::addColumn<bool>("sharedByMe");
        QTest::addColumn<bool>("manager");
        QTest::addColumn<bool>("teamMember");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("own project") << false << false << false << false << "";
        QTest::newRow("shared by me wins") << true << true << true << true << "Shared with Others";
        QTest::newRow("manager") << false << true << false << false << "Project Manager Access";
        QTest::newRow("manager before member") << false << true << true << false << "Project Manager Access";
        QTest::newRow("member, read only") << false << false << true << true << "Team Member Access (Read Only)";
        // The leading blank is expected: the suffix carries its own space and here follows an
        // empty role text.
        QTest::newRow("read only alone") << false << false << false << true << " (Read Only)";
    }

    void topBarSubtitle()
    {
        QFETCH(bool, sharedByMe);
        QFETCH(bool, manager);
        QFETCH(bool, teamMember);
        QFETCH(bool, readOnly);
        QFETCH(QString, subtitle);
        LooseScene bar(*m_container, "MapExtTopBar.qml");
        bar.root->setProperty("projectIsSharedByMe", sharedByMe);
        bar.root->setProperty("joinedProjectAsManager", manager);
        bar.root->setProperty("joinedProjectAsTeamMember", teamMember);
        bar.root->setProperty("projectIsReadOnly", readOnly);
        QCOMPARE(bar.item("mapExtTopBarProjectSubtitle")->property("text").toString(), subtitle);
        // The band shows for a member's project even when it is not marked read-only.
        QCOMPARE(bar.item("readOnlyOverlay_")->isVisible(), readOnly || teamMember);
    }

    // A click on the title emits every available settings action; a member's
    // project offers no project settings.
    void titleClickOpensTheAvailableSettings_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<bool>("context");
        QTest::addColumn<bool>("teamMember");
        QTest::addColumn<QStringList>("emitted");
        // The emitted list names the settings signals expected from one click. The team member's
        // row has the project action enabled just like the first row, so the empty list there is
        // due to the membership alone.
        QTest::newRow("project") << true << false << false << QStringList{"project"};
        QTest::newRow("context") << false << true << false << QStringList{"context"};
        QTest::newRow("team member's project") << true << false << true << QStringList{};
        QTest::newRow("built-in list") << false << false << false << QStringList{};
    }

    void titleClickOpensTheAvailableSettings()
    {
        QFETCH(bool, project);
        QFETCH(bool, context);
        QFETCH(bool, teamMember);
        QFETCH(QStringList, emitted);
        LooseScene bar(*m_container, "MapExtTopBar.qml");
        bar.root->setSize(QSizeF(600, 82));
        bar.root->setProperty("projectTitle", QStringLiteral("Garden"));
        bar.root->setProperty("projectActionEnabled", project);
        bar.root->setProperty("contextActionEnabled", context);
        bar.root->setProperty("dashboardActionEnabled", false);
        bar.root->setProperty("joinedProjectAsTeamMember", teamMember);
        // The spies must exist before the click, since QSignalSpy records only what is emitted
        // after it is made. The string form SIGNAL() is used because a signal declared in QML has
        // no C++ member function to point to.
        QSignalSpy projectSpy(bar.root.get(), SIGNAL(projectSettingsClicked()));
        QSignalSpy contextSpy(bar.root.get(), SIGNAL(contextSettingsClicked()));
        QSignalSpy dashboardSpy(bar.root.get(), SIGNAL(dashboardSettingsClicked()));
        bar.click("mapExtTopBarProjectTitlePicker");
        QStringList seen;
        for (const auto &spy : {std::make_pair("project", &projectSpy), std::make_pair("context", &contextSpy),
                                std::make_pair("dashboard", &dashboardSpy)}) {
            // A signal emitted twice by one click fails here. The names are gathered in the loop's
            // fixed order, not in the order of emission, so the comparison below does not depend
            // on which signal came first.
            QVERIFY(spy.second->count() <= 1);
            if (spy.second->count() == 1)
                seen << QString::fromLatin1(spy.first);
        }
        QCOMPARE(seen, emitted);
        // Even right after the click, the title's click area has no shade of its own.
        QCOMPARE(bar.item("mapExtTopBarProjectTitlePicker")->property("color").value<QColor>(),
                 QColor(Qt::transparent));
    }

    void historyButtonsDimWithoutHistory_data()
    {
        // The two counts differ in meaning: historyCount includes the current list, so Back needs
        // at least 2, while forwardHistoryCount holds only the lists after it, so Next needs just
        // 1. Hence 1 and 0 dim both icons, 2 and 0 light Back, and 1 and 1 light Next.
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("forward");
        QTest::addColumn<qreal>("backOpacity");
        QTest::addColumn<qreal>("nextOpacity");
        QTest::newRow("nothing yet") << 0 << 0 << DimmedOpacity << DimmedOpacity;
        QTest::newRow("only the current list") << 1 << 0 << DimmedOpacity << DimmedOpacity;
        QTest::newRow("one list before") << 2 << 0 << 1.0 << DimmedOpacity;
        QTest::newRow("one list after") << 1 << 1 << DimmedOpacity << 1.0;
    }

    void historyButtonsDimWithoutHistory()
    {
        QFETCH(int, back);
        QFETCH(int, forward);
        QFETCH(qreal, backOpacity);
        QFETCH(qreal, nextOpacity);
        LooseScene bar(*m_container, "MapExtTopBar.qml");
        bar.root->setProperty("historyCount", back);
        bar.root->setProperty("forwardHistoryCount", forward);
        QCOMPARE(bar.item("mapExtTopBarHistoryBackIcon")->opacity(), backOpacity);
        QCOMPARE(bar.item("mapExtTopBarHistoryNextIcon")->opacity(), nextOpacity);
    }

    // The controller's history counts reach the container's top bar; Back
    // shows the list before and dims again.
    void backGoesToTheListBefore()
    {
        AIActionMapWidget *controller = m_container->controller();
        QQuickItem *topBar = m_container->item("mapExtTopBar");
        // The count goes in at the controller and is read off the container's own top bar, so this
        // covers the path between them, which a loose bar does not have. At 2 the icon is lit; at
        // 1, the current list alone, it dims. The shared container is left at 1.
        controller->setPrevHistoryCount(2);
        QCOMPARE(topBar->findChild<QQuickItem *>(QStringLiteral("mapExtTopBarHistoryBackIcon"))->opacity(), 1.0);
        controller->setPrevHistoryCount(1);
        QCOMPARE(topBar->findChild<QQuickItem *>(QStringLiteral("mapExtTopBarHistoryBackIcon"))->opacity(),
                 DimmedOpacity);
    }

    // The My Day button's tip shows once the pointer has rested a second, as
    // the controller's standard tool tip; leaving first shows none.
    void headerToolTipAfterARest()
    {
        QQuickWindow *window = m_container->scene->window;
        QQuickItem *myDay = m_container->item("mapExtTopBar")->findChild<QQuickItem *>(
            QStringLiteral("mapExtTopBarPickerMyDay"));
        QVERIFY(myDay && myDay->isVisible());
        // The points are in window coordinates, as the mouse events need them. At scale 1 the
        // button is 20 high, so its top edge is 10 above the centre and a point 40 up lies clear
        // of it.
        const QPoint inside = myDay->mapToScene(QPointF(myDay->width() / 2, myDay->height() / 2)).toPoint();
        const QPoint outside = inside + QPoint(0, -40);

        // Starting outside makes the next move a real entry. The pointer then leaves long before
        // the second is over, and the wait of 1000 + 300 ms runs from there: a timer that went on
        // after the pointer left would have shown its tip by then.
        QTest::mouseMove(window, outside);
        QTest::mouseMove(window, inside);
        QTest::mouseMove(window, inside + QPoint(1, 0));
        QTest::mouseMove(window, outside);
        QTest::qWait(ToolTipRestMs + 300);
        QVERIFY(!QToolTip::isVisible());

        // The first pass ended outside, so this is a fresh entry and the rest is counted anew.
        // QTRY_VERIFY polls for up to five seconds, which covers the rest time without a fixed
        // wait.
        QTest::mouseMove(window, inside);
        QTest::mouseMove(window, inside + QPoint(1, 0));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("<b>My Day</b><br/>Show My Day View"));
        QTest::mouseMove(window, outside);
        QTRY_VERIFY(!QToolTip::isVisible());
        // The offscreen platform cannot raise the tip's window and says so.
        QStringList warnings = SceneWarnings::take();
        // Only this exact message is expected. As the warnings were taken above, cleanup no longer
        // sees them, so the check below is the one that reports the others.
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // Add Subtask keeps strictly more than the spacing free before the right
    // cluster: the backlog box while it shows, else the cloud row, one
    // button wide while no account is connected and three wide with one.
    void actionBarMakesRoom_data()
    {
        // A cloud button is 36 - 2 = 34 wide, so the row takes 34 with no account and 3 x 34 = 102
        // with one. Add Subtask hides up to a width of 100 + spacing + row and shows one pixel
        // above: 100 + 12 + 34 = 146, 100 + 12 + 102 = 214, and with the wider spacing 100 + 20 +
        // 34 = 154.
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("cloudStatus");
        QTest::addColumn<int>("pushBacklog");
        QTest::addColumn<bool>("addSubtask");
        QTest::addColumn<bool>("cloudRow");
        QTest::addColumn<int>("cloudButtons");
        QTest::newRow("no account, just too narrow") << 146 << 12 << -1 << 0 << false << true << 1;
        QTest::newRow("no account, room") << 147 << 12 << -1 << 0 << true << true << 1;
        // Only the sign of the status decides here: -5 gives the same layout as -1, and 7 further
        // down the same as 0.
        QTest::newRow("other negative state") << 147 << 12 << -5 << 0 << true << true << 1;
        QTest::newRow("connected, just too narrow") << 214 << 12 << 0 << 0 << false << true << 3;
        QTest::newRow("connected, room") << 215 << 12 << 0 << 0 << true << true << 3;
        QTest::newRow("other positive state") << 215 << 12 << 7 << 0 << true << true << 3;
        // The cloud row gives way after Add Subtask does. At 202 a row 102 wide would begin at 100
        // and is hidden too; at 214 it begins at 112 and still shows.
        QTest::newRow("connected row meets Add Subtask") << 202 << 12 << 0 << 0 << false << false << 3;
        // While the backlog box shows, room is measured up to the box, not up to the cloud row.
        // That moves the limit by 32, from 146 to 178.
        QTest::newRow("backlog, just too narrow") << 178 << 12 << -1 << 3 << false << true << 1;
        QTest::newRow("backlog, room") << 179 << 12 << -1 << 3 << true << true << 1;
        QTest::newRow("wider spacing, just too narrow") << 154 << 20 << -1 << 0 << false << true << 1;
        QTest::newRow("wider spacing, room") << 155 << 20 << -1 << 0 << true << true << 1;
    }

    void actionBarMakesRoom()
    {
        QFETCH(int, width);
        QFETCH(int, spacing);
        QFETCH(int, cloudStatus);
        QFETCH(int, pushBacklog);
        QFETCH(bool, addSubtask);
        QFETCH(bool, cloudRow);
        QFETCH(int, cloudButtons);
        LooseScene bar(*m_container, "ActionBar.qml");
        QVERIFY(bar.root);
        // As the container sets it up in the task view: the floating button adds tasks.
        bar.root->setProperty("showAddButton", false);
        bar.root->setProperty("buttonSpacing", spacing);
        bar.root->setProperty("cloudSyncStatus", cloudStatus);
        bar.root->setProperty("cloudSyncPushBacklog", pushBacklog);
        bar.root->setSize(QSizeF(width, ActionBarHeight));
        QCOMPARE(bar.item("addSubtaskButton")->isVisible(), addSubtask);
        QCOMPARE(bar.item("privateCloudButtonRow")->isVisible(), cloudRow);
        // The width is checked in hidden rows as well, because an item keeps its width while
        // invisible: at 202 the cloud row does not show but is still 102 wide.
        QCOMPARE(bar.item("privateCloudButtonRow")->width(), qreal(cloudButtons * (ActionBarHeight - 2)));
        QCOMPARE(bar.item("privateCloudStatusRect")->isVisible(), pushBacklog > 0);
        QVERIFY(!bar.item("authorizeButton")->isVisible());
        QVERIFY(!bar.item("addButton")->isVisible());
    }

    // A logged-in bar marks its cloud button while the server cannot be
    // reached, and its tool tip says what that means; logged out, no mark.
    void cloudButtonMarksAnUnreachableServer_data()
    {
        // The mark needs both a status of 0 or more and the unreachable flag. Status 2, a running
        // sync, counts as logged in; at -1 the flag is set but no mark shows.
        QTest::addColumn<int>("cloudStatus");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<bool>("marked");
        QTest::newRow("logged in, reached") << 0 << false << false;
        QTest::newRow("logged in, unreachable") << 0 << true << true;
        QTest::newRow("syncing, unreachable") << 2 << true << true;
        QTest::newRow("logged out, unreachable") << -1 << true << false;
    }
    void cloudButtonMarksAnUnreachableServer()
    {
        QFETCH(int, cloudStatus);
        QFETCH(bool, unreachable);
        QFETCH(bool, marked);
        LooseScene bar(*m_container, "ActionBar.qml");
        QVERIFY(bar.root);
        // Well above the 215 that actionBarMakesRoom needs with an account connected, so no button
        // is hidden for lack of room.
        bar.root->setSize(QSizeF(600, ActionBarHeight));
        bar.root->setProperty("cloudSyncStatus", cloudStatus);
        bar.root->setProperty("cloudUnreachable", unreachable);
        QCOMPARE(bar.item("cloudUnreachableMark")->isVisible(), marked);
        QCOMPARE(bar.item("privateCloudButton")->property("title").toString(),
                 marked ? QStringLiteral("Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.")
                        : QStringLiteral("Zanderwick SKARNEL4"));
    }

    // The swatch shows each style's colour or thumbnail; a number that names
    // no style keeps the picture before it.
    void swatchShowsTheStyle_data()
    {
        // The styles are set one after the other on the same bar: the last one is tested and those
        // before it are the state it starts from. With 7 and then 40 the photo of 7 has to stay;
        // with 7 and then 4 the swatch has to change from a picture to a colour.
        QTest::addColumn<QList<int>>("styles");
        QTest::addColumn<int>("buttonType");
        QTest::addColumn<QString>("shown");
        QTest::newRow("photo") << QList<int>{7} << 1 << "/Photos/thumbs/boat01_thumb.jpg";
        QTest::newRow("unknown keeps the photo") << QList<int>{7, 40} << 1 << "/Photos/thumbs/boat01_thumb.jpg";
        QTest::newRow("white") << QList<int>{7, 4} << 0 << "#ffffff";
        QTest::newRow("default colour") << QList<int>{7, 0} << 0 << "#9ab0d2";
        QTest::newRow("blur") << QList<int>{16} << 1 << "/c3/thumbs/blur03_thumb.jpg";
        QTest::newRow("second collection, first") << QList<int>{19} << 1 << "/c5/thumbs/cherryblossom01_thumb.jpg";
        QTest::newRow("second collection, middle") << QList<int>{25} << 1 << "/c4/thumbs/hongkong01_thumb.jpg";
        QTest::newRow("second collection, last") << QList<int>{36} << 1 << "/c5/thumbs/snow01_thumb.jpg";
        QTest::newRow("wood") << QList<int>{5} << 1 << "Classic/wood2_xs.png";
    }

    void swatchShowsTheStyle()
    {
        QFETCH(QList<int>, styles);
        QFETCH(int, buttonType);
        QFETCH(QString, shown);
        LooseScene bar(*m_container, "ActionBar.qml");
        bar.root->setSize(QSizeF(600, ActionBarHeight));
        for (const int style : styles)
            bar.root->setProperty("taskUIStyle", style);
        QQuickItem *swatch = bar.item("uiStylePickerButton");
        QCOMPARE(swatch->property("buttonType").toInt(), buttonType);
        // Type 0 shows a plain colour and type 1 a picture, so the column "shown" holds a colour
        // name in the first case and the end of the picture's address in the second.
        if (buttonType == 0) {
            QCOMPARE(swatch->property("color").value<QColor>(), QColor(shown));
        } else {
            QVERIFY2(swatch->property("image").toString().endsWith(shown), qPrintable(swatch->property("image").toString()));
            // Status 1 is Image.Ready, which proves that the picture was found and loaded, not
            // merely named. Loading may finish later, hence the polling comparison.
            QTRY_COMPARE(swatch->findChild<QQuickItem *>(QStringLiteral("barButtonImage"))->property("status").toInt(),
                         1);
        }
    }

    // A sync pass reaches the container's bar through the controller: the
    // waiting counts show, and the end of the pass hides the box.
    void backlogShowsDuringASyncPass()
    {
        AIActionMapWidget *controller = m_container->controller();
        QQuickItem *box = m_container->item("mapExtActionBar")->findChild<QQuickItem *>(
            QStringLiteral("privateCloudStatusRect"));
        QVERIFY(!box->isVisible());
        // The first number is the pull backlog and the second the push backlog, as the two texts
        // read below show. The box appears although nothing waits to be pulled, and it shows that
        // 0 as well.
        controller->cloudStatus()->privateCloudSyncStatusUpdated(0, 3);
        QVERIFY(box->isVisible());
        QCOMPARE(box->findChild<QQuickItem *>(QStringLiteral("privateCloudPushBacklog"))->property("text").toString(),
                 QStringLiteral("3"));
        QCOMPARE(box->findChild<QQuickItem *>(QStringLiteral("privateCloudPullBacklog"))->property("text").toString(),
                 QStringLiteral("0"));
        // Besides being the step under test, this puts the shared container back to a hidden box,
        // the state this test itself starts from.
        controller->cloudStatus()->privateCloudSyncCompleted();
        QVERIFY(!box->isVisible());
    }

    void hintStripSitsBelowTheTop_data()
    {
        // The limit lies between the two rows: up to a height of 560 the strip starts 36 down, and
        // from 561 on it starts at 84.
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("top");
        QTest::newRow("560 high") << 560 << 36.0;
        QTest::newRow("561 high") << 561 << 84.0;
    }

    void hintStripSitsBelowTheTop()
    {
        QFETCH(int, height);
        QFETCH(qreal, top);
        LooseScene overlay(*m_container, "MapExtFirstRunOverlay.qml");
        overlay.root->setSize(QSizeF(800, height));
        QCOMPARE(overlay.item("firstRunScrollArea")->y(), top);
        // On this desktop all seven cards show.
        int cards = 0;
        // isVisible() is true only if the card and its parents all show, so this counts the cards
        // as the user would see them.
        for (int i = 0; i < 7; ++i)
            cards += overlay.item(qPrintable(QStringLiteral("firstRunCard%1").arg(i)))->isVisible() ? 1 : 0;
        QCOMPARE(cards, 7);
    }

    // A row wider than the window (seven cards at 1360, the first start's
    // window on a 1600 screen) starts with its first card whole; a narrower
    // row is centred, with neither arrow.
    void hintStripStartsWithAWholeCard_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("centred");
        QTest::newRow("1360 wide") << 1360 << false;
        QTest::newRow("800 wide") << 800 << false;
        QTest::newRow("2600 wide") << 2600 << true;
    }

    void hintStripStartsWithAWholeCard()
    {
        QFETCH(int, width);
        QFETCH(bool, centred);
        LooseScene overlay(*m_container, "MapExtFirstRunOverlay.qml");
        overlay.root->setSize(QSizeF(width, 880));
        QQuickItem *view = overlay.item("firstRunScrollView");
        // The row starts unscrolled, so there is nothing to the left at any of these widths. The
        // right arrow shows exactly when the row is wider than the window.
        QVERIFY(!overlay.item("scrollArrowLeft")->isVisible());
        QCOMPARE(overlay.item("scrollArrowRight")->isVisible(), !centred);
        QQuickItem *first = overlay.item("firstRunCard0");
        // Mapped into the view rather than the row, so that scrolling and centring are part of the
        // position. The card is whole when both its edges lie between 0 and the view's width.
        const QRectF firstCard = first->mapRectToItem(view, QRectF(0, 0, first->width(), first->height()));
        QVERIFY2(firstCard.left() >= 0 && firstCard.right() <= view->width(),
                 qPrintable(QString::number(firstCard.left())));
        if (!centred)
            return;
        QQuickItem *last = overlay.item("firstRunCard6");
        const QRectF lastCard = last->mapRectToItem(view, QRectF(0, 0, last->width(), last->height()));
        // Centred means that the space left of the first card equals the space right of the last.
        QCOMPARE(firstCard.left(), view->width() - lastCard.right());
    }

    // Left steps back 120 and right forward 282, neither past the row's ends;
    // a press that leaves the arrow before its release scrolls nothing.
    void hintArrowsScrollWithinTheRow()
    {
        LooseScene overlay(*m_container, "MapExtFirstRunOverlay.qml");
        overlay.root->setSize(QSizeF(800, 600));
        QQuickItem *view = overlay.item("firstRunScrollView");
        const qreal end = view->property("contentWidth").toReal() - view->width();
        // The greatest scroll position must exceed one full step to the right. The start positions
        // used below then lie inside the row, and it is the row's end that cuts a step short.
        QVERIFY(end > 282);
        QCOMPARE(view->property("contentX").toReal(), 0.0);

        // 50 - 120 would be -70; the scroll has to stop at 0, and at 0 the left arrow goes away.
        view->setProperty("contentX", 50);
        overlay.click("scrollArrowLeft");
        QCOMPARE(view->property("contentX").toReal(), 0.0);
        QVERIFY(!overlay.item("scrollArrowLeft")->isVisible());

        // From 100 before the end a full step would reach end + 182; it has to stop at the end,
        // where the right arrow goes away.
        view->setProperty("contentX", end - 100);
        overlay.click("scrollArrowRight");
        QCOMPARE(view->property("contentX").toReal(), end);
        QVERIFY(!overlay.item("scrollArrowRight")->isVisible());

        // The view stands at its end, so the left arrow shows and can be pressed. The pointer
        // moves 200 to the right with the button held and releases there. The arrow still gets the
        // release, as the press made it the receiver, but it must not take this for a click: the
        // position stays and the arrow has its resting colour.
        QQuickItem *left = overlay.item("scrollArrowLeft");
        QQuickWindow *window = left->window();
        const QPoint on = left->mapToScene(QPointF(left->width() / 2, left->height() / 2)).toPoint();
        QTest::mouseMove(window, on);
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseMove(window, on + QPoint(200, 0));
        QTest::mouseRelease(window, Qt::LeftButton, {}, on + QPoint(200, 0));
        QCOMPARE(view->property("contentX").toReal(), end);
        QCOMPARE(left->property("color").value<QColor>(), QColor(QStringLiteral("#20000000")));
    }

private:
    // Shared by all tests, also as the surroundings each LooseScene is made with. Properties set
    // on a loose bar end with that scene, but values set through the controller stay, so a test
    // that sets some should leave a state the others can start from.
    std::unique_ptr<TaskViewContainer> m_container;
};

QUORVANE_TEST_MAIN(TestTaskViewBars)
#include "tst_taskviewbars.moc"
