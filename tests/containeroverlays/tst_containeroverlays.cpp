/*
 * Drives the main window scene from outside, by calling root functions, emitting signals on named
 * items and sending mouse and key events, then checks item properties, the call log and the stored
 * preferences. Each test builds its own Scene, which ties a fresh log, a recording controller and
 * the loaded window together. Preferences are shared by the whole process, so a test that stores
 * one has to remove it or rely on init to do so. Where an item is loaded between frames the checks
 * wait with QTRY_VERIFY; elsewhere the effect is expected at once.
 */
#include "overlayscene.h"
#include "sceneitems.h"
#include "logcapture.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QtTest>

// Records the addresses the desktop would open.
class OpenedUrls : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices finds this slot by its name and passes the address as a QUrl, so the name
    // has to match the string given to setUrlHandler.
    void open(const QUrl &url) { opened << url.toString(); }

public:
    QStringList opened;
};

// The container's overlays and pickers in the main window: the settings
// overlays with their shade, the list pickers with the picker shade, the
// authorisation picker against stored level passwords, the first-run, help
// and backstage overlays.
class TestContainerOverlays : public QObject
{
    Q_OBJECT

private:
    // Bundles what a test needs in one object on the stack. The members are built in the order
    // log, controller, scene, because each later one takes a pointer to an earlier one, and they
    // are destroyed in reverse, so the window goes before the controller it calls.
    struct Scene
    {
        explicit Scene(const ContainerOptions &options = {})
            : controller(&log)
            , scene(options, &controller)
        {
            // Loading the window may already call the controller. Starting again with an empty log
            // leaves only the calls the test itself causes.
            log = {};
        }

        CallLog log;
        OverlayTaskController controller;
        ContainerScene scene;
    };

    // Searches the whole object tree below the root by objectName and gives the first match, or
    // null when there is none or the item has not been loaded yet. Several tests use the null
    // result to show that an item is gone.
    static QQuickItem *child(const Scene &s, const QString &name)
    {
        return s.scene.root->findChild<QQuickItem *>(name);
    }

    // The name has to belong to an existing item, as the pointer is used unchecked. isVisible also
    // takes the ancestors into account, so an item in a hidden parent counts as hidden.
    static bool visible(const Scene &s, const QString &name) { return child(s, name)->isVisible(); }

    // Drops the function's return value; tests that need it use s.scene.call directly.
    static void callRoot(const Scene &s, const char *function, const QVariantList &arguments = {})
    {
        s.scene.call(s.scene.root, function, arguments);
    }

    // The settings overlays are children of the content area.
    static QQuickItem *contentArea(const Scene &s)
    {
        // Goes by the visual parent and so needs no object name on the content area itself.
        return child(s, QStringLiteral("mapExtPSInspector"))->parentItem();
    }

    // Signals are part of the meta object and can be invoked like methods, which emits them. Only
    // signals without arguments can be sent this way; the list selection, which has two, is
    // invoked separately.
    static void emitSignal(QObject *target, const char *signal) { QMetaObject::invokeMethod(target, signal); }

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    // Runs before each test function and before each data row.
    void init()
    {
        // Drops warnings from earlier work so that the check in cleanup concerns this test alone.
        SceneWarnings::take();
        // The close test further down stores this flag as "1", which would otherwise last into the
        // tests after it.
        PreferenceStore::remove(QStringLiteral("firstRunDialog2Disabled"));
    }
    void cleanup() { SceneWarnings::verifyNone(); }

    // Each step is a root function (or "shade" for a press on the shade,
    // "navigation N" for a click on a navigation bar); the visible overlays
    // after it and the controller calls it made.
    void settingsOverlaySequence_data()
    {
        // The visible overlays are written as short codes in a fixed order, PS, CS, DB, separated
        // by a blank, with an empty string for none. The calls are compared in order as well, so a
        // row also settles whether the hiding or the loading comes first.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("visibleAfter");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("toggle opens and closes")
            << QStringList{"toggleProjectSettingsOverlay", "toggleProjectSettingsOverlay"} << ""
            << QStringList{"reloadValuesForProjectSettingsInspector()", "projectSettingsInpectorDidHide()"};
        // A toggle touches its own overlay only, so both end up open and no hide call is expected.
        QTest::newRow("toggle keeps another open")
            << QStringList{"toggleContextSettingsOverlay", "toggleProjectSettingsOverlay"} << "PS CS"
            << QStringList{"reloadValuesForContextSettingsInspector()", "reloadValuesForProjectSettingsInspector()"};
        // The context overlay's hide call has to stand before the project overlay's reload: a show
        // first closes what is open and then fills its own inspector.
        QTest::newRow("show closes the others first")
            << QStringList{"toggleContextSettingsOverlay", "showProjectSettingsOverlay"} << "PS"
            << QStringList{"reloadValuesForContextSettingsInspector()", "contextSettingsInpectorDidHide()",
                           "reloadValuesForProjectSettingsInspector()"};
        QTest::newRow("dashboard show and hide all")
            << QStringList{"showDashboardSettingsOverlay", "hideSettingsOverlays"} << ""
            << QStringList{"loadProjectDashboardMenuFromSettings()", "dashboardSettingsInpectorDidHide()"};
        QTest::newRow("shade closes the open one only")
            << QStringList{"showContextSettingsOverlay", "shade"} << ""
            << QStringList{"reloadValuesForContextSettingsInspector()", "contextSettingsInpectorDidHide()"};
        // Disabling an open overlay counts as a hide and is reported to the controller. Enabling
        // it again must leave it closed and make no further call.
        QTest::newRow("disabling hides, enabling never opens")
            << QStringList{"showProjectSettingsOverlay", "disableProject", "enableProject"} << ""
            << QStringList{"reloadValuesForProjectSettingsInspector()", "projectSettingsInpectorDidHide()"};
        // The row's name is more than a label: its first word makes the test use the small touch
        // screen options. The second show has to reload again, so the reload call is listed twice
        // around the hide.
        QTest::newRow("navigation bar closes, show reloads a new inspector")
            << QStringList{"showProjectSettingsOverlay", "navigation mapExtPSInspector",
                           "showProjectSettingsOverlay"}
            << "PS"
            << QStringList{"reloadValuesForProjectSettingsInspector()", "projectSettingsInpectorDidHide()",
                           "reloadValuesForProjectSettingsInspector()"};
    }

