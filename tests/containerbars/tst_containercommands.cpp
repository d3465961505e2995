/*
 * Drives a recorded container scene by invoking signals on its bars and grids by name, then checks
 * what became visible, where it stands and which controller calls were logged. The large table
 * test turns the scene into a list of text facts before and after a command and compares only what
 * was added, so one test body serves all its rows. The smaller tests look at single properties
 * instead: toggling, fetching again, placement, account data and the floating button. Test
 * functions build their own scene, so what one command leaves open does not reach the next test,
 * but stored preferences are shared and have to be removed by the test that sets them.
 */
#include "barsrecorders.h"
#include "sceneitems.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QtTest>

namespace {

// Shared by the writes and the final removal in the account test, so that they hit the same entry.
const QString AccountEmailKey = QStringLiteral("prefPrivateCloudEmail");

// The twelve list pickers in the order the container declares them.
const char *const ListPickerNames[] = {"ribbonFullMenuPicker", "ribbonTaskStylePicker", "ribbonSortPicker",
                                       "ribbonTaskFilterPicker", "ribbonAutomatePicker", "ribbonImportPicker",
                                       "scopeBarPicker", "sortProjectsPicker", "sortContextsPicker",
                                       "focusActionPicker", "projectsActionPicker", "contextsActionPicker"};
// Pickers whose list the opening command fetches, and those that also size to it.
const QStringList FetchingPickers = {"ribbonFullMenuPicker", "ribbonTaskStylePicker", "scopeBarPicker",
                                     "focusActionPicker",    "projectsActionPicker",  "contextsActionPicker"};
const QStringList SizedPickers = {"focusActionPicker", "projectsActionPicker", "contextsActionPicker"};

// QML gives its types generated class names, the document's name followed by a suffix, so only the
// start of the name is compared. The walk up the superclasses also accepts a picker whose own
// class is derived from the list picker, for instance because its declaration adds properties.
bool isListPicker(const QQuickItem *item)
{
    for (const QMetaObject *level = item->metaObject(); level; level = level->superClass())
        if (QByteArray(level->className()).startsWith("PickerForStringList"))
            return true;
    return false;
}

// The container's list pickers found under their names, in that order.
QList<QQuickItem *> listPickers(const ContainerScene &scene)
{
    // A name that is missing or belongs to another type is left out without a word, and later
    // pickers then move up one place. Callers that pair the result with ListPickerNames by index
    // therefore need all twelve, which the table test checks before it uses them.
    QList<QQuickItem *> found;
    for (const char *name : ListPickerNames)
        if (QQuickItem *picker = scene.item(name); picker && isListPicker(picker))
            found << picker;
    return found;
}

// Turns a list into one piece of text, so {"Add Project", "Add Subproject"} becomes "[Add Project
// Add Subproject]". Entries may contain spaces themselves, so the text alone does not show where a
// row ends.
QString listText(const QVariant &list)
{
    return QLatin1Char('[') + list.toStringList().join(QLatin1Char(' ')) + QLatin1Char(']');
}

// What a user can see of the commands' effects, plus the controller calls.
QStringList facts(const RecordedBarsScene &bars)
{
    // The wording of the facts is matched literally by the effects column of the table, so a
    // change here means changing the rows too. Visible parts come first and logged calls last, an
    // order that does not matter because added() sorts.
    const ContainerScene &scene = bars.scene;
    QStringList found;
    if (scene.item("mapExtScopeBar")->isVisible())
        found << QStringLiteral("scope bar shown");
    // These items have to exist from the start, as they are asked for their visibility without a
    // null test. The backstage and the style picker below may still be absent, which counts as not
    // shown.
    for (const char *name : {"mapExtPSInspector", "mapExtCSInspector", "mapExtDashboardInspector", "authorizePicker",
                             "cloudLoginPicker", "cloudSharePicker", "cloudActivityPicker"})
        if (scene.item(name)->isVisible())
            found << QString::fromLatin1(name) + QStringLiteral(" shown");
    const QQuickItem *backstage = scene.item("mapExtRibbonBackstage");
    if (backstage && backstage->isVisible())
        found << QStringLiteral("backstage shown");
    // Visibility alone says nothing here: a loader can be visible while it holds no content, so
    // its item has to be there as well.
    const QQuickItem *help = scene.item("helpOverlayLoader_");
    if (help->isVisible() && help->property("item").value<QObject *>())
        found << QStringLiteral("help shown");
    // The root hands this picker out through a property and not by object name. A property that is
    // unset or holds another type converts to null and adds no fact.
    const auto *styles = scene.root->property("uiStylePicker").value<QQuickItem *>();
    if (styles && styles->isVisible())
        found << QStringLiteral("uiStylePicker shown at style %1").arg(styles->property("dtsUIStyle").toInt());
    // The index ties each picker to its entry in ListPickerNames, which is right only while none
    // was dropped by listPickers.
    const QList<QQuickItem *> pickers = listPickers(scene);
    for (int i = 0; i < pickers.size(); ++i) {
        const QQuickItem *picker = pickers.at(i);
        if (!picker->isVisible())
            continue;
        const QString name = QString::fromLatin1(ListPickerNames[i]);
        QString fact = name + QStringLiteral(" marked %1").arg(firstMarkedListRow(const_cast<QQuickItem *>(picker)));
        // Only fetched lists are printed. The other pickers may hold the placeholder rows that the
        // table test gives them, and those would otherwise turn up in the expected text.
        if (FetchingPickers.contains(name))
            fact += QLatin1Char(' ') + listText(picker->property("model"));
        if (SizedPickers.contains(name))
            fact += QStringLiteral(" lines %1").arg(picker->property("lineCount").toInt());
        found << fact;
    }
    // The document reports its new size whenever a bar moves it; that is no command's effect.
    for (const QString &call : bars.log.calls)
        if (!call.startsWith(QLatin1String("mapSizeChanged(")))
            found << call;
    return found;
}

// Tells whether the object's own most derived class declares a method of this name; the parameters
// are not compared.
bool hasFunction(const QObject *root, const QString &name)
{
    // Starting at methodOffset() leaves out inherited methods, so a function of a base type with
    // the same name does not count.
    const QMetaObject *meta = root->metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (QString::fromLatin1(meta->method(i).name()) == name)
            return true;
    return false;
}

// Keeps the facts of the second list whose text does not occur in the first. A picker that was
// open before and now has another row marked counts as new, because its text differs, whereas
// something that closed leaves no trace in the result.
QStringList added(const QStringList &before, const QStringList &after)
{
    QStringList result;
    for (const QString &fact : after)
        if (!before.contains(fact))
            result << fact;
    // Sorting makes the result independent of the order in which parts open. Capitals sort before
    // small letters, so "QtCloudActivityHandler..." comes before "cloudActivityPicker shown", and
    // the expected lists have to be written in that order.
    result.sort();
    return result;
}

} // namespace

