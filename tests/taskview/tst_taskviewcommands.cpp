/*
 * Drives the controller in a TaskViewScene and checks three outlets: properties of scene items,
 * signals of the controller, and the call log kept by the container. Qt Test runs init and cleanup
 * around every test function and data row, so each starts with a newly built scene and ends with
 * the preference keys listed in cleanup removed. The review bar tests go through showList, which
 * swaps the list and rebuilds the bars. Work that the controller defers is polled for with the
 * QTRY macros, or given a fixed wait where the test must show that nothing more happens.
 */
#include "calendarbarlist.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "projectlistmodel.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTimer>

using Controller = AIActionMapWidget;

namespace {
// A zero-based position in the date bars. The tests expect this bar to run from 00:00 to 23:59 of
// the current day with a review time of 09:00, so a bar inserted before it means changing this
// number.
constexpr int NextStepsTodayBar = 6;
// A position in the duration bars, which are numbered separately from the date bars. The range 11
// to 30 has to lead back to this index when a bar is looked up by its minutes.
constexpr int ElevenToThirtyMinutesBar = 2;
// Longer than the longest deferral of the controller (100 ms).
constexpr int DeferredWorkMs = 250;
} // namespace

// The task view's window and ribbon commands, its review bars, cloud status
// and protection level, against the stand-in container in a real window.
class TestTaskViewCommands : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init. If the check fails, Qt Test skips the test functions
    // instead of running them without the prepared fixture.
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        m_scene->controller.setModel(m_scene->load(TaskViewFixture::project()));
    }

    // Also runs after a failed test. The scene goes first, so anything it stores while being
    // destroyed is still removed by the loop. A test that writes another preference key has to add
    // it to this list, or the next test starts with that value.
    void cleanup()
    {
        m_scene.reset();
        for (const char *key : {"displayRibbonUIShowOnStartup", "RibbonBarVisible", "RibbonBarShowExpanded",
                                "prefPrivateCloudToken", "MainWindow/calendarDock", "MainWindow/projectDock",
                                "firstRunDialog2Disabled"})
            PreferenceStore::remove(QString::fromLatin1(key));
        // Comes last so that the check also covers the destruction of the scene.
        SceneWarnings::verifyNone();
    }

    // Review bars: a picked day wins in the date-filtered lists only.

    void rangesFollowThePickedDayOrTheBar_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pickedDay");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QDateTime>("review");

        // A fixed day in the past, so a range taken from the picked day cannot be mistaken for the
        // range of today's bar.
        const QDate picked(2016, 10, 3);
        const QDate today = QDate::currentDate();
        // The time of day in the picked text has no influence: 14:00 still gives the whole day
        // from 00:00 to 23:59, and the review at 09:00.
        QTest::newRow("picked day in next steps")
            << "INTERNAL REVIEW NEXT STEPS" << "2016-10-03 14:00:00 +0000" << NextStepsTodayBar
            << QDateTime(picked, QTime(0, 0)) << QDateTime(picked, QTime(23, 59)) << QDateTime(picked, QTime(9, 0));
        QTest::newRow("picked day in someday")
            << "INTERNAL REVIEW SOMEDAY" << "2016-10-03" << NextStepsTodayBar << QDateTime(picked, QTime(0, 0))
            << QDateTime(picked, QTime(23, 59)) << QDateTime(picked, QTime(9, 0));
        // The date getters still answer for the bar here, so index 6 gives today's range although
        // a day was picked.
        QTest::newRow("picked day unused in the duration list")
            << "INTERNAL REVIEW DURATION" << "2016-10-03" << NextStepsTodayBar << QDateTime(today, QTime(0, 0))
            << QDateTime(today, QTime(23, 59)) << QDateTime(today, QTime(9, 0));
        // "2016-10" has seven characters where a full day such as "2016-10-03" has ten, so the
        // range stays that of bar 6.
        QTest::newRow("short picked text is ignored")
            << "INTERNAL REVIEW NEXT STEPS" << "2016-10" << NextStepsTodayBar << QDateTime(today, QTime(0, 0))
            << QDateTime(today, QTime(23, 59)) << QDateTime(today, QTime(9, 0));
        // Without a bar or a day there is no range, which the getters report as invalid
        // date-times. A default-constructed QDateTime is invalid too, so the plain comparison
        // holds.
        QTest::newRow("no bar and no day") << "INTERNAL REVIEW NEXT STEPS" << "" << -1 << QDateTime() << QDateTime()
                                           << QDateTime();
        // An index beyond the list is kept as it is, not clamped: the test reads 40 back as the
        // selection while all three dates are invalid.
        QTest::newRow("bar past the end") << "INTERNAL REVIEW NEXT STEPS" << "" << 40 << QDateTime() << QDateTime()
                                          << QDateTime();
    }

    void rangesFollowThePickedDayOrTheBar()
    {
        QFETCH(QString, list);
        QFETCH(QString, pickedDay);
        QFETCH(int, bar);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QDateTime, review);
        Controller &controller = showList(list);
        // The bar is set before the day is picked, because choosing a bar can drop a picked day,
        // as choosingABarReloadsOnlyFilteredLists shows.
        controller.filterBar()->setPickerbarSelection(bar);
        if (!pickedDay.isEmpty())
            controller.pickerbarCalendarSelectionChanged(pickedDay);
        // Picking a day changes the range but leaves the selected index alone.
        QCOMPARE(controller.filterBar()->pickerbarSelectionIndex(), bar);
        QCOMPARE(controller.filterBar()->getStartDateFilter(), start);
        QCOMPARE(controller.filterBar()->getEndDateFilter(), end);
        QCOMPARE(controller.filterBar()->getDefaultReviewDate(), review);
    }

    void durationRangesFollowTheBar_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        // The text is built from the upper limit: the bar for 11 to 30 minutes reads "30 Mins".
        QTest::newRow("eleven to thirty minutes") << ElevenToThirtyMinutesBar << 11 << 30 << "30 Mins";
        // Unlike the date getters, the duration getters have no invalid value. No bar and an index
        // past the end both give 0 to 0.
        QTest::newRow("no bar") << -1 << 0 << 0 << "0 Mins";
        QTest::newRow("past the end") << 9 << 0 << 0 << "0 Mins";
    }

    void durationRangesFollowTheBar()
    {
        QFETCH(int, bar);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        Controller &controller = showList(QStringLiteral("INTERNAL REVIEW DURATION"));
        controller.filterBar()->setPickerbarSelection(bar);
        QCOMPARE(controller.filterBar()->getStartDurationFilter(), from);
        QCOMPARE(controller.filterBar()->getEndDurationFilter(), to);
        QCOMPARE(controller.filterBar()->humanReadableDurationFilter(), text);
    }

    // A date list reloads through the date signal and the duration list through the duration
    // signal. The today list is filtered by neither, so both counts stay at zero.
    void choosingABarReloadsOnlyFilteredLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("dateReloads");
        QTest::addColumn<int>("durationReloads");
        QTest::newRow("someday") << "INTERNAL REVIEW SOMEDAY" << 1 << 0;
        QTest::newRow("next steps") << "INTERNAL REVIEW NEXT STEPS" << 1 << 0;
        QTest::newRow("duration") << "INTERNAL REVIEW DURATION" << 0 << 1;
        QTest::newRow("today") << "INTERNAL REVIEW TODAY" << 0 << 0;
    }

    void choosingABarReloadsOnlyFilteredLists()
    {
        QFETCH(QString, list);
        QFETCH(int, dateReloads);
        QFETCH(int, durationReloads);
        Controller &controller = showList(list);
        controller.pickerbarCalendarSelectionChanged(QStringLiteral("2016-10-03"));
        // Both spies are created after the day was picked, so a reload caused by the pick itself
        // is not counted.
        QSignalSpy byDate(&controller, &Controller::reloadByDateBarSelection);
        QSignalSpy byDuration(&controller, &Controller::reloadByDurationBarSelection);
        // The filter bar holds the index and the controller reacts to the press, so both calls are
        // needed to stand for one click. The reload counts cover the two together.
        controller.filterBar()->setPickerbarSelection(NextStepsTodayBar);
        controller.pickerbarSelectionChanged(QStringLiteral("DAY"), NextStepsTodayBar);
        QCOMPARE(byDate.count(), dateReloads);
        QCOMPARE(byDuration.count(), durationReloads);
        // The picked day is dropped: the bar's range is back.
        QCOMPARE(controller.filterBar()->getStartDateFilter(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    }

    // A range selects a bar only when both ends match exactly. Today 00:00 to tomorrow 00:00 is
    // one minute longer than the bar ending at 23:59, so the selection becomes -1 and the start
    // date invalid.
    void unknownRangeSelectsNoBar()
    {
        Controller &controller = showList(QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
        // Starting from a selected bar makes the later -1 a real change and not just the initial
        // state.
        controller.filterBar()->setPickerbarSelection(NextStepsTodayBar);
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        controller.filterBar()->setPickerBarSelectionByDate(today, today.addDays(1));
        QCOMPARE(controller.filterBar()->pickerbarSelectionIndex(), -1);
        QVERIFY(!controller.filterBar()->getStartDateFilter().isValid());
        controller.filterBar()->setPickerBarSelectionByDate(today, QDateTime(QDate::currentDate(), QTime(23, 59)));
        QCOMPARE(controller.filterBar()->pickerbarSelectionIndex(), NextStepsTodayBar);
        // Dates and durations share one selection index: the lookup by minutes moves it from 6 to
        // 2.
        controller.filterBar()->setPickerBarSelectionByDuration(11, 30);
        QCOMPARE(controller.filterBar()->pickerbarSelectionIndex(), ElevenToThirtyMinutesBar);
        // One minute too many finds no bar. The end reads 0 and not 30, so the earlier match was
        // given up.
        controller.filterBar()->setPickerBarSelectionByDuration(11, 31);
        QCOMPARE(controller.filterBar()->getEndDurationFilter(), 0);
    }

    // The scene keeps reading the list it was given: a list of the same bars
    // built since (the same day) gives it its values, and the scene's buttons
    // stay.
    void publishedBarsOutliveNewLists()
    {
        Controller &controller = m_scene->controller;
        QQmlComponent component(m_scene->view.engine());
        // The binding reads the list through the context property, as the real scene does, and
        // would see zero or an error if the published object went away.
        component.setData("import QtQuick 2.12\n"
                          "QtObject { property int bars: sideBarFilterCalendarButtonModel.list.length }",
                          QUrl());
        std::unique_ptr<QObject> reader(component.create());
        QVERIFY2(reader, qPrintable(component.errorString()));
        QQmlContext *context = m_scene->view.engine()->rootContext();
        // The expected count comes from a separately built list, so the test needs no change when
        // a date bar is added.
        const int dateBars = CalendarBarList(CalendarBarList::DateRanges).bars().size();
        // QPointer turns null when its object is destroyed, which is how the check after the
        // rebuilds notices a published list that was deleted.
        QPointer<QObject> published = context->contextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"))
                                          .value<QObject *>();
        QVERIFY(published);
        for (int round = 0; round < 3; ++round)
            controller.filterBar()->initPickerBarList();
        // Objects released with deleteLater live on until their deferred delete event is handled.
        // Handling those events here makes a released list disappear before the next check and not
        // at some later point.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(published);
        QCOMPARE(reader->property("bars").toInt(), dateBars);

        // Finds the bar by its action and not by its position, so the order of the bars does not
        // matter. Without such a bar the result is an invalid date-time.
        const auto upcomingEnd = [](QObject *list) {
            for (const CalendarBarObject *bar : qobject_cast<CalendarBarList *>(list)->bars()) {
                if (bar->action() == QLatin1String("UPCOMING"))
                    return bar->end();
            }
            return QDateTime();
        };
        const QDateTime endBefore = upcomingEnd(published);
        // Longer than one second, so the end of the bar moves on even if its time is held in whole
        // seconds.
        QTest::qWait(1100);
        controller.filterBar()->reloadCalendarBar();
        QObject *republished =
            context->contextProperty(QStringLiteral("sideBarFilterCalendarButtonModel")).value<QObject *>();
        // The object must be the same one while its end time is later: the new values were taken
        // over into the published list.
        QCOMPARE(republished, published.data());
        QCOMPARE(reader->property("bars").toInt(), dateBars);
        // Upcoming reaches two weeks from now, from this moment on.
        QVERIFY(upcomingEnd(republished) > endBefore);
    }

    // Window commands.

    void commandsReachTheirSignals_data()
    {
        // Both names are looked up at run time, so a renamed method or signal shows up as a
        // failing row and not as a build error. SIGNAL adds the leading code that the text form of
        // QSignalSpy expects, while invokeMethod takes the bare method name.
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("print") << QByteArray("qmlPrintButtonPressed") << QByteArray(SIGNAL(printButtonPressed()));
        QTest::newRow("exit") << QByteArray("qmlExitButtonPressed") << QByteArray(SIGNAL(exitButtonPressed()));
        QTest::newRow("share") << QByteArray("qmlShareButtonPressed") << QByteArray(SIGNAL(shareButtonPressed()));
        QTest::newRow("report") << QByteArray("qmlExportAsReportButtonPressed")
                                << QByteArray(SIGNAL(exportAsReportButtonPressed()));
        QTest::newRow("list by mail") << QByteArray("qmlSendListByMailButtonPressed")
                                      << QByteArray(SIGNAL(sendListByMailButtonPressed()));
        QTest::newRow("task by mail") << QByteArray("qmlShareCurrentTaskButtonPressed")
                                      << QByteArray(SIGNAL(sendCurrentTaskByMailButtonPressed()));
        QTest::newRow("manual") << QByteArray("qmlShowOnlineManualButtonPressed")
                                << QByteArray(SIGNAL(showOnlineManualButtonPressed()));
        QTest::newRow("support") << QByteArray("qmlShowOnlineSupportButtonPressed")
                                 << QByteArray(SIGNAL(showOnlineSupportButtonPressed()));
        QTest::newRow("updates") << QByteArray("qmlCheckForUpdatesButtonPressed")
                                 << QByteArray(SIGNAL(checkForUpdatesButtonPressed()));
        QTest::newRow("window closing") << QByteArray("closingWindow") << QByteArray(SIGNAL(appWindowClosing()));
        // The commands relayed once the click has ended, and the other parts' signals.
        QTest::newRow("add") << QByteArray("qmlAddButtonPressed") << QByteArray(SIGNAL(addAndEditButtonPressed()));
        QTest::newRow("add top level") << QByteArray("qmlAddTopLevelButtonPressed")
                                       << QByteArray(SIGNAL(addTopLevelButtonPressed()));
        QTest::newRow("quick add") << QByteArray("qmlQuickAddButtonPressed")
                                   << QByteArray(SIGNAL(quickAddButtonPressed()));
        QTest::newRow("delete") << QByteArray("qmlDeleteButtonPressed") << QByteArray(SIGNAL(deleteButtonPressed()));
        QTest::newRow("show completed") << QByteArray("qmlShowCompletedToggleButtonPressed")
                                        << QByteArray(SIGNAL(showCompletedToggleButtonPressed()));
        QTest::newRow("dock gave way") << QByteArray("sidePanelRoomChanged")
                                       << QByteArray(SIGNAL(sidePanelsShownChanged()));
        QTest::newRow("first run off") << QByteArray("disableFirstRun") << QByteArray(SIGNAL(deactivateFirstRun()));
        QTest::newRow("password asked") << QByteArray("qmlAuthorizeButtonPressed")
                                        << QByteArray(SIGNAL(authorizeButtonPressed()));
        QTest::newRow("locked again") << QByteArray("deauthorizeButtonPressed")
                                      << QByteArray(SIGNAL(authenticationLevelChanged(int)));
    }

    void commandsReachTheirSignals()
    {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, signal);
        Controller &controller = m_scene->controller;
        QSignalSpy emitted(&controller, signal.constData());
        // invokeMethod returns false when no invokable method of that name can be called without
        // arguments.
        QVERIFY(QMetaObject::invokeMethod(&controller, command.constData()));
        // Some commands emit at once and others from the event loop. Polling accepts both, so one
        // test body serves all the rows.
        QTRY_COMPARE(emitted.count(), 1);
    }

    // The rows for 0 and 1 store the opposite of what they expect, so the stored visibility cannot
    // make them pass. Only setting 2 follows the stored value. With 3, or with no setting, the
    // ribbon is shown although false is stored.
    void ribbonAtStartFollowsTheSetting_data()
    {
        QTest::addColumn<QVariant>("onStartup");
        QTest::addColumn<bool>("storedVisible");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0 hides") << QVariant(0) << true << false;
        QTest::newRow("1 shows") << QVariant(1) << false << true;
        QTest::newRow("2 restores hidden") << QVariant(2) << false << false;
        QTest::newRow("2 restores shown") << QVariant(2) << true << true;
        QTest::newRow("3 leaves the scene's") << QVariant(3) << false << true;
        QTest::newRow("default shows") << QVariant() << false << true;
    }

    void ribbonAtStartFollowsTheSetting()
    {
        QFETCH(QVariant, onStartup);
        QFETCH(bool, storedVisible);
        QFETCH(bool, shown);
        // An invalid variant means that the setting is absent, which differs from storing an empty
        // value.
        if (onStartup.isValid())
            PreferenceStore::setValue(QStringLiteral("displayRibbonUIShowOnStartup"), onStartup);
        PreferenceStore::setValue(QStringLiteral("RibbonBarVisible"), storedVisible);
        // The scene from init was built before these preferences were written, so a second one is
        // needed to see them at its start. It gets no model, since the ribbon checks need none.
        m_scene = std::make_unique<TaskViewScene>();
        QCOMPARE(m_scene->container()->property("ribbonBarVisible").toBool(), shown);
        QCOMPARE(m_scene->controller.qmlRibbonUIVisible(), shown);
    }

    void ribbonVisibilityAndSizeAreStored()
    {
        Controller &controller = m_scene->controller;
        controller.setQMLRibbonUIVisible(false);
        controller.setQMLRibbonUIShowExpanded(false);
        QCOMPARE(m_scene->container()->property("ribbonBarVisible").toBool(), false);
        QCOMPARE(m_scene->container()->property("ribbonBarShowExpanded").toBool(), false);
        QVERIFY(!controller.qmlRibbonUIVisible());
        QVERIFY(!controller.qmlRibbonUIExpanded());
        QCOMPARE(PreferenceStore::value(QStringLiteral("RibbonBarVisible")), QVariant(false));
        QCOMPARE(PreferenceStore::value(QStringLiteral("RibbonBarShowExpanded")), QVariant(false));
        // Called without an argument, the method expands the ribbon.
        controller.setQMLRibbonUIShowExpanded();
        QVERIFY(controller.qmlRibbonUIExpanded());
    }

    // A collapse the user chose outlives a restart.
    void collapsedRibbonStaysCollapsedAtTheNextStart()
    {
        m_scene->controller.setQMLRibbonUIShowExpanded(false);
        // The new scene is built before the assignment destroys the old one. The choice must
        // therefore be stored by the setter itself: a value written only when the old scene goes
        // away would come too late.
        m_scene = std::make_unique<TaskViewScene>();
        QVERIFY(!m_scene->controller.qmlRibbonUIExpanded());
        // The way back is checked as well, so a start that collapses the ribbon regardless of the
        // stored value would fail here.
        m_scene->controller.setQMLRibbonUIShowExpanded(true);
        m_scene = std::make_unique<TaskViewScene>();
        QVERIFY(m_scene->controller.qmlRibbonUIExpanded());
    }

    void ribbonBeforeTheSceneStoresNothing()
    {
        // A controller of its own, with no scene attached. Its setters must not write, or a call
        // before the scene exists would overwrite the choice stored by an earlier run.
        Controller controller;
        QVERIFY(!controller.qmlRibbonUIVisible());
        controller.setQMLRibbonUIVisible(false);
        controller.setQMLRibbonUIShowExpanded(false);
        QVERIFY(!PreferenceStore::contains(QStringLiteral("RibbonBarVisible")));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("RibbonBarShowExpanded")));
        QCOMPARE(controller.qmlPerspectiveButtonState(), 0);
    }

    void ribbonIcons_data()
    {
        // The flags form a bit mask: action 1, information 2, decision 4 and intelligent 8. So 6
        // is information with decision and gives icon 3. Bit 8 wins over the others, as 12 gives
        // the same icon as 8, and all three lower bits (7) show the same icon as no filter.
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("icon");
        QTest::newRow("no filter") << 0 << 0;
        QTest::newRow("all three") << 7 << 0;
        QTest::newRow("intelligent") << 8 << 1;
        QTest::newRow("action and information") << 3 << 2;
        QTest::newRow("intelligent and decision") << 12 << 1;
        QTest::newRow("information and decision") << 6 << 3;
        QTest::newRow("decision") << 4 << 4;
    }

    void ribbonIcons()
    {
        QFETCH(int, flags);
        QFETCH(int, icon);
        // The buttons have to exist before the controller updates their icons.
        QQuickItem *filterButton = ribbonButton("ribbonButtonAIDFilter");
        QQuickItem *styleButton = ribbonButton("ribbonButtonTaskStyle");
        Controller &controller = m_scene->controller;
        controller.setAIDFilter(flags);
        controller.updateRibbonAIDFilterIcon();
        QCOMPARE(filterButton->property("currentSelectionIconId").toInt(), icon);

        // The same number is reused as a count of preview lines. The style icon tells only none
        // from some: 0 gives 0, while 3 and 12 both give 1.
        controller.setNotePreviewLines(flags);
        QCOMPARE(styleButton->property("currentSelectionIconId").toInt(), flags > 0 ? 1 : 0);
    }

    void perspectiveShowsOrHidesBothSidebars_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("sidebars");
        QTest::addColumn<int>("perspective");
        QTest::newRow("0 shows both") << 0 << true << 0;
        QTest::newRow("1 hides both") << 1 << false << 1;
    }

    void perspectiveShowsOrHidesBothSidebars()
    {
        QFETCH(int, pressed);
        QFETCH(bool, sidebars);
        QFETCH(int, perspective);
        Controller &controller = m_scene->controller;
        // The opposite state is pressed first, so the second press has something to change. For
        // pressed 0 the order is 1, then 0.
        controller.qmlPerspectiveButtonPressed(1 - pressed);
        controller.qmlPerspectiveButtonPressed(pressed);
        QCOMPARE(m_scene->container()->property("calendarDockVisible").toBool(), sidebars);
        QCOMPARE(m_scene->container()->property("projectDockVisible").toBool(), sidebars);
        QCOMPARE(controller.qmlPerspectiveButtonState(), perspective);
        QCOMPARE(m_scene->item("mapExtRibbonBar")->property("calendarSidebarVisible").toBool(), sidebars);

        // A value other than 0 and 1 is ignored: the docks and the state stay as the previous
        // press left them.
        controller.qmlPerspectiveButtonPressed(2);
        QCOMPARE(m_scene->container()->property("calendarDockVisible").toBool(), sidebars);
        QCOMPARE(controller.qmlPerspectiveButtonState(), perspective);
    }

    // State 0 stands for both sidebars being shown. One hidden dock is enough for state 1, even
    // with the other one visible.
    void perspectiveOfOneSidebarIsHidden()
    {
        Controller &controller = m_scene->controller;
        controller.setCalendarDockVisible(false);
        controller.setProjectDockVisible(true);
        QCOMPARE(controller.qmlPerspectiveButtonState(), 1);
        QCOMPARE(m_scene->item("mapExtRibbonBar")->property("calendarSidebarVisible").toBool(), false);
        // The given state is taken as it is: it becomes 0 although nothing here has shown the
        // calendar dock again.
        controller.updateQMLPerspectiveButtonState(0);
        QCOMPARE(controller.qmlPerspectiveButtonState(), 0);
    }

    void preferencesOpenTheBackstage_data()
    {
        QTest::addColumn<QVariant>("page");
        // The expected calls are in order: the backstage opens first, then the settings section. A
        // page without a section of its own, such as 3, opens just the backstage.
        QTest::addColumn<QStringList>("opened");
        const QString backstage = QStringLiteral("showRibbonBackstage");
        QTest::newRow("no page") << QVariant() << QStringList{backstage};
        QTest::newRow("library") << QVariant(2) << QStringList{backstage, "showRibbonBackstageSettings LIBRARY"};
        QTest::newRow("network") << QVariant(6) << QStringList{backstage, "showRibbonBackstageSettings NETWORK"};
        QTest::newRow("integration")
            << QVariant(11) << QStringList{backstage, "showRibbonBackstageSettings INTEGRATION"};
        QTest::newRow("other page") << QVariant(3) << QStringList{backstage};
    }

    void preferencesOpenTheBackstage()
    {
        QFETCH(QVariant, page);
        QFETCH(QStringList, opened);
        Controller &controller = m_scene->controller;
        // The call log keeps growing, so the tests note its length and look only at what was added
        // since.
        const int before = calls().size();
        if (page.isValid())
            controller.showPreferences(page.toInt());
        else
            controller.showPreferences();
        // Deferred until the scene's event has finished.
        QCOMPARE(calls().size(), before);
        // The filter drops other calls that the container may have logged while the event loop was
        // running.
        QTRY_COMPARE(calls().mid(before).filter(QStringLiteral("Backstage")), opened);
    }

    // Unlike showPreferences, this call works at once, so the log is compared without waiting and
    // without a filter.
    void calendarPreferencesOpenIntegration()
    {
        const int before = calls().size();
        m_scene->controller.showCalendarPreferences();
        QCOMPARE(calls().mid(before),
                 (QStringList{"showRibbonBackstage", "showRibbonBackstageSettings INTEGRATION"}));
    }

    void calendarSettingsReloadInAShownBackstage()
    {
        QQmlComponent component(m_scene->view.engine());
        component.setData("import QtQuick 2.12\n"
                          "Item { objectName: \"mapExtRibbonBackstage\"; property int reloads: 0\n"
                          "       function reloadSettingsForCalendar() { reloads++ } }",
                          QUrl());
        auto *backstage = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(backstage, qPrintable(component.errorString()));
        backstage->setParentItem(m_scene->container());
        backstage->setParent(m_scene->container());
        m_scene->controller.reloadBackstageSettingsForCalendar();
        QCOMPARE(backstage->property("reloads").toInt(), 1);
        // A hidden backstage is not reloaded, so the counter stays at 1.
        backstage->setVisible(false);
        m_scene->controller.reloadBackstageSettingsForCalendar();
        QCOMPARE(backstage->property("reloads").toInt(), 1);
    }

    void productTexts()
    {
        const Controller &controller = m_scene->controller;
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.6.0"));
        const QString name = QCoreApplication::applicationName();
        QCOMPARE(controller.getShortVersionString(), name + QStringLiteral(" 4.0"));
        QCOMPARE(controller.getFullVersionString(), name + QStringLiteral(" 4.0.6.0"));
        QCOMPARE(controller.getFullAppName(), QStringLiteral("Quorvane:Me 4"));
        QCOMPARE(controller.getAppSignatureColorCode(), QStringLiteral("#3e84d4"));
        QCoreApplication::setApplicationVersion(QStringLiteral("5"));
        QCOMPARE(controller.getShortVersionString(), name + QStringLiteral(" 5"));
        // The version belongs to the whole application and outlives the scene, so it is reset here
        // and not by cleanup.
        QCoreApplication::setApplicationVersion(QString());
    }

    // Cloud status.

    void cloudStatusFollowsTheSync_data()
    {
        QTest::addColumn<QString>("token");
        // The status shown while no sync is running: 0 with a usable token, -1 when the token is
        // empty or reads "deactivated".
        QTest::addColumn<int>("idle");
        QTest::newRow("logged in") << "token-1" << 0;
        QTest::newRow("deactivated") << "deactivated" << -1;
        QTest::newRow("no token") << "" << -1;
    }

    void cloudStatusFollowsTheSync()
    {
        QFETCH(QString, token);
        QFETCH(int, idle);
        Controller &controller = m_scene->controller;
        QQuickItem *actionBar = m_scene->item("mapExtActionBar");
        QList<int> statuses;
        // Connected by name, because the notify signal of a property declared in QML has no C++
        // member to point to.
        connect(actionBar, SIGNAL(cloudSyncStatusChanged()), this, SLOT(recordStatus()));
        // The slot has no arguments, so it reaches the local list through this member. The last
        // line of the test clears it, since the list ends with the function.
        m_statuses = &statuses;

        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), token);
        // The token was stored after the scene had been built, so the status has to be read again.
        controller.cloudStatus()->reloadCloudSyncStatus();
        QCOMPARE(actionBar->property("cloudSyncStatus").toInt(), idle);

        // Unknown again, so that the first frame shows as a change.
        actionBar->setProperty("cloudSyncStatus", -2);
        // Writing -2 was itself recorded as a change, so the list is emptied before the sync
        // starts.
        statuses.clear();
        controller.cloudStatus()->privateCloudSyncStarted();
        // The pull backlog comes first and the push backlog second: 3 and 5 arrive as pull 3 and
        // push 5.
        controller.cloudStatus()->privateCloudSyncStatusUpdated(3, 5);
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), 5);
        QCOMPARE(actionBar->property("cloudSyncPullBacklog").toInt(), 3);
        QTRY_VERIFY(statuses.size() >= 6);
        // Six frames show the cycle and its wrap: the status runs 0, 1, 2, 3 and starts again at
        // 0. More frames may have arrived by now, so only the first six are compared.
        QCOMPARE(statuses.mid(0, 6), (QList<int>{0, 1, 2, 3, 0, 1}));

        controller.cloudStatus()->privateCloudSyncCompleted();
        QCOMPARE(actionBar->property("cloudSyncStatus").toInt(), idle);
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), 0);
        QCOMPARE(actionBar->property("cloudSyncPullBacklog").toInt(), 0);
        statuses.clear();
        // Long enough for two ticks of the 100 ms animation, so a timer that was still running
        // would have added an entry.
        QTest::qWait(DeferredWorkMs);
        QVERIFY(statuses.isEmpty());
        m_statuses = nullptr;
    }

    void twoStartsLeaveOneTimer()
    {
        Controller &controller = m_scene->controller;
        controller.cloudStatus()->privateCloudSyncStarted();
        controller.cloudStatus()->privateCloudSyncStarted();
        controller.cloudStatus()->privateCloudSyncStatusUpdated(1, 0);
        QList<QTimer *> running;
        // The interval picks out the animation timer among any others. The test relies on that
        // timer being a direct child of the status object and running at 100 ms.
        for (QTimer *timer : controller.cloudStatus()->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            if (timer->isActive() && timer->interval() == 100)
                running << timer;
        QCOMPARE(running.size(), 1);
        controller.cloudStatus()->privateCloudSyncCompleted();
        // The pointer is used after the sync has completed, so the timer must be stopped at that
        // point and not deleted.
        QVERIFY(!running.first()->isActive());
    }

    void emptyBacklogStartsNoAnimation()
    {
        Controller &controller = m_scene->controller;
        controller.cloudStatus()->reloadCloudSyncStatus();
        QQuickItem *actionBar = m_scene->item("mapExtActionBar");
        // A value that no sync reported, so that the 0 expected below has to be written by the
        // update.
        actionBar->setProperty("cloudSyncPushBacklog", 7);
        controller.cloudStatus()->privateCloudSyncStatusUpdated(0, 0);
        QCOMPARE(actionBar->property("cloudSyncPushBacklog").toInt(), 0);
        QTest::qWait(DeferredWorkMs);
        // No token is stored in this test, so the idle status is -1. An animation would have
        // replaced it with a frame from 0 to 3.
        QCOMPARE(actionBar->property("cloudSyncStatus").toInt(), -1);
    }

    void cloudPickersTurnPages()
    {
        Controller &controller = m_scene->controller;
        const int before = calls().size();
        controller.cloudStatus()->cloudLoginPickerShowPage(QStringLiteral("LOGIN"));
        controller.cloudStatus()->cloudPickerResetLogin();
        controller.cloudStatus()->cloudPickerResetLoginWithEmail(QStringLiteral("ann@example.org"), true);
        controller.cloudStatus()->cloudSharePickerShowPage(QStringLiteral("MEMBERS"));
        controller.cloudStatus()->cloudActivityPickerShowPage(QStringLiteral("INVITES"));
        // Each log entry holds the picker, the function and its arguments, with the flag written
        // out as a word. The comparison covers the order and rules out extra calls.
        QCOMPARE(calls().mid(before), (QStringList{"cloudLoginPicker showPage LOGIN", "cloudLoginPicker resetLogin",
                                                   "cloudLoginPicker resetLoginWithEmail ann@example.org true",
                                                   "cloudSharePicker showPage MEMBERS",
                                                   "cloudActivityPicker showPage INVITES"}));
    }

    // The status object's requests are passed on as signals of the controller, within the call
    // itself: the counts are read without waiting. The argument 2 has to arrive unchanged.
    void accountRequestsGoOn()
    {
        Controller &controller = m_scene->controller;
        QSignalSpy reset(&controller, &Controller::resetAllTablesRequested);
        QSignalSpy reload(&controller, &Controller::reloadPrivateSyncConnectionRequested);
        QSignalSpy settings(&controller, &Controller::showPrivateSyncSettingsRequested);
        controller.cloudStatus()->defaultResetAllTablesRequested();
        controller.cloudStatus()->defaultReloadPrivateSyncConnectionRequested(2);
        controller.cloudStatus()->defaultShowPrivateSyncSettingsRequested();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.first().first().toInt(), 2);
        QCOMPARE(settings.count(), 1);
    }

    // Protection level.

    void levelChangesReachTheLibraryModels()
    {
        Controller &controller = m_scene->controller;
        // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
        // spies.
        QList<std::shared_ptr<QSignalSpy>> resets;
        for (ProjectListModel *model : {controller.projectModel(), controller.contextModel()})
            resets << std::make_shared<QSignalSpy>(model, &QAbstractItemModel::modelReset);
        controller.setLibraryAuthenticationLevel(2);
        controller.setLibraryAuthenticationLevel(5);
        // The level itself changes at once, while the model resets follow from the event loop.
        QCOMPARE(controller.libraryAuthenticationLevel(), 5);
        QCOMPARE(resets.first()->count(), 0);
        // A fixed wait and not a polling check, so that a surplus reset would be counted too. Two
        // changes give two resets per model: they are not merged into one.
        QTest::qWait(DeferredWorkMs);
        for (const auto &spy : resets)
            QCOMPARE(spy->count(), 2);
    }

    // The container's own pop-overs (ribbon, scope bar, library) close with the windows.
    void closingAllPickersReachesTheContainer()
    {
        Controller &controller = showList(QStringLiteral("PROJ"));
        controller.closeAllPickers(nullptr);
        // The log may also hold calls made while the list was loading, so the entry is searched
        // for and not compared by position.
        QVERIFY(calls().contains(QStringLiteral("hideAllPicker")));
    }

    void authorizeButtonOpensTheDialogLater()
    {
        Controller &controller = m_scene->controller;
        QSignalSpy asked(&controller, SIGNAL(authorizeButtonPressed()));
        controller.qmlAuthorizeButtonPressed();
        // The signal must not be emitted inside the call. It follows once the event loop runs
        // again, which the polling check below provides.
        QCOMPARE(asked.count(), 0);
        QTRY_COMPARE(asked.count(), 1);
    }