    void settingsOverlaySequence()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, visibleAfter);
        QFETCH(QStringList, calls);

        // The navigation bars show on small touch screens.
        ContainerOptions options;
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("navigation"))) {
            options.platformName = QStringLiteral("android");
            options.projectDockVisible = false;
        }
        Scene s(options);
        QVERIFY(s.scene.root);
        // Empties the log once more, so the first recorded call belongs to the first step.
        s.log.take();
        for (const QString &step : steps) {
            if (step == QLatin1String("shade")) {
                // A press right of the open overlay lands on the shade.
                QTest::mouseClick(s.scene.window, Qt::LeftButton, {},
                                  QPoint(700, s.scene.window->height() / 2));
            } else if (step.startsWith(QLatin1String("navigation "))) {
                // The navigation bar is the overlay's first child.
                QQuickItem *bar = child(s, step.mid(11))->childItems().value(0);
                // The item's name begins after the 11 characters of "navigation ", here
                // mapExtPSInspector. value(0) gives null instead of failing on an overlay without
                // children, and this check then reports it.
                QVERIFY(bar && bar->isVisible());
                // The bar's centre is turned into scene coordinates because the click is sent to
                // the window, not to the item.
                QTest::mouseClick(s.scene.window, Qt::LeftButton, {},
                                  bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint());
            } else if (step == QLatin1String("disableProject")) {
                callRoot(s, "setProjectSettingsOverlayEnabled", {false});
            } else if (step == QLatin1String("enableProject")) {
                callRoot(s, "setProjectSettingsOverlayEnabled", {true});
            } else {
                // A step that matches none of the words above is taken as the name of a root
                // function without arguments.
                callRoot(s, step.toLatin1().constData());
            }
        }
        QStringList shown;
        // The loop's order fixes the order of the codes, whichever overlay was opened first. The
        // two letters after "mapExt" make the code: mapExtPSInspector gives PS, while the
        // dashboard gives "Da", which is replaced by DB.
        for (const char *name : {"mapExtPSInspector", "mapExtCSInspector", "mapExtDashboardInspector"})
            if (visible(s, QString::fromLatin1(name)))
                shown << QString::fromLatin1(name).mid(6, 2).replace(QLatin1String("Da"), QLatin1String("DB"));
        QCOMPARE(shown.join(QLatin1Char(' ')), visibleAfter);
        // Other controller calls may be logged along the way, so only the ones about the overlays
        // are kept. The search words follow the spelling of the controller's methods, including
        // InpectorDidHide; renaming a method there means changing them here.
        QStringList overlayCalls;
        for (const QString &call : s.log.take())
            if (call.contains(QLatin1String("SettingsInspector")) || call.contains(QLatin1String("InpectorDidHide"))
                || call.contains(QLatin1String("DashboardMenu")))
                overlayCalls << call;
        QCOMPARE(overlayCalls, calls);
        // The shade is there exactly while an overlay is.
        QCOMPARE(s.scene.call(s.scene.root, "isSettingsOverlayVisible").toBool(), !visibleAfter.isEmpty());
        // The project overlay is number 1 and no overlay is 0. In the row that ends with "PS CS"
        // both are visible and the answer is still expected to be 1.
        const int current = s.scene.call(s.scene.root, "currentSettingsOverlay").toInt();
        QCOMPARE(current, visibleAfter.startsWith(QLatin1String("PS")) ? 1 : visibleAfter.isEmpty() ? 0 : current);
    }

    // Shows that an inspector is made once and then kept. The test holds on to the pointer from
    // the first load and uses it after a hide and a show, which works only as long as hiding does
    // not destroy the item.
    void settingsInspectorKeepsItsStateWhileHidden()
    {
        Scene s;
        callRoot(s, "preloadProjectInspector");
        callRoot(s, "preloadProjectInspector");
        // Preloaded, it is made between frames.
        QQuickItem *details = nullptr;
        // The assignment sits inside the retried condition, so the search is repeated until the
        // item exists and the last result stays in details. The extra parentheses mark the
        // assignment as intended.
        QTRY_VERIFY((details = child(s, QStringLiteral("mapExtPSInspectorDetails"))));
        // Two preload requests in a row must still give a single inspector.
        QCOMPARE(s.scene.root->findChildren<QQuickItem *>(QStringLiteral("mapExtPSInspectorDetails")).size(), 1);
        callRoot(s, "toggleProjectSettingsOverlay");
        // What the user typed stays through hiding and showing again.
        details->setProperty("projectTitle", QStringLiteral("Typed title"));
        callRoot(s, "hideSettingsOverlays");
        callRoot(s, "showProjectSettingsOverlay");
        QCOMPARE(child(s, QStringLiteral("mapExtPSInspectorDetails")), details);
        QCOMPARE(details->property("projectTitle").toString(), QStringLiteral("Typed title"));
        // The log was last emptied when the scene was built, so the two reloads are the toggle and
        // the later show. The preloads must not have reloaded anything.
        QCOMPARE(s.log.named(QStringLiteral("reloadValuesForProjectSettingsInspector")).size(), 2);
    }

    // The top bar's projectIsReadOnly property is enough to block the project and context
    // overlays, for the toggle as well as for the show. The dashboard overlay is not tied to the
    // project's state and still opens.
    void settingsOfAReadOnlyProjectStayClosed()
    {
        Scene s;
        child(s, QStringLiteral("mapExtTopBar"))->setProperty("projectIsReadOnly", true);
        callRoot(s, "toggleProjectSettingsOverlay");
        callRoot(s, "showContextSettingsOverlay");
        QVERIFY(!s.scene.call(s.scene.root, "isSettingsOverlayVisible").toBool());
        callRoot(s, "showDashboardSettingsOverlay");
        QVERIFY(visible(s, QStringLiteral("mapExtDashboardInspector")));
    }

    void settingsOverlaySitsBelowTheBarsBesideTheDock()
    {
        Scene s;
        callRoot(s, "showProjectSettingsOverlay");
        QQuickItem *overlay = child(s, QStringLiteral("mapExtPSInspector"));
        QQuickItem *dock = child(s, QStringLiteral("projectDock_"));
        // The overlay starts at the dock's right edge; with the dock hidden it moves to the left
        // border, x = 0.
        QCOMPARE(overlay->x(), dock->isVisible() ? dock->width() : 0.0);
        QCOMPARE(overlay->width(), s.scene.value("inspectorWidth").toReal());
        QQuickItem *topBar = child(s, QStringLiteral("mapExtTopBar"));
        // The two items may have different parents, so the bar's top edge is first mapped into the
        // coordinates that the overlay's y is given in.
        QVERIFY(overlay->y() >= topBar->mapToItem(overlay->parentItem(), QPointF(0, 0)).y());
        // The first child is the navigation bar, which stays hidden with the default options used
        // here.
        QVERIFY(!overlay->childItems().value(0)->isVisible());
    }

    // Opener (object and signal), picker, the list it shows, the marked entry,
    // the entry chosen and what reaches the controller.
    void listPickers_data()
    {
        // A marked value of -1 means that no row is marked, as in lists of actions that have no
        // current state. Direction 0 is expected for pickers opened from the ribbon or scope bar,
        // 1 for those opened from the library's footer. An empty call means the choice goes to the
        // ribbon and not to the controller.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QStringList>("model");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("call");

        const QStringList sorts{"Flagged", "Prioritized", "Most recent Entries", "Due Next", "Alphabetically",
                                "Manually"};
        QTest::newRow("full menu") << "mapExtRibbonBar" << "showFullMenuPicker" << "ribbonFullMenuPicker"
                                   << QStringList{"TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"} << 0 << 0 << 2 << "";
        QTest::newRow("task style") << "mapExtRibbonBar" << "showTaskStylePicker" << "ribbonTaskStylePicker"
                                    << QStringList{"Compact", "Expanded"} << 1 << 0 << 0
                                    << "taskStylePickerSelectionChanged(0)";
        // The marked row comes from the fixed sortTasksPickerSelection, 3, which is "Due Next";
        // the choice 5 is "Manually" and is expected unchanged as the argument.
        QTest::newRow("sort") << "mapExtRibbonBar" << "showSortPicker" << "ribbonSortPicker" << sorts << 3 << 0 << 5
                              << "sortTasksPickerSelectionChanged(5)";
        QTest::newRow("filter") << "mapExtRibbonBar" << "showTaskFilterPicker" << "ribbonTaskFilterPicker"
                                << QStringList{"No Filter", "Intelligent Action", "Action", "Information", "Decision"}
                                << 2 << 0 << 4 << "taskFilterPickerSelectionChanged(4)";
        QTest::newRow("automate") << "mapExtRibbonBar" << "showAutomatePicker" << "ribbonAutomatePicker"
                                  << QStringList{"Convert to Project...", "Move all Overdue to Today...",
                                                 "Move all Completed to Trash...", "Empty Trash..."}
                                  << -1 << 0 << 3 << "automatePickerSelectionChanged(3)";
        QTest::newRow("import") << "mapExtRibbonBar" << "showImportPicker" << "ribbonImportPicker"
                                << QStringList{"Import Outlook Tasks...", "Import Google Tasks...",
                                               "Import MindMap (.mm)", "Import MindMap (.mmap)"}
                                << -1 << 0 << 2 << "importPickerSelectionChanged(2, \"Import MindMap (.mm)\")";
        QTest::newRow("scope") << "mapExtScopeBar" << "showScopePicker" << "scopeBarPicker"
                               << QStringList{"Alpha", "Beta"} << -1 << 0 << 1 << "scopePickerSelectionChanged(1)";
        QTest::newRow("sort projects") << "menu_content_" << "showSortProjectsPicker" << "sortProjectsPicker"
                                       << QStringList{"Name", "Priority", "Status", "Start Date", "Due Date", "Manual"}
                                       << 4 << 1 << 5 << "sortProjectsPickerSelectionChanged(5)";
        QTest::newRow("sort contexts") << "menu_content_" << "showSortContextsPicker" << "sortContextsPicker"
                                       << QStringList{"Name", "Contact", "Location", "Manual"} << 1 << 1 << 0
                                       << "sortContextsPickerSelectionChanged(0)";
        QTest::newRow("focus actions") << "menu_content_" << "showFocusActionPicker" << "focusActionPicker"
                                       << QStringList{"Add Project", "Add Project from Template...", "Add Context"}
                                       << -1 << 1 << 2 << "focusActionPickerSelectionChanged(2)";
        QTest::newRow("project actions") << "menu_content_" << "showProjectsActionPicker" << "projectsActionPicker"
                                         << QStringList{"Add Project"} << -1 << 1 << 0
                                         << "projectsActionPickerSelectionChanged(0)";
        QTest::newRow("context actions") << "menu_content_" << "showContextsActionPicker" << "contextsActionPicker"
                                         << QStringList{"Add Project", "Add Subcontext"} << -1 << 1 << 1
                                         << "contextsActionPickerSelectionChanged(1)";
    }

    // Follows one picker through its whole life: hidden, opened by the opener's signal, filled and
    // marked, placed, and closed by a choice. The same steps fit each row because the pickers
    // share the shade and the listSelectionChanged signal.
    void listPickers()
    {
        QFETCH(QString, opener);
        QFETCH(QString, signal);
        QFETCH(QString, picker);
        QFETCH(QStringList, model);
        QFETCH(int, marked);
        QFETCH(int, direction);
        QFETCH(int, choice);
        QFETCH(QString, call);

        Scene s;
        QObject *source = child(s, opener);
        QVERIFY(source);
        QQuickItem *list = child(s, picker);
        QVERIFY(list);
        QQuickItem *shade = child(s, QStringLiteral("pickerBackgroundOverlay"));
        // Checked before opening, so that the visible shade afterwards is known to come from this
        // picker.
        QVERIFY(!shade->isVisible());

        emitSignal(source, signal.toLatin1().constData());
        QVERIFY(list->isVisible());
        QVERIFY(shade->isVisible());
        QCOMPARE(list->property("model").toStringList(), model);
        QCOMPARE(firstMarkedListRow(list), marked);
        QCOMPARE(list->property("direction").toInt(), direction);
        if (direction == 1) {
            // The library pickers stand on the footer's top edge.
            QQuickItem *dock = child(s, QStringLiteral("projectDock_"));
            QQuickItem *grid = child(s, QStringLiteral("menu_content_"));
            // The footer is the lowest strip of the dock, so its top is the dock's bottom less the
            // footer height. With a dock at y 100, 500 high, and a footer of 40, the picker has to
            // end at 560.
            const qreal footerTop = dock->y() + dock->height() - grid->property("footerHeight").toReal();
            QCOMPARE(list->y() + list->height(), footerTop);
        }
        // Drops anything logged while opening, so that the final comparison sees the choice and
        // nothing else.
        s.log.take();

        // Sends what a press on a row would send, the index together with the row's text. Only the
        // import picker passes the text on to the controller.
        QMetaObject::invokeMethod(list, "listSelectionChanged", Q_ARG(int, choice),
                                  Q_ARG(QString, model.value(choice)));
        QVERIFY(!list->isVisible());
        QVERIFY(!shade->isVisible());
        // A choice clears the mark, so the next opening has to set it anew. Closing by the shade
        // is different and keeps it.
        QCOMPARE(firstMarkedListRow(list), -1);
        // The full menu switches the ribbon's tab instead of calling the controller. Tabs count
        // from one and rows from zero, so row 2 has to give tab 3.
        if (call.isEmpty())
            QCOMPARE(child(s, QStringLiteral("mapExtRibbonBar"))->property("selectedTab").toInt(), choice + 1);
        else
            QCOMPARE(s.log.take(), QStringList{call});
    }

    // Opens a list picker, the authorisation picker and the backstage on top of each other, then
    // expects one press to close them together.
    void shadeClosesEveryPickerAndKeepsMarks()
    {
        Scene s;
        emitSignal(child(s, QStringLiteral("mapExtRibbonBar")), "showSortPicker");
        emitSignal(child(s, QStringLiteral("mapExtRibbonBar")), "showAuthorizePicker");
        callRoot(s, "showRibbonBackstage");
        QQuickItem *sort = child(s, QStringLiteral("ribbonSortPicker"));
        // The backstage is loaded in the background, so the press has to wait until it is really
        // there.
        QTRY_VERIFY(child(s, QStringLiteral("mapExtRibbonBackstage")));
        s.log.take();
        // The style picker has never been loaded: the shade ignores it.
        QVERIFY(!s.scene.value("uiStylePicker").value<QObject *>());
        // A press at the bottom left lies on the shade only.
        QTest::mouseClick(s.scene.window, Qt::LeftButton, {}, QPoint(5, s.scene.window->height() - 5));
        QVERIFY(!sort->isVisible());
        QVERIFY(!child(s, QStringLiteral("authorizePicker"))->isVisible());
        QVERIFY(!child(s, QStringLiteral("mapExtRibbonBackstageLoader_"))->isVisible());
        QVERIFY(!child(s, QStringLiteral("pickerBackgroundOverlay"))->isVisible());
        // Row 3 is still marked, where a choice would have left -1.
        QCOMPARE(firstMarkedListRow(sort), 3);
        // The press reached nothing beneath the shade.
        QCOMPARE(s.log.named(QStringLiteral("showContextMenu")), QStringList());
        QCOMPARE(s.log.named(QStringLiteral("deselectAll")), QStringList());
    }

    void uiStylePickerIsCreatedOnce()
    {
        Scene s;
        QObject *actionBar = child(s, QStringLiteral("mapExtActionBar"));
        emitSignal(actionBar, "showUIStylePicker");
        // The property is null until the first request creates the picker, as the shade test above
        // shows.
        QObject *picker = s.scene.value("uiStylePicker").value<QObject *>();
        QVERIFY(picker);
        QCOMPARE(picker->property("dtsUIStyle").toInt(), 2);
        QVERIFY(child(s, QStringLiteral("pickerBackgroundOverlay"))->isVisible());
        callRoot(s, "hideAllPicker");
        emitSignal(actionBar, "showUIStylePicker");
        // After hiding and asking again the very same object has to come back, not a second one.
        QCOMPARE(s.scene.value("uiStylePicker").value<QObject *>(), picker);
        QCOMPARE(picker->property("width").toReal(), 330.0);
        QCOMPARE(picker->property("height").toReal(), 464.0);
        // On a desktop the picker stays open after a choice.
        emitSignal(picker, "autohidePicker");
        QVERIFY(picker->property("visible").toBool());
    }

    // Emits the picker's own signals and checks what comes back through the recording controller
    // and the real one behind it. The passwords are stored before the scene exists, and the log
    // capture starts before it too, so output from loading the window is searched as well.
    void authorisationWithStoredPasswords()
    {
        PreferencesHandler preferences;
        preferences.setPasswordForLevel(QStringLiteral("level three secret"), 3);
        preferences.setPasswordForLevel(QStringLiteral("universal secret"), 99);
        LogCapture capture;
        Scene s;
        QQuickItem *picker = child(s, QStringLiteral("authorizePicker"));
        emitSignal(child(s, QStringLiteral("mapExtActionBar")), "showAuthorizePicker");
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->property("direction").toInt(), 1);
        QCOMPARE(picker->property("authenticationLevel").toInt(), 0);

        const QString refused = QStringLiteral("Password does not match any Authentication Level. Please verify.");
        struct Step
        {
            QString password;
            QString message;
            int level;
        };
        // The steps build on each other and cannot be reordered. A refused password leaves the
        // level already reached: "wrong again" still expects 3, because the step before it opened
        // level 3.
        const Step steps[] = {{QStringLiteral("wrong"), refused, 0},
                              {QString(), refused, 0},
                              {QStringLiteral("level three secret"), QString(), 3},
                              {QStringLiteral("wrong again"), refused, 3},
                              {QStringLiteral("universal secret"), QString(), 99}};
        for (const Step &step : steps) {
            QMetaObject::invokeMethod(picker, "authorizeButtonPressed", Q_ARG(QString, step.password));
            QCOMPARE(picker->property("message").toString(), step.message);
            QCOMPARE(picker->property("authenticationLevel").toInt(), step.level);
            // Neither success nor refusal closes the picker.
            QVERIFY(picker->isVisible());
        }
        // Withdrawing the authorisation takes the level from 99 straight back to 0 and leaves no
        // message.
        QMetaObject::invokeMethod(picker, "deauthorizeButtonPressed");
        QCOMPARE(picker->property("message").toString(), QString());
        QCOMPARE(picker->property("authenticationLevel").toInt(), 0);

        // Opened from the ribbon it hangs below the ribbon.
        emitSignal(child(s, QStringLiteral("mapExtRibbonBar")), "showAuthorizePicker");
        // One picker serves both openers, so its direction has to be set again at each opening;
        // the action bar had left it at 1.
        QCOMPARE(picker->property("direction").toInt(), 0);
        QQuickItem *ribbon = child(s, QStringLiteral("mapExtRibbonBar"));
        QCOMPARE(picker->y(), ribbon->y() + ribbon->height());

        // The mistyped password is searched for too, as it may be close to a real one.
        for (const char *secret : {"level three secret", "universal secret", "wrong again"})
            QVERIFY2(!capture.text().contains(QLatin1String(secret)), secret);
        // Without output the loop above would pass without proving anything.
        QVERIFY(!capture.text().isEmpty());
        // Overwrites both secrets with an empty password so that they do not stay behind for later
        // tests.
        preferences.setPasswordForLevel(QString(), 3);
        preferences.setPasswordForLevel(QString(), 99);
    }

    // What the stored level passwords let a typed password reach, through
    // the pop-over's field and Return, on the real settings and controller.
    void passwordTable_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("refused");
        // A SHA-1 digest is 20 bytes long. Cutting it to 19 gives a stored value that starts like
        // the right one and still must not match.
        const QByteArray three = QCryptographicHash::hash("three", QCryptographicHash::Sha1);
        QTest::newRow("universal only") << QVariantMap{{"99", "all of it"}} << "all of it" << 99 << false;
        // When a password fits several levels the highest one counts, so 4 is expected and not 2.
        QTest::newRow("one password on 2 and 4") << QVariantMap{{"2", "shared"}, {"4", "shared"}} << "shared" << 4
                                                 << false;
        // The password matches, so there is no refusal, but level 0 is also the locked state.
        // Level and message therefore have to be checked separately.
        QTest::newRow("level 0 only stays locked") << QVariantMap{{"0", "zero"}} << "zero" << 0 << false;
        QTest::newRow("empty") << QVariantMap{{"3", "three"}} << "" << 0 << true;
        // One letter short of the stored password, to show that a matching beginning is not
        // enough.
        QTest::newRow("wrong") << QVariantMap{{"3", "three"}} << "thre" << 0 << true;
        QTest::newRow("stored value of the wrong length")
            << QVariantMap{{"3", QVariant(three.left(19))}} << "three" << 0 << true;
    }

    void passwordTable()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, typed);
        QFETCH(int, level);
        QFETCH(bool, refused);
        PreferencesHandler preferences;
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry) {
            // Byte arrays are written straight into the store under a key such as PWLevel3,
            // because the handler takes a password as text and could not be given a damaged value.
            // Text entries take the normal way through the handler.
            if (entry.value().type() == QVariant::ByteArray)
                PreferenceStore::setValue(QStringLiteral("PWLevel") + entry.key(), entry.value());
            else
                preferences.setPasswordForLevel(entry.value().toString(), entry.key().toInt());
        }
        LogCapture capture;
        Scene s;
        emitSignal(child(s, QStringLiteral("mapExtRibbonBar")), "showAuthorizePicker");
        QQuickItem *picker = child(s, QStringLiteral("authorizePicker"));
        QQuickItem *field = child(s, QStringLiteral("inputPasswordTextField"));
        QVERIFY(picker->isVisible() && field->isVisible());
        // The click gives the field the keyboard focus; the keys that follow are sent to the
        // window and reach whichever item has it.
        QTest::mouseClick(s.scene.window, Qt::LeftButton, {},
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        // Each character is sent as a Latin-1 key, so the typed column has to stay within that
        // range.
        for (QChar character : typed)
            QTest::keyClick(s.scene.window, character.toLatin1());
        QTest::keyClick(s.scene.window, Qt::Key_Return);

        // The level is compared at its source and again in the picker, which shows that the change
        // has travelled through the scene.
        QCOMPARE(s.controller.realController.libraryAuthenticationLevel(), level);
        QCOMPARE(picker->property("authenticationLevel").toInt(), level);
        QCOMPARE(picker->property("message").toString(),
                 refused ? QStringLiteral("Password does not match any Authentication Level. Please verify.")
                         : QString());
        QCOMPARE(child(s, QStringLiteral("inputAlertRect"))->isVisible(), refused);
        // The heading follows the level and not the message: the level 0 row is accepted and still
        // reads SECURITY.
        QCOMPARE(child(s, QStringLiteral("pageHeaderText"))->property("text").toString(),
                 level == 0 ? QStringLiteral("SECURITY") : QStringLiteral("AUTHORIZED"));
        // Nothing of the password stays in the scene or reaches the log.
        QCOMPARE(field->property("text").toString(), QString());
        // Every text contains the empty string, so the row with nothing typed would fail here
        // without the condition.
        if (!typed.isEmpty())
            QVERIFY2(!capture.text().contains(typed), qPrintable(capture.text()));

        // Reopened, the pop-over shows no message from the last try.
        picker->setVisible(false);
        // Hiding the item directly goes past the root's hide functions, so the old message has to
        // be cleared by the opening itself.
        emitSignal(child(s, QStringLiteral("mapExtRibbonBar")), "showAuthorizePicker");
        QCOMPARE(picker->property("message").toString(), QString());
        for (const QString &key : stored.keys())
            PreferenceStore::remove(QStringLiteral("PWLevel") + key);
    }

    // The support link opens the https page of the setting, as it stands;
    // any other address is not opened.
    void supportPageOpensOnlyAnHttpsAddress_data()
    {
        // An empty setting stands for "not set" and makes the test remove the preference, which
        // brings the default address into play. An empty "opened" means that nothing may be
        // opened.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        QTest::newRow("default") << QString() << "https://www.zanderwick.example/support.php";
        QTest::newRow("own https page") << "https://help.example.org/q?x=1" << "https://help.example.org/q?x=1";
        QTest::newRow("plain http") << "http://help.example.org/" << "";
        QTest::newRow("a local file") << "file:///etc/passwd" << "";
        QTest::newRow("a script") << "javascript:alert(1)" << "";
        // The scheme is accepted here, but the address names no host, so the scheme alone does not
        // decide.
        QTest::newRow("no host") << "https:///support.php" << "";
    }

    void supportPageOpensOnlyAnHttpsAddress()
    {
        QFETCH(QString, setting);
        QFETCH(QString, opened);
        if (setting.isEmpty())
            PreferenceStore::remove(QStringLiteral("supportPageAddress"));
        else
            PreferenceStore::setValue(QStringLiteral("supportPageAddress"), setting);
        OpenedUrls urls;
        // The refused schemes get a handler as well, so a wrong attempt would be recorded as a
        // failure and would not start a program on the machine that runs the test.
        for (const char *scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "open");
        Scene s;
        QMetaObject::invokeMethod(child(s, QStringLiteral("authorizePicker")), "supportButtonPressed");
        // The whole list is compared, so opening the right page twice would fail too.
        QCOMPARE(urls.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
        // The handlers hold for the whole process and would otherwise still be set for the tests
        // that follow.
        for (const char *scheme : {"http", "https", "file", "javascript"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        PreferenceStore::remove(QStringLiteral("supportPageAddress"));
    }

    void cloudPickers()
    {
        Scene s;
        QObject *login = child(s, QStringLiteral("cloudLoginPicker"));
        // The token never reaches the scene.
        QCOMPARE(login->property("baseToken").toString(), QString());
        QVERIFY(!login->property("visible").toBool());
        login->setProperty("visible", true);
        // The options button leads from the login to the backstage: the login closes and the
        // backstage loader is visible at once, while its content arrives later and is waited for.
        QMetaObject::invokeMethod(login, "optionsButtonPressed");
        QVERIFY(!login->property("visible").toBool());
        QVERIFY(child(s, QStringLiteral("mapExtRibbonBackstageLoader_"))->isVisible());
        QTRY_VERIFY(child(s, QStringLiteral("mapExtRibbonBackstage")));
        QCOMPARE(child(s, QStringLiteral("mapExtRibbonBackstage"))->property("objectName").toString(),
                 QStringLiteral("mapExtRibbonBackstage"));
        // The four pop-overs share one width, whatever their content.
        for (const char *name : {"authorizePicker", "cloudLoginPicker", "cloudSharePicker", "cloudActivityPicker"})
            QCOMPARE(child(s, QString::fromLatin1(name))->width(), 330.0);
    }

    void firstRunOverlayLayouts_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("wide");
        // Both windows are 1000 wide, so here the height alone decides about the layout: 400 is
        // too low for the wide one, 600 is enough.
        QTest::newRow("narrow") << QSize(1000, 400) << false;
        QTest::newRow("wide") << QSize(1000, 600) << true;
    }

    void firstRunOverlayLayouts()
    {
        QFETCH(QSize, window);
        QFETCH(bool, wide);
        ContainerOptions options;
        options.windowSize = window;
        Scene s(options);
        QQuickItem *content = contentArea(s);
        QVERIFY(content);
        // The blur is read from the enabled flag of the item's layer. It has to be off first, so
        // that the later check shows the overlay switched it on.
        QVERIFY(!content->property("layer").value<QObject *>()->property("enabled").toBool());
        callRoot(s, "showFirstRunOverlay");
        QQuickItem *overlay = child(s, QStringLiteral("firstRunOverlay_"));
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->property("wideLayoutMode").toBool(), wide);
        QCOMPARE(overlay->size(), s.scene.root->size());
        // The task view is blurred while the overlay shows.
        QVERIFY(content->property("layer").value<QObject *>()->property("enabled").toBool());

        // Close hides it, ends the blur and stores that the first run is over.
        QQuickItem *close = child(s, QStringLiteral("firstRunOverlayCloseButton_"));
        s.log.take();
        QTest::mouseClick(s.scene.window, Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        // The order is part of the check: the picker is reported as hidden before the first run is
        // switched off.
        QCOMPARE(s.log.take(), (QStringList{"hideStartHerePicker()", "disableFirstRun()"}));
    }

    // The scene's own controller only logs disableFirstRun and stores nothing. A separate real
    // controller is therefore called directly to write the preference, while the scene shows and
    // removes the overlay.
    void firstRunOverlayCloseWithTheRealController()
    {
        AIActionMapWidget controller;
        Scene s;
        callRoot(s, "showFirstRunOverlay");
        QVERIFY(child(s, QStringLiteral("firstRunOverlay_")));
        // The scene's close goes to hideStartHerePicker and disableFirstRun.
        controller.disableFirstRun();
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("firstRunDialog2Disabled")), QStringLiteral("1"));
        callRoot(s, "hideFirstRunOverlay");
        // The overlay has to disappear from the tree, not just turn invisible, and this may take
        // until a later pass of the event loop.
        QTRY_VERIFY(!child(s, QStringLiteral("firstRunOverlay_")));
        QVERIFY(!contentArea(s)->property("layer").value<QObject *>()->property("enabled").toBool());
        // The next start does not show it again.
        MainWindowQMLIntegrated nextStart;
        // The window object is created after the preference was written and shares nothing else
        // with the controller above, so its answer shows that the stored value is enough.
        QVERIFY(!nextStart.isFirstRun());
    }

    // The text comes from the real controller by way of the recording one and is read at the
    // loader, which hands it to the overlay.
    void helpOverlay()
    {
        Scene s;
        callRoot(s, "loadHelpOverlay");
        QQuickItem *overlay = child(s, QStringLiteral("helpOverlay_"));
        QVERIFY(overlay && overlay->isVisible());
        const QString text = child(s, QStringLiteral("helpOverlayLoader_"))->property("helpText").toString();
        QVERIFY(text.contains(QLatin1String("<h2>Keyboard Shortcuts</h2>")));
        QCOMPARE(child(s, QStringLiteral("helpOverlayText_"))->width(), 600.0);
        // The frame is 40 wider than the text, which leaves room for a margin around it.
        QCOMPARE(child(s, QStringLiteral("helpOverlayContentFrame_"))->width(), 640.0);
        // A click beside the frame closes it.
        QTest::mouseClick(s.scene.window, Qt::LeftButton, {}, QPoint(10, 10));
        // The overlay is unloaded within the click, so it is looked up without waiting.
        QVERIFY(!child(s, QStringLiteral("helpOverlay_")));
    }

    // A settings section may be asked for before the backstage exists. The loader then keeps the
    // name in pendingSettingsSection until the item is ready.
    void backstageKeepsAnEarlySettingsSection()
    {
        Scene s;
        QQuickItem *loader = child(s, QStringLiteral("mapExtRibbonBackstageLoader_"));
        callRoot(s, "showRibbonBackstageSettings", {QStringLiteral("NETWORK")});
        QVERIFY(loader->isVisible());
        // The background preload arriving during the load hides nothing.
        callRoot(s, "preloadRibbonBackstage");
        QTRY_VERIFY(child(s, QStringLiteral("mapExtRibbonBackstage")));
        QQuickItem *backstage = child(s, QStringLiteral("mapExtRibbonBackstage"));
        QVERIFY(loader->isVisible());
        // An empty value shows that the waiting section was used up; left in place, it could take
        // effect again at a later opening.
        QCOMPARE(loader->property("pendingSettingsSection").toString(), QString());
        // Its back signal hides it; the next show brings the same item.
        QMetaObject::invokeMethod(backstage, "hideBackstage");
        QVERIFY(!loader->isVisible());
        callRoot(s, "showRibbonBackstage");
        QVERIFY(loader->isVisible());
        // The comparison is by pointer: hiding keeps the loaded item, so showing it again needs no
        // new load.
        QCOMPARE(child(s, QStringLiteral("mapExtRibbonBackstage")), backstage);
    }
};

// The moc output is included below because the classes with Q_OBJECT are declared in this source
// file and not in a header.
QUORVANE_TEST_MAIN(TestContainerOverlays)
#include "tst_containeroverlays.moc"
