import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import "DeckViews"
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
    property alias uiStyle: menu_content_.uiStyle
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property int inspectorSolidBackgroundColor_: 0
    property int filterBarSolidBackgroundColor_: 0
    property color inspectorBackgroundBaseColor_: "white"
    property int inspectorBackgroundSemiTransparentAlpha_: 192

    // Colours.
    property color windowTitleBarColor: Platform.isTouch(platformName_) ? "#252525"
                                        : menu_content_.uiStyle === 1 ? "#252525" : "#d2cfd2"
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
    property color outerDivisionLineColor: menu_content_.uiStyle === 0 ? "#7f7f7f"
                                           : menu_content_.uiStyle === 1 ? "#252525" : "#909090"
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
    property alias acceptDrop: mapScrollView.acceptDrop
    property bool isValidDropTarget: true
    property int itemInboxCount: 0
    property bool ribbonBarVisible: true
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded
    property bool ribbonCollapsedBySize_: false
    property bool projectDockVisible: qtEnableInlineSidebars && qtProjectDockVisible
    property bool calendarDockVisible: qtEnableInlineSidebars && qtCalendarDockVisible
    property alias uiStylePicker: uiStylePickerLoader_.item

    signal updateWindowTitleBarRequested()

    // Scene traces, off unless the category is switched on.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : XAGlobalsHandler.lightFont(pixelSize)
    }

    function thinFont_(pixelSize) {
        return QtHandler ? QtHandler.thinFont(pixelSize) : XAGlobalsHandler.thinFont(pixelSize)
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
            menu_content_.endEdit()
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
        return kind === 3 || !mapExtTopBar.projectIsReadOnly
    }

    // Right below whichever bars are shown.
    function settingsOverlayTopMargin_() {
        if (showNavigationBarForInspectors)
            return statusBarTopInset
        return (ribbonBarVisible ? mapExtRibbonBar.height : 0) + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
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
        mapExtTopBar[flagName] = enabled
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
        helpOverlayLoader_.helpText = QtHandler ? QtHandler.shortCutHelpText() : ""
        helpOverlayLoader_.sourceComponent = helpOverlayComponent_
        helpOverlayLoader_.visible = true
        helpOverlayLoader_.item.forceActiveFocus()
    }

    function unloadHelpOverlay() {
        log_.trace("MapExtContainer unloadHelpOverlay")
        var wasShown = helpOverlayLoader_.item !== null
        helpOverlayLoader_.visible = false
        helpOverlayLoader_.sourceComponent = undefined
        // The keys go back to the task list.
        if (wasShown && QtHandler)
            QtHandler.setFocus()
    }

    function preloadRibbonBackstage() {
        mapExtRibbonBackstageLoader_.preload()
    }

    function loadRibbonBackstage() {
        mapExtRibbonBackstageLoader_.load()
    }

    function showRibbonBackstage() {
        mapExtRibbonBackstageLoader_.show()
    }

    function showRibbonBackstageSettings(settingsSection) {
        mapExtRibbonBackstageLoader_.showSettings(settingsSection)
    }

    function hideRibbonBackstage() {
        mapExtRibbonBackstageLoader_.hide()
    }
    // ---- End of first-run, help and backstage functions ----

    // ---- Picker functions ----
    function hideAllPicker() {
        log_.trace("MapExtContainer hideAllPicker")
        var pickers = [ribbonFullMenuPicker, ribbonTaskStylePicker, ribbonSortPicker, ribbonTaskFilterPicker,
                       ribbonAutomatePicker, ribbonImportPicker, scopeBarPicker, sortProjectsPicker,
                       sortContextsPicker, focusActionPicker, projectsActionPicker, contextsActionPicker,
                       authorizePicker]
        for (var i = 0; i < pickers.length; ++i)
            pickers[i].visible = false
        if (uiStylePickerLoader_.status === Loader.Ready)
            uiStylePicker.visible = false
        cloudLoginPicker.visible = false
        cloudSharePicker.visible = false
        cloudActivityPicker.visible = false
        if (mapSideBarRightArea_.inspectorLoader.item)
            mapSideBarRightArea_.inspectorLoader.item.hideAllPicker()
        hideRibbonBackstage()
    }

    function loadUIStylePicker() {
        log_.trace("MapExtContainer loadUIStylePicker")
        uiStylePickerLoader_.sourceComponent = uiStylePickerComponent_
        uiStylePickerLoader_.visible = true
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
        cloudSharePicker.baseEmail = Qt.binding(function() { return QtCloudShareHandler.baseEmail })
        cloudSharePicker.baseLoginMessage = QtCloudShareHandler.baseLoginMessage
        cloudSharePicker.memberModel = Qt.binding(function() { return QtCloudShareHandler.memberModel })
        QtCloudShareHandler.refreshMemberModel()
        if (fromActionBar === true || !ribbonBarVisible)
            pointPickerAboveActionBar_(cloudSharePicker, mapExtActionBar.x + mapExtActionBar.cloudShareButtonInset
                                                         + mapExtActionBar.cloudShareButtonWidth / 2)
        else
            pointPickerBelowRibbon_(cloudSharePicker, mapExtRibbonBar.ribbonShareInset
                                                      + mapExtRibbonBar.ribbonShareWidth / 2)
        cloudSharePicker.visible = true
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

    // A list the controller offers, read once; 0 without the controller.
    function controllerList_(method) {
        return typeof QtHandler === "undefined" || !QtHandler ? 0 : QtHandler[method]()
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
        var beside = width - (mapSideBarLeft.visible ? mapSideBarLeft.width : 0)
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
            mapScrollView.mapRefresh()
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
                        + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, 0, width, height)
                radius: mapLayoutItem.frozenGlassEffectRadius_
                blurVisible: mapLayoutItem.ribbonBarFrozenGlasEffectEnabled
            }

            // ---- Ribbon ----
            RibbonBar {
                id: mapExtRibbonBar

                objectName: "mapExtRibbonBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                    ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width : 0
                height: implicitHeight
                _statusBarTopInset: mapLayoutItem.statusBarTopInset
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                visible: mapLayoutItem.ribbonBarVisible
                uiStyle: menu_content_.uiStyle
                optimizeForTouch: mapLayoutItem.optimizeForTouch
                markerIsWhiteOnBackground: Platform.isTouch(platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
                projectTitle: mapExtTopBar.projectTitle
                enableSearchButton: !mapExtScopeBarFrame_.showPermanently || mapExtScopeBarFrame_.showTemporary

                onToggleSearch: {
                    log_.trace("MapExtContainer mapExtRibbonBar onToggleSearch")
                    mapExtScopeBar.clearSearch()
                    mapExtScopeBarFrame_.showTemporary = !mapExtScopeBarFrame_.showTemporary
                }
                // The overlay functions keep a read-only shared project's settings closed.
                onToggleInspector: {
                    if (mapExtTopBar.projectActionEnabled)
                        toggleProjectSettingsOverlay()
                    if (mapExtTopBar.contextActionEnabled)
                        toggleContextSettingsOverlay()
                    if (mapExtTopBar.dashboardActionEnabled)
                        toggleDashboardSettingsOverlay()
                }
                onShowBackstage: {
                    log_.trace("MapExtContainer.qml onShowBackstage")
                    showRibbonBackstage()
                }
                onShowLibrary: QtHandler.toggleProjectDockVisible()
                onShowFullMenuPicker: {
                    ribbonFullMenuPicker.model = QtHandler.tabBarMenuPickerList()
                    ribbonFullMenuPicker.resetSelection()
                    ribbonFullMenuPicker.setSelectedForIndex(selectedTab - 1)
                    ribbonFullMenuPicker.visible = true
                }
                onShowTaskStylePicker: {
                    ribbonTaskStylePicker.model = QtHandler.taskStylePickerList()
                    ribbonTaskStylePicker.resetSelection()
                    ribbonTaskStylePicker.setSelectedForIndex(QtHandler.taskStylePickerSelection())
                    ribbonTaskStylePicker.visible = true
                }
                onShowSortPicker: {
                    ribbonSortPicker.setSelectedForIndex(QtHandler.sortTasksPickerSelection())
                    ribbonSortPicker.visible = true
                }
                onShowTaskFilterPicker: {
                    ribbonTaskFilterPicker.setSelectedForIndex(QtHandler.taskFilterPickerSelection())
                    ribbonTaskFilterPicker.visible = true
                }
                onShowAutomatePicker: ribbonAutomatePicker.visible = true
                onShowImportPicker: ribbonImportPicker.visible = true
                onShowAuthorizePicker: {
                    pointPickerBelowRibbon_(authorizePicker,
                                            menu_content_.slideInAdjustX + ribbonAuthorizeInset + ribbonAuthorizeWidth / 2)
                    authorizePicker.message = ""
                    authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
                    authorizePicker.visible = true
                }
                onShowHelp: mapLayoutItem.loadHelpOverlay()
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

            Item {
                id: mapBackground

                property int backgroundStyle: 0
                property string backgroundImage: ""
                property bool backgroundRepeat: true

                objectName: "mapBackground"
                anchors.fill: parent
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.leftMargin: mapLayoutItem.leftNavIsOverlay ? 0
                                    : mapLayoutItem.projectDockRoom_
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : mapLayoutItem.calendarDockRoom_
                anchors.bottomMargin: mapLayoutItem.actionBarHeight

                MouseArea {
                    id: mapBackgroundMouseArea

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    enabled: true
                    onPressed: {
                        log_.trace("MapExtContainer mapBackgroundMouseArea onPressed")
                        // The press handling works in document coordinates.
                        var container = mapScrollView.documentContainer
                        var point = mapToItem(container, mouse.x, mouse.y)
                        container.handlePress_(mouse.button, point.x, point.y)
                        mouse.accepted = true
                    }
                }

                MapExtDocumentView {
                    id: mapScrollView

                    objectName: "mapScrollView"
                    anchors.top: mapSideBarTop.visible ? mapSideBarTop.bottom : parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: mapSideBarLeft.visible ? mapSideBarLeft.right : parent.left
                    anchors.right: parent.right
                    // Beside the inspector, never under it: the side panels
                    // leave the list its room.
                    anchors.rightMargin: mapLayoutItem.runsOnTinyScreen ? 0 : mapSideBarRightArea_.barWidth
                    platformName: mapLayoutItem.platformName_
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    isValidDropTarget: mapLayoutItem.isValidDropTarget
                    topInset: y + mapBackground.y
                    // Shortcuts with Control or Alt and Shift, by key code: [controller, command].
                    shiftShortcuts: ({
                        67: ["application", "viewToggleCompletedButtonTriggered"],
                        74: ["task", "addContext"],
                        77: ["task", "addProject"],
                        78: ["application", "duplicate"],
                        84: ["application", "viewToggleTaskStructureButtonTriggered"],
                        90: ["application", "redo"]
                    })
                    // Shortcuts with Control or Alt without Shift.
                    shortcuts: ({
                        49: ["application", "goToInbox"],
                        50: ["application", "goToReviewNextSteps"],
                        51: ["application", "goToProjectDashboard"],
                        52: ["application", "goToReviewDuration"],
                        53: ["application", "goToProjects"],
                        54: ["application", "goToContexts"],
                        55: ["application", "goToCompleted"],
                        56: ["application", "goToTrash"],
                        65: ["task", "keysSelectAll"],
                        68: ["application", "deselectItem"],
                        70: ["application", "findItem"],
                        78: ["application", "addNewItemAsDefault"],
                        80: ["application", "print"],
                        82: ["application", "viewShowRefreshAllTriggered"],
                        84: ["application", "goToReviewNextStepsToday"],
                        90: ["application", "undo"]
                    })

                    onAdjustMapWidthRequested: mapLayoutItem.adjustMapWidth()
                    onAdjustMapHeightRequested: mapLayoutItem.adjustMapHeight()
                }

                // ---- Top side bar ----
                MapExtFrostedGlass {
                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarTop.anchors.topMargin
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapSideBarTop.height
                    sourceItem: contentAreaBackgroundImage
                    sourceRect: Qt.rect(0, mapSideBarTop.anchors.topMargin + mapSideBarTop.parent.anchors.topMargin,
                                        width, height)
                    radius: mapLayoutItem.frozenGlassEffectRadius_
                    blurVisible: mapLayoutItem.topSideBarFrozenGlasEffectEnabled
                                 && !mapLayoutItem.ribbonBarFrozenGlasEffectEnabled
                }

                Item {
                    id: mapSideBarTop

                    objectName: "mapSideBarTop"
                    visible: true
                    anchors.top: parent.top
                    anchors.topMargin: mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtTopBar.implicitHeight

                    MapExtTopBar {
                        id: mapExtTopBar

                        objectName: "mapExtTopBar"
                        anchors.fill: parent
                        showCompact: !mapExtRibbonBar.showRibbonExpanded
                        uiStyle: menu_content_.uiStyle
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        optimizeForTouch: mapLayoutItem.optimizeForTouch
                        projectActionDisplayed: mapExtPSInspector.visible
                        contextActionDisplayed: mapExtCSInspector.visible
                        dashboardActionDisplayed: mapExtDashboardInspector.visible

                        onProjectSettingsClicked: toggleProjectSettingsOverlay()
                        onContextSettingsClicked: toggleContextSettingsOverlay()
                        onDashboardSettingsClicked: toggleDashboardSettingsOverlay()
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: mapLayoutItem.divisionLineColor
                    }
                }
                // ---- End of top side bar ----

                // ---- Left side bar ----
                MapExtFrostedGlass {
                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarLeft.anchors.topMargin
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: mapSideBarLeft.width
                    sourceItem: contentAreaBackgroundImage
                    sourceRect: Qt.rect(0, mapSideBarLeft.anchors.topMargin + mapSideBarLeft.parent.anchors.topMargin,
                                        width, height)
                    radius: mapLayoutItem.frozenGlassEffectRadius_
                    blurVisible: mapSideBarLeft.visible && mapLayoutItem.leftSideBarFrozenGlasEffectEnabled
                }

                MapExtSideBarLeft {
                    id: mapSideBarLeft

                    objectName: "mapSideBarLeft"
                    anchors.top: parent.top
                    anchors.topMargin: (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                                       + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    backgroundColor: mapLayoutItem.filterBarExpandedBackgroundColor
                    divisionLineColor: mapLayoutItem.divisionLineColor
                }
                // ---- End of left side bar ----
            }

            // ---- Scope bar ----
            Item {
                id: mapExtScopeBarFrame_

                property bool showPermanently: Platform.isTouch(platformName_) ? false
                                               : mapLayoutItem.height > mapLayoutItem.compactStyleThreshold
                property bool showTemporary: false

                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : Platform.isTouch(platformName_) ? 0
                                     : mapLayoutItem.calendarDockRoom_
                visible: showPermanently || showTemporary
                height: (mapLayoutItem.optimizeForTouch ? 38 : mapLayoutItem.desktopStyle ? 24 : 34)
                        * mapLayoutItem.pixelScaleFactor

                MapExtScopeBar {
                    id: mapExtScopeBar

                    objectName: "mapExtScopeBar"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    uiStyle: menu_content_.uiStyle
                    backgroundColor: Platform.isTouch(platformName_) ? "transparent"
                                     : uiStyle === 0 ? "#f6f6fa"
                                     : uiStyle === 1 ? "#252525"
                                     : Platform.isMac(platformName_) ? "#d2cfd2" : "#ededed"

                    onShowScopePicker: {
                        scopeBarPicker.model = QtHandler.scopePickerList()
                        scopeBarPicker.resetSelection()
                        scopeBarPicker.visible = true
                    }
                }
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

            ActionBar {
                id: mapExtActionBar

                objectName: "mapExtActionBar"
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : mapLayoutItem.calendarDockRoom_
                anchors.bottom: parent.bottom
                height: mapLayoutItem.actionBarHeight
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                _globalFontRenderType: mapLayoutItem.fontRenderType
                leftInset: floatingActionButton.visible
                           ? floatingActionButton.width + floatingActionButton.anchors.leftMargin : 0
                showAddButton: !floatingActionButton.visible
                clip: true
                cloudSyncPushBacklog: 0
                cloudSyncPullBacklog: 0
                uiStyle: menu_content_.uiStyle
                divisionLineColor: mapLayoutItem.divisionLineColor

                onShowUIStylePicker: {
                    log_.trace("MapExtContainer mapExtActionBar onShowUIStylePicker")
                    loadUIStylePicker()
                    uiStylePicker.dtsUIStyle = QtHandler.uiStyle()
                    uiStylePicker.visible = true
                }
                // The login handler shows the scene the token's state, never the token.
                onShowCloudLoginPicker: {
                    pointPickerAboveActionBar_(cloudLoginPicker, x + cloudLoginOpenerCentre)
                    cloudLoginPicker.baseEmail = Qt.binding(function() { return QtCloudLoginHandler.baseEmail })
                    cloudLoginPicker.baseToken = Qt.binding(function() { return QtCloudLoginHandler.baseToken })
                    cloudLoginPicker.baseLoginMessage = QtCloudLoginHandler.baseLoginMessage
                    cloudLoginPicker.taskByMailAddress = Qt.binding(function() { return QtCloudLoginHandler.taskByMailAddress })
                    cloudLoginPicker.showPage("LOGIN")
                    cloudLoginPicker.visible = true
                }
                onShowCloudSharePicker: showSharePicker_(true)
                onShowCloudActivityPicker: {
                    cloudActivityPicker.baseEmail = Qt.binding(function() { return QtCloudActivityHandler.baseEmail })
                    cloudActivityPicker.baseLoginMessage = QtCloudActivityHandler.baseLoginMessage
                    cloudActivityPicker.invitationModel = Qt.binding(function() { return QtCloudActivityHandler.invitationModel })
                    cloudActivityPicker.visible = true
                    QtCloudActivityHandler.setInvitationModelNeedsRefresh()
                }
                onShowAuthorizePicker: {
                    pointPickerAboveActionBar_(authorizePicker, menu_content_.slideInAdjustX + x + authorizeButtonInset
                                                                + authorizeButtonWidth / 2)
                    authorizePicker.message = ""
                    authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
                    authorizePicker.visible = true
                }
            }

            Rectangle {
                id: floatingActionButton

                property int baseSize: (Platform.isDesktop(platformName_) ? 42 : 56) * mapLayoutItem.pixelScaleFactor

                width: baseSize
                height: baseSize
                radius: baseSize
                // Dark only while held: a press taken away (another window
                // grabbing the pointer) ends it as a release does.
                color: floatingActionButtonArea_.pressed ? mapLayoutItem.floatingActionButtonPressedColor
                                                         : mapLayoutItem.floatingActionButtonColor
                border.width: 1
                border.color: mapExtActionBar.borderLineColor
                anchors.left: mapExtActionBar.left
                anchors.leftMargin: 16 * mapLayoutItem.pixelScaleFactor
                anchors.bottom: mapExtActionBar.bottom
                anchors.bottomMargin: (Platform.isDesktop(platformName_) ? 8 : 16) * mapLayoutItem.pixelScaleFactor

                Rectangle {
                    anchors.centerIn: parent
                    width: Math.floor(parent.width * 0.64)
                    height: 2 * mapLayoutItem.pixelScaleFactor
                    color: "white"
                }

                Rectangle {
                    anchors.centerIn: parent
                    width: 2 * mapLayoutItem.pixelScaleFactor
                    height: Math.floor(parent.width * 0.64)
                    color: "white"
                }

                MouseArea {
                    id: floatingActionButtonArea_

                    anchors.fill: parent
                    onClicked: {
                        QtHandler.endEdit(true)
                        QtHandler.qmlAddTopLevelButtonPressed()
                    }
                }
            }
            // ---- End of action bar ----

            // ---- Right side bar ----
            MapExtSideBarRight {
                id: mapSideBarRightArea_

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: mapLayoutItem.runsOnTinyScreen ? parent.bottom : mapExtActionBar.top
                platformName: mapLayoutItem.platformName_
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                hidpi: mapLayoutItem.hidpi
                runsOnTinyScreen: mapLayoutItem.runsOnTinyScreen
                layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize
                detailsInspectorWidth: mapLayoutItem.inspectorOpenWidth_
                barTopMargin: mapLayoutItem.runsOnTinyScreen
                              ? (Platform.isIos(mapLayoutItem.platformName_) ? mapLayoutItem.statusBarTopInset : 0)
                              : (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                                + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                barRightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                : mapLayoutItem.calendarDockRoom_
                inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle
                navBarColor: mapLayoutItem.navBarColor
                navBarLabelColor: mapLayoutItem.navBarLabelColor
                inspectorExpandedBackgroundColor: mapLayoutItem.inspectorExpandedBackgroundColor
                divisionLineColor: mapLayoutItem.divisionLineColor
                frameLineColor: mapLayoutItem.frameLineColor
                frameLabelFont: mapLayoutItem.frameLabelFont
                infoLabelFont: mapLayoutItem.infoLabelFont
                fontRenderType: mapLayoutItem.fontRenderType
                glassSource: contentAreaBackgroundImage
                glassEnabled: mapLayoutItem.rightSideBarFrozenGlasEffectEnabled
                glassRadius: mapLayoutItem.frozenGlassEffectRadius_
                documentFrame: mapBackground

                onAdjustMapWidthRequested: mapLayoutItem.adjustMapWidth()
            }
            // ---- End of right side bar ----

            // ---- Calendar dock ----
            MapExtFrostedGlass {
                anchors.top: parent.top
                anchors.topMargin: calendarDock_.anchors.topMargin + mapSideBarTop.height
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: calendarDock_.width
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - width,
                                    calendarDock_.anchors.topMargin + calendarDock_.parent.anchors.topMargin
                                    + mapSideBarTop.height, width, height)
                radius: mapLayoutItem.frozenGlassEffectRadius_
                blurVisible: mapLayoutItem.calendarDockShown_ && mapLayoutItem.calendarSideBarFrozenGlasEffectEnabled
            }

            Item {
                id: calendarDock_

                // The user's width, dragged or stored; it is shown narrower
                // where the task list needs the room.
                property int userWidth: 240 * mapLayoutItem.pixelScaleFactor

                objectName: "calendarDock_"
                width: mapLayoutItem.sidePanels_.calendar > 0 ? mapLayoutItem.sidePanels_.calendar : userWidth
                anchors.top: parent.top
                anchors.topMargin: (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                   + (mapExtScopeBarFrame_.visible && Platform.isTouch(platformName_)
                                      ? mapExtScopeBarFrame_.height : 0)
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width : 0
                anchors.bottom: parent.bottom
                visible: mapLayoutItem.calendarDockShown_
                opacity: mapLayoutItem.calendarDockShown_ ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 300 }
                }

                onUserWidthChanged: {
                    var limited = clampedDockWidth_(userWidth)
                    if (limited !== userWidth)
                        userWidth = limited
                }

                CalendarGridView {
                    id: calendar_content_

                    objectName: "calendar_content_"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    operationMode: "ZANDERWICK"
                    desktopStyle: mapLayoutItem.desktopStyle
                    uiStyle: Platform.isTouch(platformName_) ? 1 : menu_content_.uiStyle
                    uiSize: 0
                    showTopBar: Platform.isTouch(platformName_)
                    showCompact: mapExtTopBar.showCompact
                    topBarHeight: mapExtTopBar.height
                    topBarBackgroundColor: mapExtTopBar.backgroundColor
                    topBarLabelColor: mapExtTopBar.labelColor
                    markerIsWhite: Platform.isTouch(platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
                    backgroundColor: Platform.isWindowedDesktop(platformName_)
                                     ? tabButtonBarSelectedBackgroundColor
                                     : Platform.isTouch(platformName_) ? topBarBackgroundColor
                                     : menu_content_.uiStyle === 0 ? "#ffffff"
                                     : menu_content_.uiStyle === 1 ? "#303d4b"
                                     : menu_content_.uiStyle === 2 ? "#e6e8f2"
                                     : menu_content_.uiStyle === 3 ? "#f3f3f3" : "#30000000"
                    headerAdjustedHeightBy: (Platform.isDesktop(platformName_) ? 36
                                             : Platform.isAndroid(platformName_) ? 48
                                             : Platform.isIos(platformName_) ? 44 : 24) * mapLayoutItem.pixelScaleFactor
                    headerBackgroundColor: "transparent"
                    headerShowBottomDivider: !Platform.isDesktop(platformName_)
                    headerTextTopMargin: 0
                    footerBackgroundColor: Platform.isTouch(platformName_) ? mapExtActionBar.backgroundColor
                                                                     : tabButtonBarSelectedBackgroundColor
                    footerAdjustHeightBy: 0

                    onShowBackstage: {
                        log_.trace("MapExtContainer calendar_content_ onShowBackstage")
                        if (Platform.isMac(platformName_))
                            QtHandler.showCalendarPreferences()
                        else
                            showRibbonBackstageSettings("INTEGRATION")
                    }
                }

                Rectangle {
                    id: calendarDock_Resizer_

                    property bool inResize: false

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.topMargin: Platform.isDesktop(platformName_) ? 0 : mapExtTopBar.height
                    anchors.bottom: parent.bottom
                    width: 1 * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.outerDivisionLineColor

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: Platform.isDesktop(platformName_)
                        onEntered: cursorShape = Qt.SizeHorCursor
                        onExited: {
                            if (!calendarDock_Resizer_.inResize)
                                cursorShape = Qt.ArrowCursor
                        }
                        onPressed: {
                            log_.trace("MapExtContainer calendarDock_Resizer_ onPressed")
                            calendarDock_Resizer_.inResize = true
                        }
                        // The dock is anchored on its right: a pointer left of
                        // the handle widens it.
                        onPositionChanged: {
                            var newWidth = calendarDock_.width
                            if (calendarDock_Resizer_.inResize && mouse.x !== 0)
                                newWidth = calendarDock_.width - mouse.x
                            if (newWidth > 200 * mapLayoutItem.pixelScaleFactor)
                                calendarDock_.userWidth = newWidth
                        }
                        // The width as shown is the one kept.
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            calendarDock_Resizer_.inResize = false
                            calendarDock_.userWidth = calendarDock_.width
                            QtHandler.saveCalendarDockWidth(calendarDock_.width / mapLayoutItem.pixelScaleFactor)
                        }
                    }
                }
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

            MapExtSettingsOverlay {
                id: mapExtPSInspector

                objectName: "mapExtPSInspector"
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Project Settings")
                platformName: mapLayoutItem.platformName_
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                hidpi: mapLayoutItem.hidpi
                showNavigationBar: mapLayoutItem.showNavigationBarForInspectors
                titleFont: mapLayoutItem.frameLabelFont
                titleColor: mapLayoutItem.navBarLabelColor
                fontRenderType: mapLayoutItem.fontRenderType
                divisionLineColor: mapLayoutItem.divisionLineColor
                inspector: Component {
                    MapExtProjectSettingsInspector {
                        id: mapExtPSInspectorDetails

                        objectName: "mapExtPSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForProjectSettingsInspector()
                    else
                        QtHandler.projectSettingsInpectorDidHide()
                }
            }

            MapExtSettingsOverlay {
                id: mapExtCSInspector

                objectName: "mapExtCSInspector"
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Context Settings")
                platformName: mapLayoutItem.platformName_
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                hidpi: mapLayoutItem.hidpi
                showNavigationBar: mapLayoutItem.showNavigationBarForInspectors
                titleFont: mapLayoutItem.frameLabelFont
                titleColor: mapLayoutItem.navBarLabelColor
                fontRenderType: mapLayoutItem.fontRenderType
                divisionLineColor: mapLayoutItem.divisionLineColor
                inspector: Component {
                    MapExtContextSettingsInspector {
                        id: mapExtCSInspectorDetails

                        objectName: "mapExtCSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForContextSettingsInspector()
                    else
                        QtHandler.contextSettingsInpectorDidHide()
                }
            }

            MapExtSettingsOverlay {
                id: mapExtDashboardInspector

                objectName: "mapExtDashboardInspector"
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockRoom_
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom
                title: qsTr("Dashboard Settings")
                platformName: mapLayoutItem.platformName_
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                hidpi: mapLayoutItem.hidpi
                showNavigationBar: mapLayoutItem.showNavigationBarForInspectors
                titleFont: mapLayoutItem.frameLabelFont
                titleColor: mapLayoutItem.navBarLabelColor
                fontRenderType: mapLayoutItem.fontRenderType
                divisionLineColor: mapLayoutItem.divisionLineColor
                inspector: Component {
                    MapExtDashboardSettingsInspector {
                        id: mapExtDashboardInspectorDetails

                        objectName: "mapExtDashboardInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: Platform.isMac(mapLayoutItem.platformName_) && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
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

            Rectangle {
                id: projectDock_

                property color textInNavBarColor: "white"
                property bool whiteIconColorInNavBar: mapLayoutItem.leftNavIsOverlay || mapLayoutItem.leftNavIsSlideIn
                property bool navHeaderLayout_: mapLayoutItem.leftNavIsOverlay || mapLayoutItem.leftNavIsSlideIn

                function dockedColor_() {
                    var style = menu_content_.uiStyle
                    if (Platform.isMac(platformName_) && (style === 0 || style === 1))
                        return "transparent"
                    return style === 0 ? "#30ffffff" : style === 1 ? "#303d4b"
                         : style === 2 ? "#e6e8f2" : style === 3 ? "#f6f6fa" : "#30000000"
                }

                // The user's width, dragged or stored; docked, it is shown
                // narrower where the task list needs the room.
                property int userWidth: 240 * mapLayoutItem.pixelScaleFactor

                objectName: "projectDock_"
                width: mapLayoutItem.projectDockTakesRoom_ && mapLayoutItem.sidePanels_.library > 0
                       ? mapLayoutItem.sidePanels_.library : userWidth
                anchors.top: parent.top
                anchors.topMargin: navHeaderLayout_ ? 0
                                   : (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: mapLayoutItem.projectDockShown_
                opacity: mapLayoutItem.projectDockShown_ ? 1 : 0
                color: navHeaderLayout_ ? (menu_content_.uiStyle === 0 ? "#f0f0f0"
                                           : menu_content_.uiStyle === 1 ? "#161616"
                                           : menu_content_.uiStyle === 2 ? "#e6e8f2"
                                           : menu_content_.uiStyle === 3 ? "#f6f6fa" : dockedColor_())
                                        : dockedColor_()

                Behavior on opacity {
                    NumberAnimation { duration: 300 }
                }

                onWidthChanged: log_.trace("MapExtContainer projectDock_ onWidthChanged", width)
                onUserWidthChanged: {
                    var limited = clampedDockWidth_(userWidth)
                    if (limited !== userWidth)
                        userWidth = limited
                }

                MapExtLibraryHeader {
                    id: menu_content_overlay_header_

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: mapExtRibbonBar.implicitHeightTabBar + mapLayoutItem.statusBarTopInset
                    visible: projectDock_.navHeaderLayout_
                    color: Platform.isTouch(mapLayoutItem.platformName_) ? mapLayoutItem.floatingActionButtonPressedColor
                                                                         : mapLayoutItem.floatingActionButtonColor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    hidpi: mapLayoutItem.hidpi
                    fontRenderType: mapLayoutItem.fontRenderType
                    statusBarTopInset: mapLayoutItem.statusBarTopInset
                    textColor: projectDock_.textInNavBarColor
                    whiteIcons: projectDock_.whiteIconColorInNavBar
                    titleFont: mapLayoutItem.leftNavOverlayHeaderFont
                    stripeColor: Platform.isTouch(mapLayoutItem.platformName_) ? projectDock_.textInNavBarColor
                                                                               : mapLayoutItem.floatingActionButtonLightColor
                    stripesVisible: !projectDock_.navHeaderLayout_
                                    || (menu_content_.uiStyle !== 2 && menu_content_.uiStyle !== 3)
                    editButtonVisible: menu_content_.inImplicitEditMode ? false : menu_content_.selectedTab !== 0
                    editing: menu_content_.inReorderMode
                    buttonFont: menu_content_.footerFont
                    dividerColor: menu_content_.divisionLineColor
                    dividerVisible: mapLayoutItem.leftNavIsOverlay

                    onEditClicked: menu_content_.toggleEditMode()
                    onCloseRequested: QtHandler.setProjectDockVisible(false)
                }

                MenuGridView {
                    id: menu_content_

                    property int slideInAdjustX: visible && mapLayoutItem.leftNavIsSlideIn ? width : 0

                    objectName: "menu_content_"
                    anchors.fill: parent
                    anchors.topMargin: projectDock_.navHeaderLayout_ ? menu_content_overlay_header_.height : 0
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    uiStyle: -1
                    uiSize: 0
                    itemInboxCount: mapLayoutItem.itemInboxCount
                    headerAdjustedHeightBy: (Platform.isDesktop(platformName_) ? 36
                                             : Platform.isAndroid(platformName_) ? 48
                                             : Platform.isIos(platformName_) ? 44 : 24) * mapLayoutItem.pixelScaleFactor
                    headerBackgroundColor: Platform.isWindowedDesktop(platformName_) ? "orange" : "transparent"
                    headerShowBottomDivider: !Platform.isDesktop(platformName_)
                    headerTextTopMargin: 0
                    footerAdjustHeightBy: 0

                    onShowSortProjectsPicker: {
                        sortProjectsPicker.setSelectedForIndex(QtHandler.sortProjectsPickerSelection())
                        sortProjectsPicker.visible = true
                    }
                    onShowSortContextsPicker: {
                        sortContextsPicker.setSelectedForIndex(QtHandler.sortContextsPickerSelection())
                        sortContextsPicker.visible = true
                    }
                    onShowFocusActionPicker: {
                        focusActionPicker.model = QtHandler.focusActionPickerList()
                        focusActionPicker.lineCount = focusActionPicker.model.length
                        focusActionPicker.visible = true
                    }
                    onShowProjectsActionPicker: {
                        projectsActionPicker.model = QtHandler.projectsActionPickerList()
                        projectsActionPicker.lineCount = projectsActionPicker.model.length
                        projectsActionPicker.visible = true
                    }
                    onShowContextsActionPicker: {
                        contextsActionPicker.model = QtHandler.contextsActionPickerList()
                        contextsActionPicker.lineCount = contextsActionPicker.model.length
                        contextsActionPicker.visible = true
                    }
                    onShowBackstage: {
                        log_.trace("MapExtContainer menu_content_ onShowBackstage")
                        if (Platform.isMac(platformName_))
                            QtHandler.showPreferences(2)
                        else
                            showRibbonBackstage()
                    }
                }

                Rectangle {
                    id: projectDock_Resizer_

                    property bool inResize: false

                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1 * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.outerDivisionLineColor
                    visible: !mapLayoutItem.leftNavIsOverlay

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: cursorShape = Qt.SizeHorCursor
                        onExited: {
                            if (!projectDock_Resizer_.inResize)
                                cursorShape = Qt.ArrowCursor
                        }
                        onPressed: {
                            log_.trace("MapExtContainer projectDock_Resizer_ onPressed")
                            projectDock_Resizer_.inResize = true
                        }
                        // The pointer's distance from the dock's left edge; the
                        // controller hears the width before the window's limit.
                        onPositionChanged: {
                            var newWidth = projectDock_.width
                            if (projectDock_Resizer_.inResize && mouse.x !== 0)
                                newWidth = projectDock_Resizer_.x + mouse.x
                            if (newWidth > 200 * mapLayoutItem.pixelScaleFactor && newWidth !== projectDock_.width) {
                                projectDock_.userWidth = newWidth
                                QtHandler.updateLayoutForProjectDockWidth(newWidth)
                            }
                        }
                        // The width as shown is the one kept.
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            projectDock_Resizer_.inResize = false
                            projectDock_.userWidth = projectDock_.width
                            QtHandler.saveProjectDockWidth(projectDock_.width / mapLayoutItem.pixelScaleFactor)
                        }
                    }
                }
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

        Loader {
            id: helpOverlayLoader_

            property string helpText: ""

            objectName: "helpOverlayLoader_"
            anchors.fill: parent
            asynchronous: false
        }

        Component {
            id: helpOverlayComponent_

            MapExtHelpOverlay {
                id: helpOverlay_

                objectName: "helpOverlay_"
                anchors.fill: parent
                helpText: helpOverlayLoader_.helpText
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                fontRenderType: mapLayoutItem.fontRenderType

                onCloseRequested: mapLayoutItem.unloadHelpOverlay()
            }
        }

        MapExtBackstageLoader {
            id: mapExtRibbonBackstageLoader_

            objectName: "mapExtRibbonBackstageLoader_"
            anchors.fill: parent
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            statusBarTopInset: mapLayoutItem.statusBarTopInset
        }
        // ---- End of first-run, help and backstage overlays ----

        // ---- Picker overlay and list pickers ----
        Rectangle {
            id: pickerBackgroundOverlay

            objectName: "pickerBackgroundOverlay"
            anchors.fill: parent
            anchors.leftMargin: -3
            anchors.rightMargin: -3
            color: mapLayoutItem.popoverShadeOverlayColor
            visible: ribbonFullMenuPicker.visible || ribbonTaskStylePicker.visible || ribbonSortPicker.visible
                     || ribbonTaskFilterPicker.visible || ribbonAutomatePicker.visible || ribbonImportPicker.visible
                     || scopeBarPicker.visible || sortProjectsPicker.visible || sortContextsPicker.visible
                     || focusActionPicker.visible || projectsActionPicker.visible || contextsActionPicker.visible
                     || authorizePicker.visible || cloudLoginPicker.visible || cloudSharePicker.visible
                     || cloudActivityPicker.visible
                     || (uiStylePickerLoader_.status === Loader.Ready && uiStylePicker.visible)

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                propagateComposedEvents: false
                onWheel: wheel.accepted = true
                onPressed: {
                    log_.trace("MapExtContainer pickerBackgroundOverlay pressed")
                    mapLayoutItem.hideAllPicker()
                }
            }
        }

        PickerForStringList {
            id: ribbonFullMenuPicker

            objectName: "ribbonFullMenuPicker"
            title: qsTr("Menu")
            lineCount: model === undefined ? 0 : model.length
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonFullMenuInset + mapExtRibbonBar.ribbonFullMenuWidth / 2

            onListSelectionChanged: {
                visible = false
                mapExtRibbonBar.selectedTab = index + 1
                resetSelection()
            }
        }

        PickerForStringList {
            id: ribbonTaskStylePicker

            objectName: "ribbonTaskStylePicker"
            title: qsTr("Task Style")
            lineCount: 2
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonTaskStyleInset + mapExtRibbonBar.ribbonTaskStyleWidth / 2

            onListSelectionChanged: {
                visible = false
                QtHandler.taskStylePickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: ribbonSortPicker

            objectName: "ribbonSortPicker"
            title: qsTr("Auto Sort")
            lineCount: 6
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonSortInset + mapExtRibbonBar.ribbonSortWidth / 2
            model: mapLayoutItem.controllerList_("sortTasksPickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.sortTasksPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: ribbonTaskFilterPicker

            objectName: "ribbonTaskFilterPicker"
            title: qsTr("Filter")
            lineCount: 5
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonTaskFilterInset + mapExtRibbonBar.ribbonTaskFilterWidth / 2
            model: mapLayoutItem.controllerList_("taskFilterPickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.taskFilterPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: ribbonAutomatePicker

            objectName: "ribbonAutomatePicker"
            title: qsTr("Automate")
            lineCount: model ? model.length : 0
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonAutomateInset + mapExtRibbonBar.ribbonAutomateWidth / 2
            model: mapLayoutItem.controllerList_("automatePickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.automatePickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: ribbonImportPicker

            objectName: "ribbonImportPicker"
            title: qsTr("Import")
            lineCount: model ? model.length : 0
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapExtRibbonBar.y + mapExtRibbonBar.height
            pointToY: y
            pointToX: menu_content_.slideInAdjustX + mapExtRibbonBar.ribbonImportInset + mapExtRibbonBar.ribbonImportWidth / 2
            model: mapLayoutItem.controllerList_("importPickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.importPickerSelectionChanged(index, label)
                resetSelection()
            }
        }

        PickerForStringList {
            id: scopeBarPicker

            objectName: "scopeBarPicker"
            height: 186 * mapLayoutItem.pixelScaleFactor
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: mapBackground.y + mapExtScopeBar.height
            pointToY: y
            pointToX: mapBackground.x + mapExtScopeBar.scopeButtonInset + mapExtScopeBar.scopeButtonWidth / 2

            onListSelectionChanged: {
                visible = false
                QtHandler.scopePickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: sortProjectsPicker

            objectName: "sortProjectsPicker"
            title: qsTr("Sort Projects")
            lineCount: model ? model.length : 0
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
            pointToY: y
            pointToX: menu_content_.footerInset + menu_content_.footerWidth / 2
            direction: 1
            model: mapLayoutItem.controllerList_("sortProjectsPickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.sortProjectsPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: sortContextsPicker

            objectName: "sortContextsPicker"
            title: qsTr("Sort Contexts")
            lineCount: model ? model.length : 0
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
            pointToY: y
            pointToX: menu_content_.footerInset + menu_content_.footerWidth / 2
            direction: 1
            model: mapLayoutItem.controllerList_("sortContextsPickerList")

            onListSelectionChanged: {
                visible = false
                QtHandler.sortContextsPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: focusActionPicker

            objectName: "focusActionPicker"
            title: qsTr("Focus Actions")
            lineCount: model === undefined ? 0 : model.length
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
            pointToY: y
            pointToX: menu_content_.footerInset + menu_content_.wheelButtonInset + menu_content_.wheelButtonWidth / 2
            direction: 1

            onListSelectionChanged: {
                visible = false
                QtHandler.focusActionPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: projectsActionPicker

            objectName: "projectsActionPicker"
            title: qsTr("Project Actions")
            lineCount: model === undefined ? 0 : model.length
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
            pointToY: y
            pointToX: menu_content_.footerInset + menu_content_.wheelButtonInset + menu_content_.wheelButtonWidth / 2
            direction: 1

            onListSelectionChanged: {
                visible = false
                QtHandler.projectsActionPickerSelectionChanged(index)
                resetSelection()
            }
        }

        PickerForStringList {
            id: contextsActionPicker

            objectName: "contextsActionPicker"
            title: qsTr("Context Actions")
            lineCount: model === undefined ? 0 : model.length
            width: 280 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            visible: false
            y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
            pointToY: y
            pointToX: menu_content_.footerInset + menu_content_.wheelButtonInset + menu_content_.wheelButtonWidth / 2
            direction: 1

            onListSelectionChanged: {
                visible = false
                QtHandler.contextsActionPickerSelectionChanged(index)
                resetSelection()
            }
        }
        // ---- End of picker overlay and list pickers ----

        // ---- Style, authorisation and cloud pickers ----
        Loader {
            id: uiStylePickerLoader_

            objectName: "uiStylePickerLoader_"
            asynchronous: false
            width: mapLayoutItem.popOverWidth_(320, 330, 340, 320) * mapLayoutItem.pixelScaleFactor
            height: 464 * mapLayoutItem.pixelScaleFactor
            y: Platform.isAndroid(mapLayoutItem.platformName_) ? 0 : mapExtActionBar.y - height

            onStatusChanged: {
                if (status === Loader.Loading)
                    log_.trace("MapExtContainer uiStylePickerLoader_ loading")
                else if (status === Loader.Ready)
                    log_.trace("MapExtContainer uiStylePickerLoader_ ready")
            }
            onLoaded: log_.trace("MapExtContainer uiStylePickerLoader_ loaded")
        }

        Component {
            id: uiStylePickerComponent_

            PickerUIStyle {
                objectName: "uiStylePicker"
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                fontRenderType: mapLayoutItem.fontRenderType
                positioningTarget: mapLayoutItem
                direction: 1
                pointToY: mapExtActionBar.y - height
                pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.uiStyleButtonInset
                          + mapExtActionBar.uiStyleButtonWidth / 2
                visible: false

                onVisibleChanged: {
                    if (visible)
                        centerOnSelection()
                }
                onAutohidePicker: {
                    if (Platform.isTouch(mapLayoutItem.platformName_))
                        visible = false
                }
            }
        }

        PickerAuthorize {
            id: authorizePicker

            objectName: "authorizePicker"
            width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
            height: 264 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            direction: 1
            pointToY: mapExtActionBar.y - height
            y: mapExtActionBar.y - height
            pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.authorizeButtonInset
                      + mapExtActionBar.authorizeButtonWidth / 2
            visible: false

            // The scene never learns the level from the reply: it reads it back.
            onAuthorizeButtonPressed: {
                message = QtHandler.authorizeButtonPressed(password)
                resetInput()
                authenticationLevel = QtHandler.libraryAuthenticationLevel()
            }
            onDeauthorizeButtonPressed: {
                QtHandler.deauthorizeButtonPressed()
                message = ""
                resetInput()
                authenticationLevel = QtHandler.libraryAuthenticationLevel()
            }
            onSupportButtonPressed: mapLayoutItem.openSupportPage_()
        }

        PickerCloudLogin {
            id: cloudLoginPicker

            objectName: "cloudLoginPicker"
            width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
            height: 464 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            direction: 1
            pointToY: mapExtActionBar.y - height
            y: mapExtActionBar.y - height
            pointToX: mapExtActionBar.x + mapExtActionBar.cloudLoginButtonInset + mapExtActionBar.cloudLoginButtonWidth / 2
            visible: false

            onSignupButtonPressed: QtCloudLoginHandler.signupButtonPressed(email, password)
            onLoginButtonPressed: QtCloudLoginHandler.loginButtonPressed(email, password)
            onLogoutButtonPressed: {
                visible = false
                QtCloudLoginHandler.logoutButtonPressed()
            }
            onOptionsButtonPressed: {
                visible = false
                if (Platform.isMac(mapLayoutItem.platformName_))
                    QtCloudLoginHandler.optionsButtonPressed()
                else
                    mapLayoutItem.showRibbonBackstageSettings("NETWORK")
            }
            onSupportButtonPressed: mapLayoutItem.openSupportPage_()
            onRetrieveTaskByMailAddressButtonPressed: QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed(email, token)
        }

        PickerCloudShare {
            id: cloudSharePicker

            objectName: "cloudSharePicker"
            width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
            height: 464 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            direction: 1
            pointToY: mapExtActionBar.y - height
            y: mapExtActionBar.y - height
            pointToX: mapExtActionBar.x + mapExtActionBar.cloudShareButtonInset + mapExtActionBar.cloudShareButtonWidth / 2
            visible: false

            onInviteButtonPressed: QtCloudShareHandler.inviteButtonPressed(name, email, memberType)
        }

        // The handlers' messages reach the cloud pop-overs by assignment: the
        // pop-overs clear their own copy when its time is up.
        Item {
            id: cloudHandlerMessages_

            Connections {
                target: typeof QtCloudLoginHandler === "undefined" ? null : QtCloudLoginHandler
                ignoreUnknownSignals: true
                function onBaseLoginMessageChanged() {
                    cloudLoginPicker.baseLoginMessage = QtCloudLoginHandler.baseLoginMessage
                }
            }
            Connections {
                target: typeof QtCloudShareHandler === "undefined" ? null : QtCloudShareHandler
                ignoreUnknownSignals: true
                function onBaseLoginMessageChanged() {
                    cloudSharePicker.baseLoginMessage = QtCloudShareHandler.baseLoginMessage
                }
            }
            Connections {
                target: typeof QtCloudActivityHandler === "undefined" ? null : QtCloudActivityHandler
                ignoreUnknownSignals: true
                function onBaseLoginMessageChanged() {
                    cloudActivityPicker.baseLoginMessage = QtCloudActivityHandler.baseLoginMessage
                }
            }
        }

        PickerCloudActivity {
            id: cloudActivityPicker

            objectName: "cloudActivityPicker"
            width: mapLayoutItem.popOverWidth_(320, 330, 320, 320) * mapLayoutItem.pixelScaleFactor
            height: 464 * mapLayoutItem.pixelScaleFactor
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType
            positioningTarget: mapLayoutItem
            direction: 1
            pointToY: mapExtActionBar.y - height
            y: mapExtActionBar.y - height
            pointToX: mapExtActionBar.x + mapExtActionBar.cloudActivityButtonInset
                      + mapExtActionBar.cloudActivityButtonWidth / 2
            visible: false
        }

        Rectangle {
            id: statusBarTopInsetOverlay_

            property bool darkColorMode: mapExtTopBar.darkColorMode

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: mapLayoutItem.statusBarTopInset
            color: darkColorMode ? "#3a000000" : "transparent"
        }
        // ---- End of style, authorisation and cloud pickers ----
    }
}
