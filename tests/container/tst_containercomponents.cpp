/*
 * Loads QML components in a live container scene and checks two things: that their meta-objects
 * still carry the names other code looks up as strings, and that a few of them behave as expected
 * once running. Qt Test runs a test once per row of the slot that shares its name plus "_data", so
 * expectations sit in tables and the test bodies stay generic. Each of the four tests builds its
 * own ContainerScene, so no item state passes from one row to the next. Warnings are the one thing
 * shared across tests: they are taken before a row starts and verified after it ends.
 */
#include "containerscene.h"
#include "sceneitems.h"

#include <QQmlContext>
#include "testenvironment.h"

#include <QQmlComponent>
#include <QtTest>

// Each component the container places keeps the interface the container and
// the controllers rely on: its properties, signals and functions.
class TestContainerComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ContainerScene::prepareProcess(); }
    // Qt Test calls this before each data row, not just once per test function, so warnings are
    // accounted for component by component.
    void init() { SceneWarnings::take(); }
    // Also runs after a row has failed, because a failing QVERIFY or QCOMPARE only returns from
    // the test function.
    void cleanup() { SceneWarnings::verifyNone(); }

    // One row per component. The lists are a minimum: members that a component has beyond them do
    // not fail the row, while a renamed or removed one does. An empty objectName or an empty list
    // means there is nothing to check for that column.
    void interface_data()
    {
        // Values are streamed into a row in the order of these calls and must have the column's
        // type. The names must match the variables that interface() fetches. A plain string
        // literal is accepted for a QString column.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QStringList>("signalList");
        QTest::addColumn<QStringList>("functions");

        // What the pop-over rows have in common. A row that needs more appends to a copy made with
        // QStringList(frame), as this list is const.
        const QStringList frame = {"pixelScaleFactor", "fontRenderType", "positioningTarget", "direction", "pointToX",
                                   "pointToY", "width", "height", "y", "visible"};

        // Each of the seven signals ending in Picker has an Inset and a Width property of the same
        // stem here, for example showSortPicker() with ribbonSortInset and ribbonSortWidth.
        // Renaming one of a group means changing its row entries together.
        QTest::newRow("ribbon") << "RibbonBar.qml" << ""
            << QStringList{"pixelScaleFactor", "_statusBarTopInset", "uiStyle", "optimizeForTouch",
                           "markerIsWhiteOnBackground", "projectTitle", "enableSearchButton", "implicitHeight",
                           "implicitHeightTabBar", "showRibbonExpanded", "selectedTab", "calendarSidebarVisible",
                           "currentPerspective", "ribbonFullMenuInset", "ribbonFullMenuWidth", "ribbonTaskStyleInset",
                           "ribbonTaskStyleWidth", "ribbonSortInset", "ribbonSortWidth", "ribbonTaskFilterInset",
                           "ribbonTaskFilterWidth", "ribbonAutomateInset", "ribbonAutomateWidth", "ribbonImportInset",
                           "ribbonImportWidth", "ribbonAuthorizeInset", "ribbonAuthorizeWidth"}
            << QStringList{"toggleSearch()", "toggleInspector()", "showBackstage()", "showLibrary()",
                           "showFullMenuPicker()", "showTaskStylePicker()", "showSortPicker()", "showTaskFilterPicker()",
                           "showAutomatePicker()", "showImportPicker()", "showAuthorizePicker()", "showHelp()"}
            << QStringList();
        // A parameter declared without a type in a QML function appears as QVariant in the
        // meta-object. Giving it a type in the QML changes the signature and fails the row, even
        // if callers would still work.
        QTest::newRow("backstage") << "RibbonBackstage.qml" << ""
            << QStringList{"_statusBarTopInset", "pixelScaleFactor"} << QStringList{"hideBackstage()"}
            << QStringList{"preselectSection(QVariant)", "preselectSettingsSection(QVariant)", "reloadSettingsForCalendar()"};
        QTest::newRow("top bar") << "MapExtTopBar.qml" << ""
            << QStringList{"showCompact", "uiStyle", "pixelScaleFactor", "optimizeForTouch", "projectActionDisplayed",
                           "contextActionDisplayed", "dashboardActionDisplayed", "implicitHeight", "projectTitle",
                           "darkColorMode", "backgroundColor", "labelColor", "projectIsReadOnly", "projectActionEnabled",
                           "contextActionEnabled", "dashboardActionEnabled"}
            << QStringList{"projectSettingsClicked()", "contextSettingsClicked()", "dashboardSettingsClicked()"}
            << QStringList();
        QTest::newRow("filter bar") << "MapExtButtonFilterBar.qml" << ""
            << QStringList{"isExpandable", "pixelScaleFactor", "color", "navigationOverlayColor", "_globalFontRenderType",
                           "sideBarButtonType", "menuListView", "state", "filterBarDarkUIStyle"}
            << QStringList() << QStringList{"initFilterBar(QVariant,QVariant)"};
        QTest::newRow("scope bar") << "MapExtScopeBar.qml" << ""
            << QStringList{"pixelScaleFactor", "desktopStyle", "optimizeForTouch", "uiStyle", "backgroundColor", "height",
                           "scopeButtonInset", "scopeButtonWidth"}
            << QStringList{"showScopePicker()", "leftSideBarButtonClicked()", "rightSideBarButtonClicked()"}
            << QStringList{"clearSearch()"};
        QTest::newRow("action bar") << "ActionBar.qml" << ""
            << QStringList{"height", "pixelScaleFactor", "_globalFontRenderType", "leftInset", "showAddButton", "clip",
                           "cloudSyncPushBacklog", "cloudSyncPullBacklog", "uiStyle", "divisionLineColor", "backgroundColor",
                           "borderLineColor", "uiStyleButtonInset", "uiStyleButtonWidth", "authorizeButtonInset",
                           "authorizeButtonWidth", "cloudLoginButtonInset", "cloudLoginButtonWidth",
                           "cloudShareButtonInset", "cloudShareButtonWidth", "cloudActivityButtonInset",
                           "cloudActivityButtonWidth", "cloudSyncStatus", "taskUIStyle", "darkColorMode"}
            << QStringList{"showUIStylePicker()", "showCloudLoginPicker()", "showCloudSharePicker()",
                           "showCloudActivityPicker()", "showAuthorizePicker()"}
            << QStringList();
        // One of three rows that also fix the root's objectName; the task inspector and the
        // overlay background are the others.
        QTest::newRow("first run") << "MapExtFirstRunOverlay.qml" << "firstRunOverlay_"
            << QStringList{"pixelScaleFactor", "_globalFontRenderType", "wideLayoutMode"} << QStringList()
            << QStringList();
        QTest::newRow("library grid") << "DeckViews/MenuGridView.qml" << ""
            << QStringList{"pixelScaleFactor", "desktopStyle", "uiStyle", "uiSize", "itemInboxCount",
                           "headerAdjustedHeightBy", "headerBackgroundColor", "headerShowBottomDivider",
                           "headerTextTopMargin", "footerAdjustHeightBy", "inImplicitEditMode", "inReorderMode",
                           "selectedTab", "footerFont", "divisionLineColor", "footerInset", "footerWidth", "footerHeight",
                           "wheelButtonInset", "wheelButtonWidth", "itemInboxPublishedByMe", "projectSortOrder",
                           "contextSortOrder", "selectedUID", "isInSourceDragOperation"}
            << QStringList{"showSortProjectsPicker()", "showSortContextsPicker()", "showFocusActionPicker()",
                           "showProjectsActionPicker()", "showContextsActionPicker()", "showBackstage()",
                           "showSortFocusPicker()"}
            << QStringList{"toggleEditMode()", "endEdit()"};
        // These three properties are ones that Qt Quick's MouseArea brings along. The lookup
        // includes inherited properties, so the row also fails if the root becomes a type without
        // them.
        QTest::newRow("library mouse area") << "DeckViews/MenuInlineMouseArea.qml" << ""
            << QStringList{"hoverEnabled", "preventStealing", "propagateComposedEvents"}
            << QStringList{"triggered(QVariant)", "swipedLeft()"} << QStringList();
        QTest::newRow("calendar grid") << "DeckViews/CalendarGridView.qml" << ""
            << QStringList{"pixelScaleFactor", "operationMode", "desktopStyle", "uiStyle", "uiSize", "showTopBar",
                           "showCompact", "topBarHeight", "topBarBackgroundColor", "topBarLabelColor", "markerIsWhite",
                           "backgroundColor", "headerAdjustedHeightBy", "headerBackgroundColor", "headerShowBottomDivider",
                           "headerTextTopMargin", "footerBackgroundColor", "footerAdjustHeightBy",
                           "globalEventStoreEnabled", "tabButtonBarSelectedBackgroundColor"}
            << QStringList{"showBackstage()"} << QStringList();
        QTest::newRow("task inspector") << "MapExtInspector.qml" << "mapExtInspector"
            << QStringList{"pixelScaleFactor", "layoutFontBaseSize", "useInPlacePickers", "inspectorDarkUIStyle",
                           "_globalFontRenderType", "attachmentLine", "labelLineHeight"}
            << QStringList{"requestSlideOut()"}
            << QStringList{"initUIFromValues()", "editTitle()", "deactivateEdit()", "hideAllPicker()"};
        QTest::newRow("inspector mouse area") << "MapExtInspectorInlineMouseArea.qml" << ""
            << QStringList{"origin", "dragThreshold", "pixelScaleFactor"}
            << QStringList{"triggered(QVariant)", "swipedRight()"} << QStringList();
        QTest::newRow("project settings") << "MapExtProjectSettingsInspector.qml" << ""
            << QStringList{"color", "pixelScaleFactor", "_globalFontRenderType", "itemIsLoading", "projectUID",
                           "projectTitle", "projectIsFlagged", "projectRunStatus", "projectStatus",
                           "projectBackgroundColor", "projectCategory", "projectHasNote", "projectNote",
                           "projectReviewDTS", "projectStartDTS", "projectStartYear", "projectStartMonth",
                           "projectStartDay", "projectEndDTS", "projectEndYear", "projectEndMonth", "projectEndDay",
                           "projectDefaultsBehaviour", "defaults_taskPriority", "defaults_taskAIDType",
                           "projectCreatedDTS", "projectModifiedDTS", "displayProjectOnDashboard"}
            << QStringList() << QStringList{"initUIFromValues()", "editTitle()", "deactivateEdit()"};
        // The ten display switches are read back by name in the dashboard's menu test. There a
        // missing property would just read as false; here the failure gives its name.
        QTest::newRow("dashboard settings") << "MapExtDashboardSettingsInspector.qml" << ""
            << QStringList{"color", "pixelScaleFactor", "_globalFontRenderType", "displayStatsCompletionDaily",
                           "displayStatsCompletionWeekly", "displayInbox", "displayOverdue", "displayToday",
                           "displayThisWeek", "displayFlagged", "displaySomeday", "displayEverything", "displayPriority"}
            << QStringList() << QStringList();
        QTest::newRow("context settings") << "MapExtContextSettingsInspector.qml" << ""
            << QStringList{"color", "pixelScaleFactor", "_globalFontRenderType", "itemIsLoading", "contextUID",
                           "contextTitle", "contextIsFlagged", "contextType", "contextBackgroundColor", "contextStatus",
                           "context_adr_email", "context_adr_acronym", "context_adr_name", "context_adr_lastname",
                           "context_adr_phone", "context_adr_company", "context_adr_division", "context_adr_team",
                           "context_adr_street", "context_adr_zip", "context_adr_city", "context_adr_country",
                           "context_location_name", "context_latitude", "context_longitude", "contextHasNote",
                           "contextNote", "contextCreatedDTS", "contextModifiedDTS"}
            << QStringList() << QStringList{"initUIFromValues()", "editTitle()", "deactivateEdit()"};
        QTest::newRow("pop-over frame") << "PopOver4Picker.qml" << "" << frame << QStringList() << QStringList();
        // The parentheses matter: without them "title" would be streamed into the test row as the
        // next column's value instead of being appended to the copied list.
        QTest::newRow("string list picker") << "PickerForStringList.qml" << ""
            << (QStringList(frame) << "title" << "lineCount" << "model")
            << QStringList{"listSelectionChanged(int,QString)"}
            << QStringList{"resetSelection()", "setSelectedForIndex(QVariant)"};
        QTest::newRow("style picker") << "PickerUIStyle.qml" << "" << (QStringList(frame) << "dtsUIStyle")
            << QStringList{"autohidePicker()"} << QStringList{"centerOnSelection()"};
        QTest::newRow("authorisation picker") << "PickerAuthorize.qml" << ""
            << (QStringList(frame) << "authenticationLevel" << "message")
            << QStringList{"authorizeButtonPressed(QString)", "deauthorizeButtonPressed()", "supportButtonPressed()"}
            << QStringList{"resetInput()"};
        QTest::newRow("cloud login picker") << "PickerCloudLogin.qml" << ""
            << (QStringList(frame) << "baseEmail" << "baseToken" << "baseLoginMessage" << "taskByMailAddress")
            << QStringList{"signupButtonPressed(QString,QString)", "loginButtonPressed(QString,QString)",
                           "logoutButtonPressed()", "optionsButtonPressed()", "supportButtonPressed()",
                           "retrieveTaskByMailAddressButtonPressed(QString,QString)"}
            << QStringList{"showPage(QVariant)", "resetLogin()", "resetLoginWithEmail(QVariant,QVariant)"};
        QTest::newRow("cloud share picker") << "PickerCloudShare.qml" << ""
            << (QStringList(frame) << "baseEmail" << "baseLoginMessage" << "memberModel")
            << QStringList{"inviteButtonPressed(QString,QString,QString)", "optionsButtonPressed()", "supportButtonPressed()"}
            << QStringList{"showPage(QVariant)"};
        QTest::newRow("cloud activity picker") << "PickerCloudActivity.qml" << ""
            << (QStringList(frame) << "baseEmail" << "baseLoginMessage" << "invitationModel") << QStringList()
            << QStringList{"showPage(QVariant)"};
        QTest::newRow("overlay background") << "MapExtContainerOverlayBackground.qml" << "mapExtContainerOverlayBackground"
            << QStringList{"color", "borderColor", "borderWidth", "_fill", "_stroke", "_topLeftRadius", "pixelScaleFactor",
                           "hidpi"}
            << QStringList() << QStringList();
    }

    // Creates the component on its own, outside the container, and looks up each listed name in
    // the meta-object of the living object. The failure message is the missing name itself, so one
    // glance tells which entry broke.
    void interface()
    {
        QFETCH(QString, file);
        QFETCH(QString, objectName);
        QFETCH(QStringList, properties);
        QFETCH(QStringList, signalList);
        QFETCH(QStringList, functions);
        ContainerScene scene;
        // A qrc URL is loaded synchronously, so create() can follow at once without waiting for
        // the component's status. The scene is declared first because its engine has to outlive
        // the component, the context and the object.
        QQmlComponent component(&scene.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/") + file));
        // What a part reads by name from the container that holds it.
        QQmlContext holder(scene.engine.rootContext());
        // Set before create(), so that bindings find the names on their first evaluation; an
        // unknown name would raise a ReferenceError warning.
        holder.setContextProperty(QStringLiteral("acceptDrop"), true);
        // The explicit QVariant is needed: a bare 0 is a null pointer constant and would pick the
        // QObject pointer overload, handing QML null instead of the number 0.
        holder.setContextProperty(QStringLiteral("fontRenderType"), QVariant(0));
        // The caller owns what create() returns, and gets null when loading or creation failed.
        // Declared after the context, the object is destroyed before it.
        std::unique_ptr<QObject> object(component.create(&holder));
        QVERIFY2(object, qPrintable(component.errorString()));
        // An empty name skips the check; it does not demand that the root is unnamed.
        if (!objectName.isEmpty())
            QCOMPARE(object->objectName(), objectName);
        // Taken from the instance, since members declared in QML are only in the object's own
        // meta-object and not in that of its C++ base class.
        const QMetaObject *meta = object->metaObject();
        for (const QString &name : properties)
            QVERIFY2(meta->indexOfProperty(qPrintable(name)) >= 0, qPrintable(name));
        for (const QString &signal : signalList) {
            // The lookup compares text, so the signature is first brought to Qt's normal form.
            // Only signals are searched: a function with the same signature gives -1.
            const int index = meta->indexOfSignal(QMetaObject::normalizedSignature(qPrintable(signal)));
            QVERIFY2(index >= 0, qPrintable(signal));
        }
        for (const QString &function : functions) {
            const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(qPrintable(function)));
            // indexOfMethod finds signals too, hence the check of the method type. The index is
            // tested first so that method() is never asked with -1.
            QVERIFY2(index >= 0 && meta->method(index).methodType() != QMetaMethod::Signal, qPrintable(function));
        }
    }

    // Values a fresh scene has before any controller is attached, and how two of the bars react
    // when a property is written.
    void defaultsTheContainerReadsBeforeItWrites()
    {
        ContainerScene scene;
        QQuickItem *ribbon = scene.item("mapExtRibbonBar");
        QCOMPARE(ribbon->property("showRibbonExpanded").toBool(), true);
        QQuickItem *topBar = scene.item("mapExtTopBar");
        for (const char *flag : {"projectActionEnabled", "contextActionEnabled", "dashboardActionEnabled"})
            QVERIFY2(topBar->property(flag).toBool(), flag);
        // The height without the read-only state. Setting projectIsReadOnly adds 104, giving 186;
        // the sum below keeps the growth visible. The binding is evaluated within setProperty, so
        // no event loop is needed in between.
        QCOMPARE(topBar->property("implicitHeight").toInt(), 82);
        topBar->setProperty("projectIsReadOnly", true);
        QCOMPARE(topBar->property("implicitHeight").toInt(), 82 + 104);
        QCOMPARE(scene.item("mapExtButtonFilterBar")->state(), QStringLiteral("collapsed"));
        QCOMPARE(scene.item("menu_content_")->property("inReorderMode").toBool(), false);
        QCOMPARE(scene.item("menu_content_")->property("inImplicitEditMode").toBool(), true);
        // Dark content until the controller says otherwise: the library has no dark style yet.
        QQuickItem *actionBar = scene.item("mapExtActionBar");
        // Eight digits are alpha first: 0x50 is an opacity of 80 out of 255, over the grey 0x90 in
        // all three channels. The comparison includes the alpha.
        QCOMPARE(actionBar->property("borderLineColor").value<QColor>(), QColor("#50909090"));
        actionBar->setProperty("darkColorMode", false);
        QCOMPARE(actionBar->property("borderLineColor").value<QColor>(), QColor("white"));
    }

    // Drives the picker through its functions and checks two separate things: which row is marked,
    // and when the selection signal is emitted.
    void stringListPickerMarksAndReportsEntries()
    {
        ContainerScene scene;
        QQmlComponent component(&scene.engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/PickerForStringList.qml")));
        std::unique_ptr<QObject> picker(component.create());
        QVERIFY2(picker, qPrintable(component.errorString()));
        // The model comes before any selection, as the rows have to exist to be marked. Three
        // entries give the valid indexes 0 to 2.
        picker->setProperty("model", QStringList{"Name", "Priority", "Status"});
        // A signal declared in QML has no C++ member pointer, so the spy needs the string form. It
        // listens from before the first call on the picker.
        QSignalSpy choices(picker.get(), SIGNAL(listSelectionChanged(int, QString)));
        scene.call(picker.get(), "setSelectedForIndex", {1});
        QCOMPARE(firstMarkedListRow(qobject_cast<QQuickItem *>(picker.get())), 1);
        // Index 3 is one past the last entry: the call is ignored and the mark stays on row 1.
        scene.call(picker.get(), "setSelectedForIndex", {3});
        QCOMPARE(firstMarkedListRow(qobject_cast<QQuickItem *>(picker.get())), 1);
        scene.call(picker.get(), "resetSelection");
        QCOMPARE(firstMarkedListRow(qobject_cast<QQuickItem *>(picker.get())), -1);
        QVERIFY(QMetaObject::invokeMethod(picker.get(), "listSelectionChanged", Q_ARG(int, 2), Q_ARG(QString, "Status")));
        // Exactly one, from the signal invoked directly above. Marking, the ignored index and the
        // reset therefore emitted nothing, so a caller can preselect an entry without it counting
        // as a choice.
        QCOMPARE(choices.count(), 1);
    }

    // The expected x for a picker 280 wide in a container 1100 wide, with a margin of 4 kept at
    // either side.
    void popOverPlacesItselfInsideTheWindow_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("pointToX");
        QTest::addColumn<double>("x");
        // Direction 0 centres the picker: 500 - 280 / 2 = 360.
        QTest::newRow("centred on the point") << 0 << 500.0 << 360.0;
        // Gives 816, so the right edge ends at 1096. The 1100.0 keeps the expression a double,
        // which the column's type requires.
        QTest::newRow("kept off the right edge") << 1 << 1090.0 << 1100.0 - 280 - 4;
        // Centring would give 20 - 140 = -120, outside the container, so x is held at 4.
        QTest::newRow("kept off the left edge") << 0 << 20.0 << 4.0;
        // Direction 2 puts the right edge on the point: 700 - 280 = 420, which needs no
        // correction.
        QTest::newRow("right edge at the point") << 2 << 700.0 << 420.0;
    }

    // Uses the picker instance that the container itself holds, found by its objectName, rather
    // than one created on its own.
    void popOverPlacesItselfInsideTheWindow()
    {
        QFETCH(int, direction);
        QFETCH(double, pointToX);
        QFETCH(double, x);
        ContainerScene scene;
        QQuickItem *picker = scene.root->findChild<QQuickItem *>(QStringLiteral("authorizePicker"));
        QVERIFY(picker);
        // Fixes the width the table's numbers are worked out with, whatever width the picker would
        // have by itself.
        picker->setWidth(280);
        // Wrapped as a QObject pointer, so that the variant holds that type and not the pointer
        // type of scene.root.
        picker->setProperty("positioningTarget", QVariant::fromValue<QObject *>(scene.root));
        picker->setProperty("direction", direction);
        picker->setProperty("pointToX", pointToX);
        // Shown only after target, direction and point are set. The position is read straight
        // afterwards, so it has to be in place without a turn of the event loop.
        picker->setVisible(true);
        QCOMPARE(picker->x(), x);
        picker->setVisible(false);
    }
};

QUORVANE_TEST_MAIN(TestContainerComponents)
#include "tst_containercomponents.moc"