// The commands of the ribbon, the action bar, the scope bar and the two
// grids that the container answers, each with what it opens or calls; the
// authorisation picker's place; the floating add button.
class TestContainerCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    void init() { SceneWarnings::take(); }
    // Qt Test runs init and cleanup around each data row, so a warning is reported with the row
    // that caused it and not at the end of the run.
    void cleanup() { SceneWarnings::verifyNone(); }

    // Each row names a sender and a signal and lists the facts that have to be new afterwards. An
    // empty list says that the command may add nothing.
    void commandsOpenTheirParts_data()
    {
        // The root function of the overlays that an effect comes through, if any.
        QTest::addColumn<QString>("overlayFunction");
        // Passed to the scene's options. On "osx" the settings commands are expected to call the
        // controller, on "windows" to open the backstage.
        QTest::addColumn<QString>("platform");
        // The object name of the item that emits, and the name of its signal, which is invoked
        // without arguments.
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("signal");
        // Properties written on the top bar and the ribbon before the command.
        QTest::addColumn<QVariantMap>("setup");
        // Has to be sorted the way added() sorts, since both sides are joined to one string before
        // they are compared.
        QTest::addColumn<QStringList>("effects");

        // Starts a row and fills its first column, then returns the row so that the other five
        // values can be streamed in. They have to follow the order and types of the columns above;
        // plain string literals are accepted for QString columns.
        const auto row = [](const char *name, const char *overlayFunction = "") -> QTestData & {
            return QTest::newRow(name) << QString::fromLatin1(overlayFunction);
        };
        const QString windows = QStringLiteral("windows");
        const QVariantMap none;
        // The search command first ends any search.
        row("search") << windows << "mapExtRibbonBar"
            << "toggleSearch" << none << QStringList{"resetSearch()", "scope bar shown"};
        row("inspector: every settings kind that applies", "toggleProjectSettingsOverlay")
            << windows << "mapExtRibbonBar"
            << "toggleInspector" << none
            << QStringList{"mapExtCSInspector shown", "mapExtDashboardInspector shown", "mapExtPSInspector shown"};
        // Turning off the context action takes mapExtCSInspector out of the three overlays of the
        // row before.
        row("inspector: project and dashboard", "toggleProjectSettingsOverlay")
            << windows << "mapExtRibbonBar"
            << "toggleInspector" << QVariantMap{{"contextActionEnabled", false}}
            << QStringList{"mapExtDashboardInspector shown", "mapExtPSInspector shown"};
        // A read-only shared project's settings stay closed, as in the top bar.
        row("inspector: read-only project", "toggleProjectSettingsOverlay")
            << windows << "mapExtRibbonBar"
            << "toggleInspector"
            << QVariantMap{{"contextActionEnabled", false}, {"dashboardActionEnabled", false},
                           {"projectIsReadOnly", true}}
            << QStringList{};
        row("backstage", "showRibbonBackstage") << windows << "mapExtRibbonBar"
            << "showBackstage" << none << QStringList{"backstage shown"};
        row("library") << windows << "mapExtRibbonBar"
            << "showLibrary" << none << QStringList{"toggleProjectDockVisible()"};
        // The marked row is one below the tab number, because the list starts with tab 1: tab 1
        // marks row 0, and tab 5 in the next row marks row 4.
        row("full menu on the tasks tab")
            << windows << "mapExtRibbonBar"
            << "showFullMenuPicker" << QVariantMap{{"selectedTab", 1}}
            << QStringList{"ribbonFullMenuPicker marked 0 [TASKS LIBRARY SHARE VIEW HELP]"};
        row("full menu on the help tab")
            << windows << "mapExtRibbonBar"
            << "showFullMenuPicker" << QVariantMap{{"selectedTab", 5}}
            << QStringList{"ribbonFullMenuPicker marked 4 [TASKS LIBRARY SHARE VIEW HELP]"};
        row("task style") << windows << "mapExtRibbonBar"
            << "showTaskStylePicker" << none
            << QStringList{"ribbonTaskStylePicker marked 1 [Compact Expanded]"};
        // No list in the expected text, as this picker is not among those that fetch one; only the
        // marked row is checked.
        row("sort") << windows << "mapExtRibbonBar"
            << "showSortPicker" << none << QStringList{"ribbonSortPicker marked 4"};
        row("filter") << windows << "mapExtRibbonBar"
            << "showTaskFilterPicker" << none << QStringList{"ribbonTaskFilterPicker marked 2"};
        row("automate") << windows << "mapExtRibbonBar"
            << "showAutomatePicker" << none << QStringList{"ribbonAutomatePicker marked -1"};
        row("import") << windows << "mapExtRibbonBar"
            << "showImportPicker" << none << QStringList{"ribbonImportPicker marked -1"};
        row("authorise from the ribbon") << windows << "mapExtRibbonBar"
            << "showAuthorizePicker" << none
            << QStringList{"authorizePicker shown"};
        row("shortcut help", "loadHelpOverlay") << windows << "mapExtRibbonBar"
            << "showHelp" << none << QStringList{"help shown"};

        row("wallpaper style", "loadUIStylePicker") << windows << "mapExtActionBar"
            << "showUIStylePicker" << none
            << QStringList{"uiStylePicker shown at style 2"};
        row("cloud login") << windows << "mapExtActionBar"
            << "showCloudLoginPicker" << none << QStringList{"cloudLoginPicker shown"};
        // The effect comes through a function of the root, so the row is skipped when the root
        // does not declare it.
        row("cloud share", "showShareOnCloudPicker") << windows << "mapExtActionBar"
            << "showCloudSharePicker" << none << QStringList{"cloudSharePicker shown"};
        // Opening this picker also calls its handler, so two facts are expected, the call first
        // because of its capital letter.
        row("cloud activity")
            << windows << "mapExtActionBar"
            << "showCloudActivityPicker" << none
            << QStringList{"QtCloudActivityHandler.pickerShowPage(\"NOT-LOGGED-IN\")", "cloudActivityPicker shown"};
        row("authorise from the action bar") << windows << "mapExtActionBar"
            << "showAuthorizePicker" << none
            << QStringList{"authorizePicker shown"};

        row("top bar project settings", "toggleProjectSettingsOverlay") << windows << "mapExtTopBar"
            << "projectSettingsClicked" << none
            << QStringList{"mapExtPSInspector shown"};
        row("top bar context settings", "toggleContextSettingsOverlay") << windows << "mapExtTopBar"
            << "contextSettingsClicked" << none
            << QStringList{"mapExtCSInspector shown"};
        row("top bar dashboard settings", "toggleDashboardSettingsOverlay") << windows << "mapExtTopBar"
            << "dashboardSettingsClicked" << none
            << QStringList{"mapExtDashboardInspector shown"};

        // The first fetch in a new scene yields "Scope 1"; scopeListIsFetchedAnewEachTime covers
        // the second.
        row("scope list") << windows << "mapExtScopeBar"
            << "showScopePicker" << none << QStringList{"scopeBarPicker marked -1 [Scope 1]"};

        // Row 5 is the last of the six placeholder rows "a" to "f", so a shorter placeholder list
        // would not reach it.
        row("project sort") << windows << "menu_content_"
            << "showSortProjectsPicker" << none << QStringList{"sortProjectsPicker marked 5"};
        row("context sort") << windows << "menu_content_"
            << "showSortContextsPicker" << none << QStringList{"sortContextsPicker marked 3"};
        // The signal still has to exist, since the invocation itself is verified; only its effect
        // has to be nothing.
        row("focus sort is not answered") << windows << "menu_content_"
            << "showSortFocusPicker" << none << QStringList{};
        row("focus actions")
            << windows << "menu_content_"
            << "showFocusActionPicker" << none
            << QStringList{"focusActionPicker marked -1 [Add Project Add Project from Template... Add Context] lines 3"};
        row("project actions")
            << windows << "menu_content_"
            << "showProjectsActionPicker" << none
            << QStringList{"projectsActionPicker marked -1 [Add Project Add Subproject] lines 2"};
        row("context actions") << windows << "menu_content_"
            << "showContextsActionPicker" << none
            << QStringList{"contextsActionPicker marked -1 [Add Subcontext] lines 1"};
        row("library settings", "showRibbonBackstage") << windows << "menu_content_"
            << "showBackstage" << none << QStringList{"backstage shown"};
        // Here the controller is called and no overlay is involved, so no root function is named
        // and the row is not skipped.
        row("library settings on osx") << "osx" << "menu_content_"
            << "showBackstage" << none << QStringList{"showPreferences(2)"};
        row("calendar settings", "showRibbonBackstageSettings") << windows << "calendar_content_"
            << "showBackstage" << none << QStringList{"backstage shown"};
        row("calendar settings on osx") << "osx" << "calendar_content_"
            << "showBackstage" << none
            << QStringList{"showCalendarPreferences()"};
    }
    void commandsOpenTheirParts()
    {
        QFETCH(QString, overlayFunction);
        QFETCH(QString, platform);
        QFETCH(QString, sender);
        QFETCH(QString, signal);
        QFETCH(QVariantMap, setup);
        QFETCH(QStringList, effects);
        ContainerOptions options;
        options.platformName = platform;
        options.windowSize = QSize(1100, 500);
        RecordedBarsScene bars(options);
        QVERIFY(bars.scene.root);
        // Leaves out just the current row; rows without an overlay function run in any case.
        if (!overlayFunction.isEmpty() && !hasFunction(bars.scene.root, overlayFunction))
            QSKIP("The overlays' root functions are not in the container yet.");
        // Counted before facts() is first called, because that function names the pickers by their
        // place in this list.
        const QList<QQuickItem *> pickers = listPickers(bars.scene);
        QCOMPARE(pickers.size(), 12);
        // The lists a picker shows before any command fetches one.
        for (QQuickItem *picker : pickers)
            if (picker->property("model").toStringList().isEmpty())
                picker->setProperty("model", QStringList{"a", "b", "c", "d", "e", "f"});
        // selectedTab is the one property that goes to the ribbon; the other keys, such as
        // projectIsReadOnly, are written on the top bar.
        for (auto it = setup.cbegin(); it != setup.cend(); ++it) {
            QQuickItem *target = it.key() == QLatin1String("selectedTab") ? bars.item("mapExtRibbonBar")
                                                                          : bars.item("mapExtTopBar");
            // setProperty() returns false for a property the item does not declare, so a misspelt
            // key fails here and does not pass as a setup without effect.
            QVERIFY(target->setProperty(it.key().toLatin1().constData(), it.value()));
        }
        // Taken after the placeholders and the setup, so that whatever they change is not credited
        // to the command.
        const QStringList before = facts(bars);

        // The comparison that follows gathers the facts again on each try, so a part that appears
        // late is still seen.
        QVERIFY(QMetaObject::invokeMethod(bars.item(sender.toLatin1().constData()), signal.toLatin1().constData()));
        // The backstage loads in the background.
        QTRY_COMPARE(added(before, facts(bars)).join(QStringLiteral("; ")), effects.join(QStringLiteral("; ")));
    }

    // Sends the same signal twice and expects the overlay to open and then to close, with the top
    // bar's projectActionDisplayed following it both times.
    void settingsButtonClosesItsOpenOverlay()
    {
        RecordedBarsScene bars;
        if (!hasFunction(bars.scene.root, QStringLiteral("toggleProjectSettingsOverlay")))
            QSKIP("The overlays' root functions are not in the container yet.");
        QQuickItem *topBar = bars.item("mapExtTopBar");
        QQuickItem *overlay = bars.item("mapExtPSInspector");
        QMetaObject::invokeMethod(topBar, "projectSettingsClicked");
        QVERIFY(overlay->isVisible());
        QCOMPARE(topBar->property("projectActionDisplayed").toBool(), true);
        QMetaObject::invokeMethod(topBar, "projectSettingsClicked");
        QVERIFY(!overlay->isVisible());
        QCOMPARE(topBar->property("projectActionDisplayed").toBool(), false);
    }

    // Opens the scope list twice with a choice in between. The second opening has to bring the new
    // list and drop the mark.
    void scopeListIsFetchedAnewEachTime()
    {
        RecordedBarsScene bars;
        QQuickItem *scopeBar = bars.item("mapExtScopeBar");
        // Index 6 is scopeBarPicker in ListPickerNames.
        QQuickItem *picker = listPickers(bars.scene).at(6);
        QMetaObject::invokeMethod(scopeBar, "showScopePicker");
        // Marks row 0 of the first list. Without this step the -1 at the end would not show that
        // opening again clears an earlier choice.
        QMetaObject::invokeMethod(picker, "setSelectedForIndex", Q_ARG(QVariant, 0));
        QMetaObject::invokeMethod(scopeBar, "showScopePicker");
        QCOMPARE(picker->property("model").toStringList(), QStringList{"Scope 2"});
        QCOMPARE(firstMarkedListRow(picker), -1);
    }

    // Below the ribbon when the ribbon asks, above the action bar when the
    // bar asks, pointing at the middle of the button that asked.
    void authorisationPickerPointsAtItsButton()
    {
        RecordedBarsScene bars;
        QQuickItem *picker = bars.item("authorizePicker");
        QQuickItem *ribbon = bars.item("mapExtRibbonBar");
        QQuickItem *actionBar = bars.item("mapExtActionBar");
        // Insets and widths are set by hand so that the expected points follow from plain numbers
        // and not from the layout of the buttons.
        ribbon->setProperty("ribbonAuthorizeInset", 100);
        ribbon->setProperty("ribbonAuthorizeWidth", 60);
        actionBar->setProperty("authorizeButtonInset", 100);
        actionBar->setProperty("authorizeButtonWidth", 40);
        // A message left from an earlier attempt, which has to be empty once the picker is opened
        // again.
        picker->setProperty("message", QStringLiteral("Password does not match"));

        QMetaObject::invokeMethod(ribbon, "showAuthorizePicker");
        // Inset plus half the width: 100 + 60 / 2 = 130. The ribbon adds no offset of its own.
        QCOMPARE(picker->property("pointToX").toDouble(), 130.0);
        // Below the ribbon: 54 high on the desktop.
        QCOMPARE(picker->property("pointToY").toDouble(), 54.0);
        // Direction 0 goes with a picker below the point it aims at, 1 with a picker above it.
        QCOMPARE(picker->property("direction").toInt(), 0);
        QCOMPARE(picker->y(), 54.0);
        QCOMPARE(picker->property("message").toString(), QString());
        QCOMPARE(picker->property("authenticationLevel").toInt(), 3);
        QVERIFY(picker->isVisible());

        // Hidden first, so that the last check shows that the second command opened it.
        picker->setVisible(false);
        QMetaObject::invokeMethod(actionBar, "showAuthorizePicker");
        // The action bar starts at 240, right of the library dock, and its inset counts from
        // there: 240 + 100 + 40 / 2 = 360.
        QCOMPARE(picker->property("pointToX").toDouble(), 240.0 + 100 + 20);
        // 664 is the top edge of the action bar, 36 above the bottom of the 700 high window. The
        // picker's own height is subtracted because its lower edge has to touch the bar.
        QCOMPARE(picker->property("pointToY").toDouble(), 664 - picker->height());
        QCOMPARE(picker->property("direction").toInt(), 1);
        QCOMPARE(picker->y() + picker->height(), 664.0);
        QVERIFY(picker->isVisible());
    }

    // The cloud pop-overs point at the control that asked: the ribbon's Share
    // button (its SHARE tab while another panel shows) from the ribbon and
    // the menu, the action bar's buttons and backlog box from the bar.
    void cloudPickersPointAtWhatAsked_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("picker");
        // Decides both the expected direction and which edge of the picker has to touch which bar.
        QTest::addColumn<bool>("belowRibbon");
        QTest::newRow("share, ribbon's share panel") << "share panel" << "cloudSharePicker" << true;
        QTest::newRow("share, menu over the tasks panel") << "tasks panel" << "cloudSharePicker" << true;
        QTest::newRow("share, menu with the ribbon hidden") << "no ribbon" << "cloudSharePicker" << false;
        QTest::newRow("share, action bar") << "share button" << "cloudSharePicker" << false;
        QTest::newRow("login, action bar") << "login button" << "cloudLoginPicker" << false;
        QTest::newRow("login, backlog box") << "backlog box" << "cloudLoginPicker" << false;
    }
    void cloudPickersPointAtWhatAsked()
    {
        QFETCH(QString, opener);
        QFETCH(QString, picker);
        QFETCH(bool, belowRibbon);
        RecordedBarsScene bars;
        QQuickItem *ribbon = bars.item("mapExtRibbonBar");
        QQuickItem *actionBar = bars.item("mapExtActionBar");
        QQuickItem *pop = bars.item(qPrintable(picker));
        // Horizontal middle of a named control in the root's coordinates, the same system pointToX
        // uses. The control has to exist.
        const auto centreOf = [&](const char *name) {
            QQuickItem *control = descendantNamed(bars.scene.root, QString::fromLatin1(name));
            return control->mapToItem(bars.scene.root, QPointF(control->width() / 2, 0)).x();
        };
        double expectedX = 0;
        if (opener == QLatin1String("share panel") || opener == QLatin1String("tasks panel")) {
            // Tab 3 shows the share panel with its button. With tab 1 that button is out of sight,
            // so the SHARE tab becomes the target.
            ribbon->setProperty("selectedTab", opener == QLatin1String("share panel") ? 3 : 1);
            expectedX = centreOf(opener == QLatin1String("share panel") ? "ribbonPanelShare" : "ribbonButtonShareTab");
            if (opener == QLatin1String("share panel")) {
                // The target is the first control inside the panel, not the panel, so this
                // replaces the centre computed above. Both levels need at least one child.
                QQuickItem *panel = bars.item("ribbonPanelShare");
                QQuickItem *button = panel->childItems().value(0)->childItems().value(0);
                expectedX = button->mapToItem(bars.scene.root, QPointF(button->width() / 2, 0)).x();
            }
            QMetaObject::invokeMethod(bars.scene.root, "showShareOnCloudPicker");
        } else if (opener == QLatin1String("no ribbon")) {
            // With the ribbon gone the same root function has to fall back to the share button of
            // the action bar.
            bars.scene.root->setProperty("ribbonBarVisible", false);
            // The bar reports its button relative to its own left edge, so its x is added to reach
            // the root's coordinates.
            expectedX = actionBar->x() + actionBar->property("cloudShareButtonInset").toDouble()
                        + actionBar->property("cloudShareButtonWidth").toDouble() / 2;
            QMetaObject::invokeMethod(bars.scene.root, "showShareOnCloudPicker");
        } else if (opener == QLatin1String("share button")) {
            expectedX = actionBar->x() + actionBar->property("cloudShareButtonInset").toDouble()
                        + actionBar->property("cloudShareButtonWidth").toDouble() / 2;
            QMetaObject::invokeMethod(actionBar, "showCloudSharePicker");
        } else if (opener == QLatin1String("login button")) {
            expectedX = centreOf("privateCloudButton");
            QMetaObject::invokeMethod(actionBar, "showCloudLoginPicker");
        } else {
            // Another signal than the login button's, but the same picker; only the point it aims
            // at differs.
            expectedX = centreOf("privateCloudStatusRect");
            QMetaObject::invokeMethod(actionBar, "showCloudLoginPopover");
        }
        QVERIFY(pop->isVisible());
        // Both sides are cut to whole pixels, because the middle of a control with an odd width
        // lies on a half: 130.5 and 130 count as equal.
        QCOMPARE(pop->property("pointToX").toInt(), int(expectedX));
        QCOMPARE(pop->property("direction").toInt(), belowRibbon ? 0 : 1);
        if (belowRibbon)
            QCOMPARE(pop->y(), ribbon->y() + ribbon->height());
        else
            QCOMPARE(pop->y() + pop->height(), actionBar->y());
        // The frame stands over the point it aims at.
        QVERIFY(pop->x() <= expectedX && expectedX <= pop->x() + pop->width());
    }

    // The open pickers follow their handlers: the stored account once a
    // handler announces it, the answer to a request at once. The token never
    // reaches the scene.
    void cloudPickersFollowTheAccount()
    {
        // Stored before the picker opens, which is when it is first expected to show the account.
        PreferenceStore::setValue(AccountEmailKey, QStringLiteral("ann@example.org"));
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("token-123"));
        RecordedBarsScene bars;
        QQuickItem *login = bars.item("cloudLoginPicker");
        QQuickItem *activity = bars.item("cloudActivityPicker");
        QMetaObject::invokeMethod(bars.item("mapExtActionBar"), "showCloudLoginPicker");
        QCOMPARE(login->property("baseEmail").toString(), QStringLiteral("ann@example.org"));
        QCOMPARE(login->property("baseLoginMessage").toString(), QString());
        // Every later message of the handler reaches the open picker, also
        // after the picker's alert timer cleared its own copy.
        bars.cloudLogin.setBaseLoginMessage(QStringLiteral("Address retrieved."));
        QCOMPARE(login->property("baseLoginMessage").toString(), QStringLiteral("Address retrieved."));
        // Clears only the picker's copy, as its timer would. The next message differs from the
        // first, so the check after it cannot pass on old text.
        login->setProperty("baseLoginMessage", QString());
        bars.cloudLogin.setBaseLoginMessage(QStringLiteral("Signup successful. Please log in."));
        QCOMPARE(login->property("baseLoginMessage").toString(), QStringLiteral("Signup successful. Please log in."));
        // The new address has to be in the store before the signal goes out, because the picker is
        // checked straight after it without waiting.
        PreferenceStore::setValue(AccountEmailKey, QStringLiteral("bob@example.org"));
        emit bars.cloudLogin.baseEmailChanged();
        QCOMPARE(login->property("baseEmail").toString(), QStringLiteral("bob@example.org"));
        // The scene learns that there is a token, never the token.
        QCOMPARE(login->property("baseToken").toString(), QStringLiteral("SIGNED-IN"));

        // A message left from before gives way to the handler's.
        activity->setProperty("baseLoginMessage", QStringLiteral("2 invitations"));
        QMetaObject::invokeMethod(bars.item("mapExtActionBar"), "showCloudActivityPicker");
        QCOMPARE(activity->property("baseEmail").toString(), QStringLiteral("bob@example.org"));
        // Compared with what the handler holds now and not with a fixed text, so the check stays
        // right whatever the handler says at that moment.
        QCOMPARE(activity->property("baseLoginMessage").toString(), bars.cloudActivity.baseLoginMessage());
        PreferenceStore::setValue(AccountEmailKey, QStringLiteral("cy@example.org"));
        // This picker listens to its own handler, so the change is announced by cloudActivity and
        // not by cloudLogin.
        emit bars.cloudActivity.baseEmailChanged();
        QCOMPARE(activity->property("baseEmail").toString(), QStringLiteral("cy@example.org"));
        // The store outlives the scene, so the account is removed to let later tests start without
        // one.
        PreferenceStore::remove(AccountEmailKey);
        PreferenceStore::remove(QStringLiteral("prefPrivateCloudToken"));
    }

    void floatingAddButton_data()
    {
        // Added to the button's centre for the move and the release. An offset of -200 ends at y
        // 471, far above the 42 pixel button.
        QTest::addColumn<QPoint>("releaseOffset");
        QTest::addColumn<bool>("grabTaken");
        QTest::addColumn<QStringList>("calls");
        // The order counts here: the running edit has to end before the new item is added.
        QTest::newRow("click") << QPoint(0, 0) << false
                               << QStringList{"endEdit(true)", "qmlAddTopLevelButtonPressed()"};
        QTest::newRow("released outside") << QPoint(0, -200) << false << QStringList{};
        // Another window takes the pointer before the release.
        QTest::newRow("grab taken away") << QPoint(0, 0) << true << QStringList{};
    }
    void floatingAddButton()
    {
        QFETCH(QPoint, releaseOffset);
        QFETCH(bool, grabTaken);
        QFETCH(QStringList, calls);
        RecordedBarsScene bars;
        QQuickWindow *window = bars.scene.window;
        // 42 wide, 16 from the bar's left end and 8 above its bottom.
        const QPoint centre(240 + 16 + 21, 700 - 8 - 21);
        // The face is found by its baseSize property among the siblings of the action bar, not by
        // an object name. Should several siblings have that property, the last one is taken.
        QQuickItem *face = nullptr;
        for (QQuickItem *child : bars.item("mapExtActionBar")->parentItem()->childItems())
            if (child->property("baseSize").isValid())
                face = child;
        QVERIFY(face);
        QCOMPARE(face->width(), 42.0);
        QCOMPARE(face->property("radius").toDouble(), 42.0);

        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        // The darker colour also shows that the press landed on the button, without which the
        // cases that expect no calls would prove nothing.
        QCOMPARE(face->property("color").value<QColor>(), QColor("#3ea23e"));
        if (grabTaken) {
            // The press made the button the grabber, so there is one to release. Taking the grab
            // away cancels the press without a release event.
            window->mouseGrabberItem()->ungrabMouse();
        } else {
            QTest::mouseMove(window, centre + releaseOffset);
            QTest::mouseRelease(window, Qt::LeftButton, {}, centre + releaseOffset);
        }
        // All three cases have to end in the normal colour, the cancelled press included.
        QCOMPARE(face->property("color").value<QColor>(), QColor("#5dc15d"));
        // The button that was let go of comes later, and changes nothing.
        if (grabTaken)
            QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
        // The whole log is compared, in order and without the filtering done in facts(), so an
        // extra call of any kind fails the row.
        QCOMPARE(bars.log.calls, calls);
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included below it.
QUORVANE_TEST_MAIN(TestContainerCommands)
#include "tst_containercommands.moc"