public slots:
    // A public slot, because Qt Test runs private slots as tests. It has to remain a slot, as
    // cloudStatusFollowsTheSync connects to it by name.
    void recordStatus()
    {
        // The status can also change when no test is collecting values, and then nothing is
        // recorded.
        if (m_statuses)
            *m_statuses << m_scene->item("mapExtActionBar")->property("cloudSyncStatus").toInt();
    }

private:
    // Reuses the next steps fixture under another uid, which is what makes the controller treat it
    // as a different kind of list. The bars are rebuilt after the model is set. The returned
    // reference is valid until m_scene is replaced or reset.
    Controller &showList(const QString &list)
    {
        ViewCase view = TaskViewFixture::nextSteps();
        view.uid = list;
        m_scene->controller.setModel(m_scene->load(view));
        m_scene->controller.filterBar()->initPickerBarList();
        return m_scene->controller;
    }

    // Returns a copy of the container's log since the scene was built, oldest entry first.
    QStringList calls() const { return m_scene->container()->property("calls").toStringList(); }

    // The ribbon's buttons come with the ribbon; these stand in for them.
    QQuickItem *ribbonButton(const char *name)
    {
        // The ribbon bar becomes both the visual parent and the owner, so the button goes away
        // with the scene.
        auto *button = new QQuickItem(m_scene->item("mapExtRibbonBar"));
        button->setObjectName(QString::fromLatin1(name));
        // QQuickItem has no such property, so this adds a dynamic one. The start value -1 is not
        // among the expected icons, so an expected 0 must have been written by the controller.
        button->setProperty("currentSelectionIconId", -1);
        return button;
    }

    // Tests that act out a restart replace the scene, which ends the controller inside it. They
    // therefore go through this pointer each time and keep no reference to the controller.
    std::unique_ptr<TaskViewScene> m_scene;
    // Not owned. It is set only while cloudStatusFollowsTheSync collects its frames.
    QList<int> *m_statuses = nullptr;
};

// The class with Q_OBJECT is declared in this source file, so the .moc include below has to stay
// after it.
QUORVANE_TEST_MAIN(TestTaskViewCommands)
#include "tst_taskviewcommands.moc"
