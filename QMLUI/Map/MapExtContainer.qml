import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import "DeckViews"
import "MapExtContainer"
import "Platform.js" as Platform
import "SidePanelLayout.js" as SidePanelLayout

// The task view container: ribbon, bars, docks, the scrollable task document
// with its drop area, the task inspector, the settings overlays and the
// pop-over pickers. The task view controller (QtHandler) finds its objects by
// objectName, writes their properties and calls their functions by name.
Item {
    id: mapLayoutItem

    // Scale and fonts.
    property string platformName_: XAGlobalsHandler.platformName
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property bool showOverlayOnStartup: qtShowOverlayOnStartup
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int infoLabelFontBaseSize: 24 * pixelScaleFactor
    property int frameLabelFontSize: Platform.isIos(platformName_) ? layoutFontBaseSize + 3 * pixelScaleFactor
                                   : Platform.isAndroid(platformName_) ? layoutFontBaseSize + 1 * pixelScaleFactor
                                   : layoutFontBaseSize
    property font frameLabelFont: lightFont_(frameLabelFontSize)
    property font infoLabelFont: thinFont_(infoLabelFontBaseSize)
    property int leftNavOverlayHeaderFontSize: 15 * pixelScaleFactor
    property font leftNavOverlayHeaderFont: lightFont_(leftNavOverlayHeaderFontSize)

    // Platform and layout flags.
    property bool runsOnTinyScreen: Platform.isWindowedDesktop(platformName_) ? false
                                    : (480 * pixelScaleFactor > width ? true : 480 * pixelScaleFactor > height)
    property bool showNavigationBarForInspectors: runsOnTinyScreen || Platform.isTouch(platformName_)
    property bool desktopStyle: !Platform.isTouch(platformName_)
    property bool optimizeForTouch: Platform.isTouch(platformName_)
    property bool leftNavIsOverlay: !Platform.isDesktop(platformName_) && !Platform.isIos(platformName_)
    property bool leftNavIsSlideIn: Platform.isIos(platformName_)
    property bool rightNavIsStatic: !Platform.isIos(platformName_) ? true : 700 * pixelScaleFactor < width
    property int statusBarTopInset: Platform.isIos(platformName_) ? 20 * pixelScaleFactor : 0

    // Sizes.
    property int ribbonBarHeight: mapExtRibbonBar.implicitHeight
    property int actionBarHeight: Platform.isDesktop(platformName_) ? 36 * pixelScaleFactor
                                  : Platform.isIos(platformName_) ? 44 * pixelScaleFactor : 48 * pixelScaleFactor
    property int inspectorWidth: 412 * pixelScaleFactor < width ? 380 * pixelScaleFactor : width - 12 * pixelScaleFactor
    property int detailsInspectorWidth: Platform.isWindowedDesktop(platformName_) ? 300 * pixelScaleFactor
                                        : Math.min(320 * pixelScaleFactor, width - 20 * pixelScaleFactor)
    property int compactStyleThreshold: 600 * pixelScaleFactor
    // The side panels in this window: the task list keeps a usable width, the
    // panels beside it narrow or give way first (SidePanelLayout). They narrow
    // while the list has less than its comfortable width, and give way where
    // it would have less than its least. The docked library takes room;
    // floating or sliding in, it does not.
    property int taskListComfortableWidth_: 320 * pixelScaleFactor
    property int taskListLeastWidth_: 240 * pixelScaleFactor
    property bool projectDockTakesRoom_: !leftNavIsOverlay && !leftNavIsSlideIn
    property var sidePanels_: sidePanelWidths_(mapSideBarRightArea_.expanded)
    // What the inspector takes when open, so that it opens to its width.
    property int inspectorOpenWidth_: sidePanelWidths_(true).inspector
    property bool projectDockShown_: projectDockVisible && (!projectDockTakesRoom_ || sidePanels_.library > 0)
    property bool calendarDockShown_: calendarDockVisible && sidePanels_.calendar > 0
    // The width the docks hold at the sides of the task area.
    property int projectDockRoom_: projectDockShown_ && projectDockTakesRoom_ ? projectDock_.width : 0
    property int calendarDockRoom_: calendarDockShown_ ? calendarDock_.width : 0

    // Style inputs, written by the controller from the user's style settings.
    property alias uiStyle: projectDock_.uiStyle
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property int inspectorSolidBackgroundColor_: 0
    property int filterBarSolidBackgroundColor_: 0
    property color inspectorBackgroundBaseColor_: "white"
    property int inspectorBackgroundSemiTransparentAlpha_: 192

    // Colours.
    property color windowTitleBarColor: Platform.isTouch(platformName_) ? "#252525"
                                        : mapLayoutItem.uiStyle === 1 ? "#252525" : "#d2cfd2"
    property color tinyScreenNavBarColor: "#f6f6fa"
    property color navBarColor: inspectorSolidBackgroundColor_ === 2 ? "transparent"
                                : inspectorDarkUIStyle ? (inspectorSolidBackgroundColor_ === 1 || runsOnTinyScreen
                                                          ? inspectorBackgroundBaseColor_
                                                          : translucent_(inspectorBackgroundBaseColor_))
                                : (inspectorSolidBackgroundColor_ === 1 || runsOnTinyScreen ? "#f6f6fa" : "#eaffffff")
    property color navBarLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color navBarLabelInvertedColor: inspectorDarkUIStyle ? "black" : "white"
    property color inspectorExpandedBackgroundColor: inspectorSolidBackgroundColor_ === 2 ? "transparent"
                                : inspectorDarkUIStyle ? (inspectorSolidBackgroundColor_ === 1 || runsOnTinyScreen
                                                          ? inspectorBackgroundBaseColor_
                                                          : translucent_(inspectorBackgroundBaseColor_))
                                : (inspectorSolidBackgroundColor_ === 1 ? navBarColor : translucent_(navBarColor))
    property color filterBarExpandedBackgroundColor: filterBarSolidBackgroundColor_ === 2 ? "transparent"
                                : filterBarDarkUIStyle ? (filterBarSolidBackgroundColor_ === 1
                                                          ? inspectorBackgroundBaseColor_
                                                          : translucent_(inspectorBackgroundBaseColor_))
                                : (filterBarSolidBackgroundColor_ === 1 ? navBarColor : translucent_(navBarColor))
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color frameLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color outerDivisionLineColor: mapLayoutItem.uiStyle === 0 ? "#7f7f7f"
                                           : mapLayoutItem.uiStyle === 1 ? "#252525" : "#909090"
    property color assistantShadeOverlayColor: Platform.isTouch(platformName_) ? "#c2000000" : "#a2000000"
    property color contentShadeOverlayColor: Platform.isTouch(platformName_) ? "#78000000" : "#a0000000"
    property color popoverShadeOverlayColor: Platform.isTouch(platformName_) ? "#78000000"
                                             : Platform.isWinRT(platformName_) ? "transparent" : "#10000000"
    property color floatingActionButtonColor: "#5dc15d"
    property color floatingActionButtonPressedColor: "#3ea23e"
    property color floatingActionButtonLightColor: "#7ce07c"

    // Frosted-glass switches.
    property bool leftSideBarFrozenGlasEffectEnabled: filterBarSolidBackgroundColor_ === 1 ? false
                                                      : filterBarSolidBackgroundColor_ !== 2
    property bool topSideBarFrozenGlasEffectEnabled: leftSideBarFrozenGlasEffectEnabled
    property bool bottomSideBarFrozenGlasEffectEnabled: leftSideBarFrozenGlasEffectEnabled
    property bool rightSideBarFrozenGlasEffectEnabled: inspectorSolidBackgroundColor_ !== 0 ? false
                                                       : Platform.isDesktop(platformName_)
    property bool calendarSideBarFrozenGlasEffectEnabled: Platform.isTouch(platformName_)
    property bool ribbonBarFrozenGlasEffectEnabled: Platform.isTouch(platformName_)
    property int frozenGlassEffectRadius_: Platform.isTouch(platformName_) ? 40 : 60

    // State written from outside.
    property alias acceptDrop: mapBackground.acceptDrop
    property bool isValidDropTarget: true
    property int itemInboxCount: 0
    property bool ribbonBarVisible: true
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded
    property bool ribbonCollapsedBySize_: false
    property bool projectDockVisible: qtEnableInlineSidebars && qtProjectDockVisible
    property bool calendarDockVisible: qtEnableInlineSidebars && qtCalendarDockVisible
    property alias uiStylePicker: containerPopOverPickers_.uiStylePicker

    signal updateWindowTitleBarRequested()

    // Scene traces, off unless the category is switched on.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : XAGlobalsHandler.lightFont(pixelSize)
    }

    function thinFont_(pixelSize) {
        return QtHandler ? QtHandler.thinFont(pixelSize) : XAGlobalsHandler.thinFont(pixelSize)
    }

    function sidePanelRoomChanged_() {
        if (QtHandler)
            QtHandler.sidePanelRoomChanged()
    }

    // The colour with its alpha replaced by the translucent panel alpha.
    function translucent_(color) {
        return XAGlobalsHandler.addAlphaToColor(color, inspectorBackgroundSemiTransparentAlpha_)
    }

    // A ribbon collapsed by a small window expands again once the window is
    // tall enough; one the user collapsed stays so.
    function autoHideRibbonUI() {
        var defaultChoice = Platform.isWindowedDesktop(platformName_) ? 1 : 0
        var choice = QtPreferencesHandler.getIntFromSettings("displayRibbonUIHideOnSmallScreen", defaultChoice)
        var small = 600 * pixelScaleFactor > height
        if (choice === 0 && small && mapExtRibbonBar.showRibbonExpanded) {
            mapExtRibbonBar.showRibbonExpanded = false
            ribbonCollapsedBySize_ = true
        } else if (!small && ribbonCollapsedBySize_) {
            ribbonCollapsedBySize_ = false
            mapExtRibbonBar.showRibbonExpanded = true
        }
    }

    function endMenuGridEdit(success) {
        if (success)
            projectDock_.menu_content_.endEdit()
    }

    function getXForInspector() {
        return mapFromItem(mapSideBarRightArea_.inspectorLoader, 0, 0).x
    }

    function getTopForAttachments() {
        return mapFromItem(mapSideBarRightArea_.inspectorLoader.item.attachmentLine, 0, 0).y
    }

    function getInspectorLabelLineHeight() {
        return mapSideBarRightArea_.inspectorLoader.item.labelLineHeight
    }

    function adjustMapWidth() {
        log_.trace("MapExtContainer adjustMapWidth", width)
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }

    function adjustMapHeight() {
        log_.trace("MapExtContainer adjustMapHeight", height)
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }

    // ---- Task inspector functions ----
    function preloadInspector() {
        log_.trace("MapExtContainer preloadInspector")
        mapSideBarRightArea_.preloadInspector()
    }

    function loadInspector() {
        log_.trace("MapExtContainer loadInspector")
        mapSideBarRightArea_.loadInspector()
    }

    function unloadInspector() {
        mapSideBarRightArea_.unloadInspector()
    }
    // ---- End of task inspector functions ----

    // ---- Settings overlay functions ----
    // The overlays of the three settings kinds, by kind 1 (project),
    // 2 (context) and 3 (dashboard).
    function settingsOverlay_(kind) {
        return [null, mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector][kind]
    }

    // The settings of a read-only shared project stay closed; the dashboard
    // settings are the user's own.
    function settingsOverlayAllowed_(kind) {
        return kind === 3 || !mapBackground.mapExtTopBar.projectIsReadOnly
    }

    // Right below whichever bars are shown.
    function settingsOverlayTopMargin_() {
        if (showNavigationBarForInspectors)
            return statusBarTopInset
        return (ribbonBarVisible ? mapExtRibbonBar.height : 0) + (mapBackground.mapSideBarTop.visible ? mapBackground.mapSideBarTop.height : 0)
               + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
    }

    function isSettingsOverlayVisible() {
        return mapExtPSInspector.visible || mapExtCSInspector.visible || mapExtDashboardInspector.visible
    }

    function currentSettingsOverlay() {
        for (var kind = 1; kind <= 3; ++kind) {
            if (settingsOverlay_(kind).visible)
                return kind
        }
        return 0
    }

    function hideSettingsOverlays() {
        log_.trace("QML++ hideSettingsOverlays")
        for (var kind = 1; kind <= 3; ++kind)
            settingsOverlay_(kind).visible = false
    }

    function setSettingsOverlayEnabled_(kind, flagName, enabled) {
        mapBackground.mapExtTopBar[flagName] = enabled
        if (enabled === false)
            settingsOverlay_(kind).visible = false
    }

    function toggleSettingsOverlay_(kind) {
        var overlay = settingsOverlay_(kind)
        if (!overlay.visible && !settingsOverlayAllowed_(kind))
            return
        overlay.loadInspector()
        overlay.visible = !overlay.visible
    }

    // Closes the other kinds first and loads the inspector, so an overlay
    // never opens as an empty frame.
    function showSettingsOverlay_(kind) {
        if (!settingsOverlayAllowed_(kind))
            return
        for (var other = 1; other <= 3; ++other) {
            if (other !== kind && settingsOverlay_(other).visible)
                settingsOverlay_(other).visible = false
        }
        settingsOverlay_(kind).loadInspector()
        settingsOverlay_(kind).visible = true
    }

    function setProjectSettingsOverlayEnabled(enabled) {
        log_.trace("QML++ setProjectSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(1, "projectActionEnabled", enabled)
    }

    function setContextSettingsOverlayEnabled(enabled) {
        log_.trace("QML++ setContextSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(2, "contextActionEnabled", enabled)
    }

    function setDashboardSettingsOverlayEnabled(enabled) {
        log_.trace("QML++ setDashboardSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(3, "dashboardActionEnabled", enabled)
    }

    function toggleProjectSettingsOverlay() {
        log_.trace("QML++ toggleProjectSettingsOverlay")
        toggleSettingsOverlay_(1)
    }

    function toggleContextSettingsOverlay() {
        log_.trace("QML++ toggleContextSettingsOverlay")
        toggleSettingsOverlay_(2)
    }

    function toggleDashboardSettingsOverlay() {
        log_.trace("QML++ toggleDashboardSettingsOverlay")
        toggleSettingsOverlay_(3)
    }

    function showProjectSettingsOverlay() {
        log_.trace("QML++ showProjectSettingsOverlay")
        showSettingsOverlay_(1)
    }

    function showContextSettingsOverlay() {
        log_.trace("QML++ showContextSettingsOverlay")
        showSettingsOverlay_(2)
    }

    function showDashboardSettingsOverlay() {
        log_.trace("QML++ showDashboardSettingsOverlay")
        showSettingsOverlay_(3)
    }

    function preloadProjectInspector() { mapExtPSInspector.preloadInspector() }
    function preloadContextInspector() { mapExtCSInspector.preloadInspector() }
    function preloadDashboardInspector() { mapExtDashboardInspector.preloadInspector() }
    function loadProjectInspector() { mapExtPSInspector.loadInspector() }
    function loadContextInspector() { mapExtCSInspector.loadInspector() }
    function loadDashboardInspector() { mapExtDashboardInspector.loadInspector() }
    function unloadProjectInspector() { mapExtPSInspector.unloadInspector() }
    function unloadContextInspector() { mapExtCSInspector.unloadInspector() }
    function unloadDashboardInspector() { mapExtDashboardInspector.unloadInspector() }
    // ---- End of settings overlay functions ----

    // ---- First-run, help and backstage functions ----
    function showFirstRunOverlay() {
        log_.trace("MapExtContainer showFirstRunOverlay")
        firstRunOverlayLoader_.source = "MapExtFirstRunOverlay.qml"
        var threshold = firstRunOverlayLoader_.wideLayoutThreshold
        firstRunOverlayLoader_.item.wideLayoutMode = width > threshold && height > threshold
        firstRunOverlayLoader_.visible = true
    }

    function hideFirstRunOverlay() {
        log_.trace("MapExtContainer hideFirstRunOverlay")
        firstRunOverlayLoader_.visible = false
        firstRunOverlayLoader_.source = ""
    }

    function loadHelpOverlay() {
        log_.trace("MapExtContainer loadHelpOverlay")
        containerOverlays_.helpOverlayLoader_.helpText = QtHandler ? QtHandler.shortCutHelpText() : ""
        containerOverlays_.helpOverlayLoader_.sourceComponent = containerOverlays_.helpOverlayComponent_
        containerOverlays_.helpOverlayLoader_.visible = true
        containerOverlays_.helpOverlayLoader_.item.forceActiveFocus()
    }

    function unloadHelpOverlay() {
        log_.trace("MapExtContainer unloadHelpOverlay")
        var wasShown = containerOverlays_.helpOverlayLoader_.item !== null
        containerOverlays_.helpOverlayLoader_.visible = false
        containerOverlays_.helpOverlayLoader_.sourceComponent = undefined
        // The keys go back to the task list.
        if (wasShown && QtHandler)
            QtHandler.setFocus()
    }

    function preloadRibbonBackstage() {
        containerOverlays_.mapExtRibbonBackstageLoader_.preload()
    }

    function loadRibbonBackstage() {
        containerOverlays_.mapExtRibbonBackstageLoader_.load()
    }

    function showRibbonBackstage() {
        containerOverlays_.mapExtRibbonBackstageLoader_.show()
    }

    function showRibbonBackstageSettings(settingsSection) {
        containerOverlays_.mapExtRibbonBackstageLoader_.showSettings(settingsSection)
    }

    function hideRibbonBackstage() {
        containerOverlays_.mapExtRibbonBackstageLoader_.hide()
    }
    // ---- End of first-run, help and backstage functions ----

    // ---- Picker functions ----
    function hideAllPicker() {
        log_.trace("MapExtContainer hideAllPicker")
        containerListPickers_.hideAll()
        containerPopOverPickers_.hideAll()
        if (mapSideBarRightArea_.inspectorLoader.item)
            mapSideBarRightArea_.inspectorLoader.item.hideAllPicker()
        hideRibbonBackstage()
    }

    function loadUIStylePicker() {
        log_.trace("MapExtContainer loadUIStylePicker")
        containerPopOverPickers_.uiStylePickerLoader_.sourceComponent = containerPopOverPickers_.uiStylePickerComponent_
        containerPopOverPickers_.uiStylePickerLoader_.visible = true
    }

    // Bindings, so that later changes of the share handler reach the open
    // pop-over; its message is passed on by assignment (cloudHandlerMessages_),
    // since the pop-overs clear their own copy. The page is asked for anew: the
    // account may have changed since the project was chosen. Asked for by the
    // ribbon or the menu, the pop-over hangs below the ribbon's Share button
    // (the SHARE tab while another panel shows), or stands over the action
    // bar's button when the ribbon is hidden.
    function showShareOnCloudPicker() {
        showSharePicker_(false)
    }
    // Asked for by the action bar's button, it stands on the bar above it.
    function showSharePicker_(fromActionBar) {
        log_.trace("MapExtContainer showShareOnCloudPicker")
        containerPopOverPickers_.cloudSharePicker.baseEmail = Qt.binding(function() { return QtCloudShareHandler.baseEmail })
        containerPopOverPickers_.cloudSharePicker.baseLoginMessage = QtCloudShareHandler.baseLoginMessage
        containerPopOverPickers_.cloudSharePicker.memberModel = Qt.binding(function() { return QtCloudShareHandler.memberModel })
        QtCloudShareHandler.refreshMemberModel()
        if (fromActionBar === true || !ribbonBarVisible)
            pointPickerAboveActionBar_(containerPopOverPickers_.cloudSharePicker, mapExtActionBar.x + mapExtActionBar.cloudShareButtonInset
                                                         + mapExtActionBar.cloudShareButtonWidth / 2)
        else
            pointPickerBelowRibbon_(containerPopOverPickers_.cloudSharePicker, mapExtRibbonBar.ribbonShareInset
                                                      + mapExtRibbonBar.ribbonShareWidth / 2)
        containerPopOverPickers_.cloudSharePicker.visible = true
    }

    // A pop-over at the control that opened it, x being the control's centre:
    // hanging below the ribbon with its pointer on top, or standing on the
    // action bar with its pointer at the bottom.
    function pointPickerBelowRibbon_(picker, x) {
        picker.direction = 0
        picker.pointToX = x
        picker.pointToY = Qt.binding(function() { return mapExtRibbonBar.y + mapExtRibbonBar.height })
        picker.y = Qt.binding(function() { return mapExtRibbonBar.y + mapExtRibbonBar.height })
    }
    function pointPickerAboveActionBar_(picker, x) {
        picker.direction = 1
        picker.pointToX = x
        picker.pointToY = Qt.binding(function() { return mapExtActionBar.y - picker.height })
        picker.y = Qt.binding(function() { return mapExtActionBar.y - picker.height })
    }

    // A pop-over width by platform name, before the scale factor.
    function popOverWidth_(osx, windows, winrt, other) {
        return Platform.isMac(platformName_) ? osx : Platform.isWindows(platformName_) ? windows
             : Platform.isWinRT(platformName_) ? winrt : other
    }

    // The maker's support page in the system's browser. The address is a
    // setting and opens only as an https address, with nothing added to it.
    function openSupportPage_() {
        var page = QtPreferencesHandler.getStringFromSettings("supportPageAddress",
                                                              "https://www.zanderwick.example/support.php")
        if (!/^https:\/\/[^\s\/?#]+[^\s]*$/i.test(page)) {
            log_.trace("MapExtContainer support page refused: not an https address")
            return
        }
        Qt.openUrlExternally(page)
    }
    // ---- End of picker functions ----

    // ---- Bar and dock functions ----
    // The panels' widths with the inspector open or closed.
    function sidePanelWidths_(inspectorOpen) {
        var s = pixelScaleFactor
        var inspector = inspectorOpen ? detailsInspectorWidth : 32 * s
        var beside = width - (mapBackground.mapSideBarLeft.visible ? mapBackground.mapSideBarLeft.width : 0)
        return SidePanelLayout.widths(beside - taskListComfortableWidth_, beside - taskListLeastWidth_, {
            library: { shown: projectDockVisible && projectDockTakesRoom_, wanted: projectDock_.userWidth,
                       floor: 200 * s },
            inspector: { shown: !runsOnTinyScreen, wanted: inspector, floor: Math.min(inspector, 240 * s) },
            calendar: { shown: calendarDockVisible, wanted: calendarDock_.userWidth, floor: 200 * s }
        })
    }

    // The left margin of the bars that sit right of the library dock.
    function leftMarginBesideProjectDock_() {
        if (leftNavIsSlideIn && projectDockVisible)
            return projectDock_.width
        if (leftNavIsOverlay)
            return 0
        return projectDockRoom_
    }

    // A dock width the window can hold: wider than the drag floor and leaving
    // room for the task area, whoever set it (a drag or the stored width).
    // A window too small for both (or not sized yet) keeps the floor.
    function clampedDockWidth_(dockWidth) {
        var floor = 200 * pixelScaleFactor + 1
        var cap = width - 56 * pixelScaleFactor
        return Math.max(floor, cap > floor ? Math.min(cap, dockWidth) : dockWidth)
    }

    // ---- End of bar and dock functions ----

    // The container's items by id, for its parts in files of their own
    // (MapExtContainer/): each reads those it lies beside through this.
    function section_(name) {
        return ({
            authorizePicker: containerPopOverPickers_.authorizePicker,
            cloudActivityPicker: containerPopOverPickers_.cloudActivityPicker,
            cloudLoginPicker: containerPopOverPickers_.cloudLoginPicker,
            cloudSharePicker: containerPopOverPickers_.cloudSharePicker,
            contentAreaBackgroundImage: contentAreaBackgroundImage,
            contextsActionPicker: containerListPickers_.contextsActionPicker,
            floatingActionButton: floatingActionButton,
            focusActionPicker: containerListPickers_.focusActionPicker,
            mapBackground: mapBackground,
            mapExtActionBar: mapExtActionBar,
            mapExtCSInspector: mapExtCSInspector,
            mapExtDashboardInspector: mapExtDashboardInspector,
            mapExtPSInspector: mapExtPSInspector,
            mapExtRibbonBar: mapExtRibbonBar,
            mapExtScopeBar: mapExtScopeBarFrame_.mapExtScopeBar,
            mapExtScopeBarFrame_: mapExtScopeBarFrame_,
            mapExtTopBar: mapBackground.mapExtTopBar,
            mapSideBarRightArea_: mapSideBarRightArea_,
            mapSideBarTop: mapBackground.mapSideBarTop,
            menu_content_: projectDock_.menu_content_,
            projectDock_: projectDock_,
            projectsActionPicker: containerListPickers_.projectsActionPicker,
            ribbonAutomatePicker: containerListPickers_.ribbonAutomatePicker,
            ribbonFullMenuPicker: containerListPickers_.ribbonFullMenuPicker,
            ribbonImportPicker: containerListPickers_.ribbonImportPicker,
            ribbonSortPicker: containerListPickers_.ribbonSortPicker,
            ribbonTaskFilterPicker: containerListPickers_.ribbonTaskFilterPicker,
            ribbonTaskStylePicker: containerListPickers_.ribbonTaskStylePicker,
            scopeBarPicker: containerListPickers_.scopeBarPicker,
            sortContextsPicker: containerListPickers_.sortContextsPicker,
            sortProjectsPicker: containerListPickers_.sortProjectsPicker,
            uiStylePickerLoader_: containerPopOverPickers_.uiStylePickerLoader_
        })[name]
    }

    objectName: "mapLayoutItem"

    onHeightChanged: autoHideRibbonUI()
    // Any other expansion ends the small window's collapse.
    onRibbonBarShowExpandedChanged: {
        if (ribbonBarShowExpanded)
            ribbonCollapsedBySize_ = false
    }
    onWindowTitleBarColorChanged: {
        log_.trace("MapExtContainer onWindowTitleBarColorChanged to " + uiStyle)
        updateWindowTitleBarRequested()
    }
    onProjectDockVisibleChanged: log_.trace("onProjectDockVisibleChanged to " + projectDockVisible)
    // The controller's buttons and menu marks follow the docks on screen.
    onProjectDockShown_Changed: sidePanelRoomChanged_()
    onCalendarDockShown_Changed: sidePanelRoomChanged_()
    onInspectorBackgroundBaseColor_Changed: log_.trace("MapExtContainer onInspectorBackgroundBaseColor_Changed")
    Component.onCompleted: {
        log_.trace("MapExtContainer onCompleted")
        adjustMapWidth()
    }

    MapExtContainerLog {
        id: log_
    }

    Connections {
        target: QtHandler
        ignoreUnknownSignals: true
        function onScrollDragViewUpdated() {
            mapBackground.mapScrollView.mapRefresh()
        }
    }

    FocusScope {
        anchors.fill: parent

        Item {
            id: contentArea_

            anchors.fill: parent
            layer.enabled: firstRunOverlayLoader_.visible
            layer.effect: FastBlur {
                radius: 28
            }

            Image {
                id: contentAreaBackgroundImage

                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: mapLayoutItem.leftNavIsOverlay ? parent.left
                              : (projectDock_.visible ? projectDock_.right : parent.left)
                anchors.right: Platform.isDesktop(platformName_) ? (calendarDock_.visible ? calendarDock_.left : parent.right)
                               : Platform.isTouch(platformName_) ? parent.right : undefined
                visible: mapBackground.backgroundStyle == 2
                fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
                source: mapBackground.backgroundImage
            }

            Rectangle {
                id: contentAreaBackgroundColor

                objectName: "contentAreaBackgroundColor"
                anchors.fill: contentAreaBackgroundImage
                visible: !contentAreaBackgroundImage.visible
            }

            MapExtFrostedGlass {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtRibbonBar.height
                        + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                        + (mapBackground.mapSideBarTop.visible ? mapBackground.mapSideBarTop.height : 0)
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, 0, width, height)
                radius: mapLayoutItem.frozenGlassEffectRadius_
                blurVisible: mapLayoutItem.ribbonBarFrozenGlasEffectEnabled
            }

            // ---- Ribbon ----
            ContainerRibbonBar {
                id: mapExtRibbonBar

                mapLayoutItem: mapLayoutItem
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                    ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width : 0
            }
            // ---- End of ribbon ----

            Rectangle {
                id: gv_

                // The library's add button, on its projects or contexts tab.
                function onAddProject() {
                    QtHandler.addProject()
                }

                function onAddContext() {
                    QtHandler.addContext()
                }

                anchors.fill: parent
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                color: "transparent"
            }

            ContainerDocumentFrame {
                id: mapBackground

                mapLayoutItem: mapLayoutItem
                anchors.fill: parent
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.leftMargin: mapLayoutItem.leftNavIsOverlay ? 0
                                    : mapLayoutItem.projectDockRoom_
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : mapLayoutItem.calendarDockRoom_
                anchors.bottomMargin: mapLayoutItem.actionBarHeight
            }

            // ---- Scope bar ----
            ContainerScopeBar {
                id: mapExtScopeBarFrame_

                mapLayoutItem: mapLayoutItem
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : Platform.isTouch(platformName_) ? 0
                                     : mapLayoutItem.calendarDockRoom_
            }
            // ---- End of scope bar ----

            // ---- Action bar ----
            MapExtFrostedGlass {
                anchors.left: parent.left
                anchors.leftMargin: mapExtActionBar.anchors.leftMargin
                anchors.bottom: parent.bottom
                width: mapExtActionBar.width
                height: mapLayoutItem.actionBarHeight
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, mapExtActionBar.y, mapExtActionBar.width, mapExtActionBar.height)
                radius: mapLayoutItem.frozenGlassEffectRadius_
                blurVisible: mapLayoutItem.bottomSideBarFrozenGlasEffectEnabled
            }

            ContainerActionBar {
                id: mapExtActionBar

                mapLayoutItem: mapLayoutItem
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : mapLayoutItem.calendarDockRoom_
                anchors.bottom: parent.bottom
            }

            FloatingAddButton {
                id: floatingActionButton

                mapLayoutItem: mapLayoutItem
                anchors.left: mapExtActionBar.left
                anchors.leftMargin: 16 * mapLayoutItem.pixelScaleFactor
                anchors.bottom: mapExtActionBar.bottom
                anchors.bottomMargin: (Platform.isDesktop(platformName_) ? 8 : 16) * mapLayoutItem.pixelScaleFactor
            }
            // ---- End of action bar ----

            // ---- Right side bar ----
            ContainerRightSideBar {
                id: mapSideBarRightArea_

                mapLayoutItem: mapLayoutItem
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: mapLayoutItem.runsOnTinyScreen ? parent.bottom : mapExtActionBar.top
            }
            // ---- End of right side bar ----

            // ---- Calendar dock ----
            MapExtFrostedGlass {
                anchors.top: parent.top
                anchors.topMargin: calendarDock_.anchors.topMargin + mapBackground.mapSideBarTop.height
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: calendarDock_.width
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - width,
                                    calendarDock_.anchors.topMargin + calendarDock_.parent.anchors.topMargin
                                    + mapBackground.mapSideBarTop.height, width, height)
                radius: mapLayoutItem.frozenGlassEffectRadius_
                blurVisible: mapLayoutItem.calendarDockShown_ && mapLayoutItem.calendarSideBarFrozenGlasEffectEnabled
            }

            CalendarDock {
                id: calendarDock_

                mapLayoutItem: mapLayoutItem
                anchors.top: parent.top
                anchors.topMargin: (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                   + (mapExtScopeBarFrame_.visible && Platform.isTouch(platformName_)
                                      ? mapExtScopeBarFrame_.height : 0)
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width : 0
                anchors.bottom: parent.bottom
            }
            // ---- End of calendar dock ----

            // ---- Settings inspector overlays ----
            Rectangle {
                id: inspectorBackgroundOverlay

                anchors.fill: Platform.isIos(mapLayoutItem.platformName_) ? parent : mapBackground
                anchors.bottomMargin: -mapLayoutItem.actionBarHeight
                color: mapLayoutItem.popoverShadeOverlayColor
                visible: mapExtPSInspector.visible || mapExtCSInspector.visible || mapExtDashboardInspector.visible

                MouseArea {
                    anchors.fill: parent
                    enabled: inspectorBackgroundOverlay.visible
                    preventStealing: visible
                    propagateComposedEvents: false
                    hoverEnabled: true
                    onWheel: wheel.accepted = true
                    onPressed: {
                        log_.trace("MapExtContainer inspectorBackgroundOverlay")
                        mapExtPSInspector.visible = false
                        mapExtCSInspector.visible = false
                        mapExtDashboardInspector.visible = false
                    }
                }
            }

            ContainerSettingsOverlay {
                id: mapExtPSInspector

                objectName: "mapExtPSInspector"
                mapLayoutItem: mapLayoutItem
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Project Settings")
                inspector: Component {
                    MapExtProjectSettingsInspector {
                        id: mapExtPSInspectorDetails

                        objectName: "mapExtPSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && mapLayoutItem.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForProjectSettingsInspector()
                    else
                        QtHandler.projectSettingsInpectorDidHide()
                }
            }

            ContainerSettingsOverlay {
                id: mapExtCSInspector

                objectName: "mapExtCSInspector"
                mapLayoutItem: mapLayoutItem
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Context Settings")
                inspector: Component {
                    MapExtContextSettingsInspector {
                        id: mapExtCSInspectorDetails

                        objectName: "mapExtCSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && mapLayoutItem.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForContextSettingsInspector()
                    else
                        QtHandler.contextSettingsInpectorDidHide()
                }
            }

            ContainerSettingsOverlay {
                id: mapExtDashboardInspector

                objectName: "mapExtDashboardInspector"
                mapLayoutItem: mapLayoutItem
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Dashboard Settings")
                inspector: Component {
                    MapExtDashboardSettingsInspector {
                        id: mapExtDashboardInspectorDetails

                        objectName: "mapExtDashboardInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && mapLayoutItem.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                onVisibleChanged: {
                    if (visible)
                        QtHandler.loadProjectDashboardMenuFromSettings()
                    else
                        QtHandler.dashboardSettingsInpectorDidHide()
                }
            }
            // ---- End of settings inspector overlays ----

            // ---- Project dock ----
            Rectangle {
                id: projectDockOverlayShade_

                anchors.fill: parent
                visible: mapLayoutItem.leftNavIsOverlay && projectDock_.visible
                color: mapLayoutItem.contentShadeOverlayColor

                // Takes every press, so nothing under the shade receives it.
                MouseArea {
                    anchors.fill: parent
                    onPressed: log_.trace("MapExtContainer projectDockOverlayShade_ onPressed")
                    onClicked: {
                        log_.trace("MapExtContainer projectDockOverlayShade_ onClicked")
                        QtHandler.setProjectDockVisible(false)
                    }
                }
            }

            LinearGradient {
                id: projectDockOverlayShadow_

                anchors.left: projectDock_.right
                anchors.top: projectDock_.top
                anchors.bottom: projectDock_.bottom
                width: 16 * mapLayoutItem.pixelScaleFactor
                visible: mapLayoutItem.leftNavIsOverlay && projectDock_.visible
                start: Qt.point(0, 0)
                end: Qt.point(width, 0)
                gradient: Gradient {
                    GradientStop { position: 0; color: "#48000000" }
                    GradientStop { position: 1; color: "#00000000" }
                }
            }

            ProjectDock {
                id: projectDock_

                mapLayoutItem: mapLayoutItem
                anchors.top: parent.top
                anchors.topMargin: navHeaderLayout_ ? 0
                                   : (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                anchors.left: parent.left
                anchors.bottom: parent.bottom
            }
            // ---- End of project dock ----
        }

        // ---- First-run, help and backstage overlays ----
        Loader {
            id: firstRunOverlayLoader_

            property int wideLayoutThreshold: 480 * mapLayoutItem.pixelScaleFactor

            anchors.fill: parent
            visible: false

            onLoaded: {
                item.pixelScaleFactor = mapLayoutItem.pixelScaleFactor
                item._globalFontRenderType = mapLayoutItem.fontRenderType
            }
        }

        ContainerOverlays {
            id: containerOverlays_

            mapLayoutItem: mapLayoutItem
            anchors.fill: parent
        }
        // ---- End of first-run, help and backstage overlays ----

        // ---- Picker overlay and list pickers ----
        ContainerListPickers {
            id: containerListPickers_

            mapLayoutItem: mapLayoutItem
            anchors.fill: parent
        }
        // ---- End of picker overlay and list pickers ----

        // ---- Style, authorisation and cloud pickers ----
        ContainerPopOverPickers {
            id: containerPopOverPickers_

            mapLayoutItem: mapLayoutItem
            anchors.fill: parent
        }
        // ---- End of style, authorisation and cloud pickers ----
    }
}
