import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import "DeckViews"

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
    property int frameLabelFontSize: platformName_ === "ios" ? layoutFontBaseSize + 3 * pixelScaleFactor
                                   : platformName_ === "android" ? layoutFontBaseSize + 1 * pixelScaleFactor
                                   : layoutFontBaseSize
    property font frameLabelFont: lightFont_(frameLabelFontSize)
    property font infoLabelFont: thinFont_(infoLabelFontBaseSize)
    property int leftNavOverlayHeaderFontSize: 15 * pixelScaleFactor
    property font leftNavOverlayHeaderFont: lightFont_(leftNavOverlayHeaderFontSize)

    // Platform and layout flags.
    property bool runsOnTinyScreen: platformName_ === "windows" || platformName_ === "osx" ? false
                                    : (480 * pixelScaleFactor > width ? true : 480 * pixelScaleFactor > height)
    property bool showNavigationBarForInspectors: runsOnTinyScreen || platformName_ === "ios" || platformName_ === "android"
    property bool desktopStyle: isDesktopOs_(platformName_) ? true : platformName_ === "android" ? false : platformName_ !== "ios"
    property bool optimizeForTouch: isDesktopOs_(platformName_) ? false : platformName_ === "android" ? true : platformName_ === "ios"
    property bool leftNavIsOverlay: isDesktopOs_(platformName_) ? false : platformName_ === "android" ? true : platformName_ !== "ios"
    property bool leftNavIsSlideIn: platformName_ === "ios"
    property bool rightNavIsStatic: platformName_ !== "ios" ? true : 700 * pixelScaleFactor < width
    property int statusBarTopInset: platformName_ === "ios" ? 20 * pixelScaleFactor : 0

    // Sizes.
    property int ribbonBarHeight: mapExtRibbonBar.implicitHeight
    property int actionBarHeight: isDesktopOs_(platformName_) ? 36 * pixelScaleFactor
                                  : platformName_ === "ios" ? 44 * pixelScaleFactor : 48 * pixelScaleFactor
    property int inspectorWidth: 412 * pixelScaleFactor < width ? 380 * pixelScaleFactor : width - 12 * pixelScaleFactor
    property int detailsInspectorWidth: platformName_ === "windows" || platformName_ === "osx" ? 300 * pixelScaleFactor
                                        : Math.min(320 * pixelScaleFactor, width - 20 * pixelScaleFactor)
    property int compactStyleThreshold: 600 * pixelScaleFactor

    // Style inputs, written by the controller from the user's style settings.
    property alias uiStyle: menu_content_.uiStyle
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property int inspectorSolidBackgroundColor_: 0
    property int filterBarSolidBackgroundColor_: 0
    property color inspectorBackgroundBaseColor_: "white"
    property int inspectorBackgroundSemiTransparentAlpha_: 192

    // Colours.
    property color windowTitleBarColor: platformName_ === "android" || platformName_ === "ios" ? "#252525"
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
    property color assistantShadeOverlayColor: isTouchOs_(platformName_) ? "#c2000000" : "#a2000000"
    property color contentShadeOverlayColor: isTouchOs_(platformName_) ? "#78000000" : "#a0000000"
    property color popoverShadeOverlayColor: isTouchOs_(platformName_) ? "#78000000"
                                             : platformName_ === "winrt" ? "transparent" : "#10000000"
    property color floatingActionButtonColor: "#5dc15d"
    property color floatingActionButtonPressedColor: "#3ea23e"
    property color floatingActionButtonLightColor: "#7ce07c"

    // Frosted-glass switches.
    property bool leftSideBarFrozenGlasEffectEnabled: filterBarSolidBackgroundColor_ === 1 ? false
                                                      : filterBarSolidBackgroundColor_ !== 2
    property bool topSideBarFrozenGlasEffectEnabled: leftSideBarFrozenGlasEffectEnabled
    property bool bottomSideBarFrozenGlasEffectEnabled: leftSideBarFrozenGlasEffectEnabled
    property bool rightSideBarFrozenGlasEffectEnabled: inspectorSolidBackgroundColor_ !== 0 ? false
                                                       : ["osx", "winrt", "windows"].indexOf(platformName_) >= 0
    property bool calendarSideBarFrozenGlasEffectEnabled: isTouchOs_(platformName_)
    property bool ribbonBarFrozenGlasEffectEnabled: isTouchOs_(platformName_)
    property int frozenGlassEffectRadius_: isTouchOs_(platformName_) ? 40 : 60

    // State written from outside.
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    property int itemInboxCount: 0
    property bool ribbonBarVisible: true
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded
    property bool projectDockVisible: qtEnableInlineSidebars && qtProjectDockVisible
    property bool calendarDockVisible: qtEnableInlineSidebars && qtCalendarDockVisible
    property alias uiStylePicker: uiStylePickerLoader_.item

    signal updateWindowTitleBarRequested()

    // Scene traces, off unless the category is switched on.
    function trace_() {
        if (log_.ready_)
            console.debug(log_, Array.prototype.join.call(arguments, " "))
    }

    function isDesktopOs_(os) {
        return os === "osx" || os === "windows" || os === "winrt"
    }

    function isTouchOs_(os) {
        return os === "android" || os === "ios"
    }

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

    function autoHideRibbonUI() {
        var defaultChoice = platformName_ === "windows" || platformName_ === "osx" ? 1 : 0
        var choice = QtPreferencesHandler.getIntFromSettings("displayRibbonUIHideOnSmallScreen", defaultChoice)
        if (choice === 0 && 600 * pixelScaleFactor > height)
            mapExtRibbonBar.showRibbonExpanded = false
    }

    function endMenuGridEdit(success) {
        if (success)
            menu_content_.endEdit()
    }

    function getXForInspector() {
        return mapFromItem(sbrInspectorLoader_, 0, 0).x
    }

    function getTopForAttachments() {
        return mapFromItem(sbrInspectorLoader_.item.attachmentLine, 0, 0).y
    }

    function getInspectorLabelLineHeight() {
        return sbrInspectorLoader_.item.labelLineHeight
    }

    function adjustMapWidth() {
        trace_("MapExtContainer adjustMapWidth", width)
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }

    function adjustMapHeight() {
        trace_("MapExtContainer adjustMapHeight", height)
        if (QtHandler)
            QtHandler.mapSizeChanged()
    }

    // ---- Task inspector functions ----
    function preloadInspector() {
        trace_("MapExtContainer preloadInspector")
        if (sbrInspectorLoader_.status !== Loader.Ready)
            sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
    }

    function loadInspector() {
        trace_("MapExtContainer loadInspector")
        if (sbrInspectorLoader_.status !== Loader.Ready)
            sbrInspectorLoader_.sourceComponent = sbrInspectorComponent_
        sbrInspectorLoader_.visible = true
    }

    function unloadInspector() {
        sbrInspectorLoader_.visible = false
        sbrInspectorLoader_.sourceComponent = undefined
    }
    // ---- End of task inspector functions ----

    // ---- Settings overlay functions ----
    // Overlays, loaders and components of the three settings kinds, by kind
    // 1 (project), 2 (context) and 3 (dashboard).
    function settingsOverlay_(kind) {
        return [null, mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector][kind]
    }

    function settingsLoader_(kind) {
        return [null, mapExtPSInspectorLoader_, mapExtCSInspectorLoader_, mapExtDashboardInspectorLoader_][kind]
    }

    function settingsComponent_(kind) {
        return [null, mapExtPSInspectorComponent, mapExtCSInspectorComponent, mapExtDashbaordInspectorComponent][kind]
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
        trace_("QML++ hideSettingsOverlays")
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
        loadSettingsInspector_(kind)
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
        loadSettingsInspector_(kind)
        settingsOverlay_(kind).visible = true
    }

    function preloadSettingsInspector_(kind) {
        var loader = settingsLoader_(kind)
        if (loader.status !== Loader.Ready)
            loader.sourceComponent = settingsComponent_(kind)
    }

    function loadSettingsInspector_(kind) {
        var loader = settingsLoader_(kind)
        if (loader.status === Loader.Ready)
            return
        loader.sourceComponent = settingsComponent_(kind)
        loader.visible = true
    }

    function unloadSettingsInspector_(kind) {
        var loader = settingsLoader_(kind)
        loader.visible = false
        loader.sourceComponent = undefined
    }

    function setProjectSettingsOverlayEnabled(enabled) {
        trace_("QML++ setProjectSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(1, "projectActionEnabled", enabled)
    }

    function setContextSettingsOverlayEnabled(enabled) {
        trace_("QML++ setContextSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(2, "contextActionEnabled", enabled)
    }

    function setDashboardSettingsOverlayEnabled(enabled) {
        trace_("QML++ setDashboardSettingsOverlayEnabled " + enabled)
        setSettingsOverlayEnabled_(3, "dashboardActionEnabled", enabled)
    }

    function toggleProjectSettingsOverlay() {
        trace_("QML++ toggleProjectSettingsOverlay")
        toggleSettingsOverlay_(1)
    }

    function toggleContextSettingsOverlay() {
        trace_("QML++ toggleContextSettingsOverlay")
        toggleSettingsOverlay_(2)
    }

    function toggleDashboardSettingsOverlay() {
        trace_("QML++ toggleDashboardSettingsOverlay")
        toggleSettingsOverlay_(3)
    }

    function showProjectSettingsOverlay() {
        trace_("QML++ showProjectSettingsOverlay")
        showSettingsOverlay_(1)
    }

    function showContextSettingsOverlay() {
        trace_("QML++ showContextSettingsOverlay")
        showSettingsOverlay_(2)
    }

    function showDashboardSettingsOverlay() {
        trace_("QML++ showDashboardSettingsOverlay")
        showSettingsOverlay_(3)
    }

    function preloadProjectInspector() { preloadSettingsInspector_(1) }
    function preloadContextInspector() { preloadSettingsInspector_(2) }
    function preloadDashboardInspector() { preloadSettingsInspector_(3) }
    function loadProjectInspector() { loadSettingsInspector_(1) }
    function loadContextInspector() { loadSettingsInspector_(2) }
    function loadDashboardInspector() { loadSettingsInspector_(3) }
    function unloadProjectInspector() { unloadSettingsInspector_(1) }
    function unloadContextInspector() { unloadSettingsInspector_(2) }
    function unloadDashboardInspector() { unloadSettingsInspector_(3) }
    // ---- End of settings overlay functions ----

    // ---- First-run, help and backstage functions ----
    function showFirstRunOverlay() {
        trace_("MapExtContainer showFirstRunOverlay")
        firstRunOverlayLoader_.source = "MapExtFirstRunOverlay.qml"
        var threshold = firstRunOverlayLoader_.wideLayoutThreshold
        firstRunOverlayLoader_.item.wideLayoutMode = width > threshold && height > threshold
        firstRunOverlayLoader_.visible = true
    }

    function hideFirstRunOverlay() {
        trace_("MapExtContainer hideFirstRunOverlay")
        firstRunOverlayLoader_.visible = false
        firstRunOverlayLoader_.source = ""
    }

    function loadHelpOverlay() {
        trace_("MapExtContainer loadHelpOverlay")
        helpOverlayLoader_.helpText = QtHandler ? QtHandler.shortCutHelpText() : ""
        helpOverlayLoader_.sourceComponent = helpOverlayComponent_
        helpOverlayLoader_.visible = true
    }

    function unloadHelpOverlay() {
        trace_("MapExtContainer unloadHelpOverlay")
        helpOverlayLoader_.visible = false
        helpOverlayLoader_.sourceComponent = undefined
    }

    // Does nothing once a load has started, so the background preload never
    // hides a backstage the user asked for.
    function preloadRibbonBackstage() {
        trace_("MapExtContainer preloadRibbonBackstage")
        if (mapExtRibbonBackstageLoader_.status !== Loader.Null)
            return
        mapExtRibbonBackstageLoader_.visibleOnLoaded = false
        mapExtRibbonBackstageLoader_.source = "RibbonBackstage.qml"
    }

    function loadRibbonBackstage() {
        trace_("MapExtContainer loadRibbonBackstage")
        mapExtRibbonBackstageLoader_.visibleOnLoaded = true
        mapExtRibbonBackstageLoader_.source = "RibbonBackstage.qml"
    }

    function showRibbonBackstage() {
        if (mapExtRibbonBackstageLoader_.status !== Loader.Ready)
            loadRibbonBackstage()
        mapExtRibbonBackstageLoader_.visible = true
    }

    // A section asked for before the backstage exists is applied when it loads.
    function showRibbonBackstageSettings(settingsSection) {
        showRibbonBackstage()
        if (mapExtRibbonBackstageLoader_.status === Loader.Ready)
            preselectBackstageSettings_(settingsSection)
        else
            mapExtRibbonBackstageLoader_.pendingSettingsSection = settingsSection
    }

    function preselectBackstageSettings_(settingsSection) {
        mapExtRibbonBackstageLoader_.item.preselectSection("SETTINGS")
        mapExtRibbonBackstageLoader_.item.preselectSettingsSection(settingsSection)
    }

    function hideRibbonBackstage() {
        mapExtRibbonBackstageLoader_.visible = false
    }
    // ---- End of first-run, help and backstage functions ----

    // ---- Picker functions ----
    function hideAllPicker() {
        trace_("MapExtContainer hideAllPicker")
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
        if (sbrInspectorLoader_.item)
            sbrInspectorLoader_.item.hideAllPicker()
        hideRibbonBackstage()
    }

    function loadUIStylePicker() {
        trace_("MapExtContainer loadUIStylePicker")
        uiStylePickerLoader_.sourceComponent = uiStylePickerComponent_
        uiStylePickerLoader_.visible = true
    }

    // Bindings, so that later changes of the share handler reach the open pop-over.
    function showShareOnCloudPicker() {
        trace_("MapExtContainer showShareOnCloudPicker")
        cloudSharePicker.baseEmail = Qt.binding(function() { return QtCloudShareHandler.baseEmail })
        cloudSharePicker.baseLoginMessage = Qt.binding(function() { return QtCloudShareHandler.baseLoginMessage })
        cloudSharePicker.memberModel = Qt.binding(function() { return QtCloudShareHandler.memberModel })
        cloudSharePicker.visible = true
    }

    // A list the controller offers, read once; 0 without the controller.
    function controllerList_(method) {
        return typeof QtHandler === "undefined" || !QtHandler ? 0 : QtHandler[method]()
    }

    // A pop-over width by platform name, before the scale factor.
    function popOverWidth_(osx, windows, winrt, other) {
        return platformName_ === "osx" ? osx : platformName_ === "windows" ? windows
             : platformName_ === "winrt" ? winrt : other
    }

    // The maker's support page in the system's browser; the site is a setting.
    function openSupportPage_() {
        var site = QtPreferencesHandler.getStringFromSettings("supportSiteAddress", "https://support.example.com")
        Qt.openUrlExternally(site + "/support.php")
    }
    // ---- End of picker functions ----

    // ---- Bar and dock functions ----
    // The left margin of the bars that sit right of the library dock.
    function leftMarginBesideProjectDock_() {
        if (leftNavIsSlideIn && projectDockVisible)
            return projectDock_.width
        if (leftNavIsOverlay)
            return 0
        return projectDockVisible ? projectDock_.width : 0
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
    onWindowTitleBarColorChanged: {
        trace_("MapExtContainer onWindowTitleBarColorChanged to " + uiStyle)
        updateWindowTitleBarRequested()
    }
    onProjectDockVisibleChanged: trace_("onProjectDockVisibleChanged to " + projectDockVisible)
    onInspectorBackgroundBaseColor_Changed: trace_("MapExtContainer onInspectorBackgroundBaseColor_Changed")
    Component.onCompleted: {
        trace_("MapExtContainer onCompleted")
        adjustMapWidth()
    }

    LoggingCategory {
        id: log_

        property bool ready_: false

        name: "quorvane.container"
        defaultLogLevel: LoggingCategory.Warning
        Component.onCompleted: ready_ = true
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
                anchors.right: isDesktopOs_(platformName_) ? (calendarDock_.visible ? calendarDock_.left : parent.right)
                               : isTouchOs_(platformName_) ? parent.right : undefined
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

            ShaderEffectSource {
                id: mapExtRibbonBarTopEffectSource_

                property int topInset: 0

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtRibbonBar.height
                        + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                        + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                visible: false
                live: true
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, topInset, mapExtRibbonBarTopEffectSource_.width, mapExtRibbonBarTopEffectSource_.height)
            }

            FastBlur {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtRibbonBarTopEffectSource_.height
                source: mapExtRibbonBarTopEffectSource_
                radius: mapLayoutItem.frozenGlassEffectRadius_
                visible: mapLayoutItem.ribbonBarFrozenGlasEffectEnabled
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
                markerIsWhiteOnBackground: isTouchOs_(platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
                projectTitle: mapExtTopBar.projectTitle
                enableSearchButton: !mapExtScopeBarFrame_.showPermanently || mapExtScopeBarFrame_.showTemporary

                onToggleSearch: {
                    trace_("MapExtContainer mapExtRibbonBar onToggleSearch")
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
                    trace_("MapExtContainer.qml onShowBackstage")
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
                    authorizePicker.pointToX = menu_content_.slideInAdjustX + ribbonAuthorizeInset + ribbonAuthorizeWidth / 2
                    authorizePicker.pointToY = y + height
                    authorizePicker.direction = 0
                    authorizePicker.y = y + height
                    authorizePicker.message = ""
                    authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
                    authorizePicker.visible = true
                }
                onShowHelp: mapLayoutItem.loadHelpOverlay()
            }
            // ---- End of ribbon ----

            Rectangle {
                id: gv_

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
                                    : (mapLayoutItem.projectDockVisible ? projectDock_.width : 0)
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : (mapLayoutItem.calendarDockVisible ? calendarDock_.width : 0)
                anchors.bottomMargin: mapLayoutItem.actionBarHeight

                MouseArea {
                    id: mapBackgroundMouseArea

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    enabled: true
                    onPressed: {
                        trace_("MapExtContainer mapBackgroundMouseArea onPressed")
                        // The press handling works in document coordinates.
                        var point = mapToItem(mapContainer, mouse.x, mouse.y)
                        mapContainer.handlePress_(mouse.button, point.x, point.y)
                        mouse.accepted = true
                    }
                }

                ScrollView {
                    id: mapScrollView

                    property int topInset: y + mapBackground.y
                    property int viewportWidth: viewport.width
                    property int viewportHeight: viewport.height
                    property int verticalScrollbarOffset: mapScrollView.__scroller.verticalScrollbarOffset
                    property bool verticalScrollbarVisible: mapScrollView.__verticalScrollBar.visible
                    property int __currentFlickableType: 0
                    property bool __readjustingSize: false

                    signal scrollViewMoved()

                    function mapX() {
                        trace_("mapScrollView mapX")
                        return flickableItem.contentX
                    }

                    function mapY() {
                        trace_("mapScrollView mapY")
                        return flickableItem.contentY
                    }

                    function mapWidth() {
                        trace_("mapScrollView mapWidth")
                        return flickableItem.contentWidth
                    }

                    function mapHeight() {
                        trace_("mapScrollView mapHeight")
                        return flickableItem.contentHeight
                    }

                    function mapSetX(offsetX) {
                        trace_("mapScrollView mapSetX", offsetX)
                        flickableItem.contentX = offsetX
                    }

                    function mapSetY(offsetY) {
                        trace_("mapScrollView mapSetY", offsetY)
                        flickableItem.contentY = offsetY
                    }

                    function mapRefresh() {
                        trace_("mapScrollView mapRefresh")
                        mapDocument.update()
                    }

                    function setupFlickableForList() {
                        trace_("mapScrollView setupFlickableForList")
                        if (isDesktopOs_(platformName_))
                            flickableItem.boundsBehavior = Flickable.StopAtBounds
                        else if (isTouchOs_(platformName_))
                            flickableItem.boundsBehavior = Flickable.DragAndOvershootBounds
                        flickableItem.flickableDirection = Flickable.VerticalFlick
                        horizontalScrollBarPolicy = Qt.ScrollBarAlwaysOff
                        flickableItem.contentX = 0
                        __currentFlickableType = 0
                    }

                    function setupFlickableForMap() {
                        trace_("mapScrollView setupFlickableForMap")
                        flickableItem.flickableDirection = Flickable.AutoFlickDirection
                        horizontalScrollBarPolicy = Qt.ScrollBarAsNeeded
                        __currentFlickableType = 1
                    }

                    function setupFlickableForDashboard() {
                        trace_("mapScrollView setupFlickableForDashboard")
                        flickableItem.flickableDirection = Flickable.VerticalFlick
                        horizontalScrollBarPolicy = Qt.ScrollBarAlwaysOff
                        flickableItem.contentX = 0
                        __currentFlickableType = 2
                    }

                    function lockFlickable() {
                        trace_("mapScrollView lockFlickable")
                        flickableItem.interactive = false
                    }

                    function unlockFlickable() {
                        trace_("mapScrollView unlockFlickable")
                        flickableItem.interactive = true
                    }

                    // Pixel-delta wheel scrolling, kept inside the document.
                    function wheelScroll_(wheel) {
                        trace_("mapScrollView wheel", wheel.pixelDelta.x, wheel.pixelDelta.y)
                        var flick = flickableItem
                        if (wheel.pixelDelta.x !== 0) {
                            if (__currentFlickableType == 1) {
                                var newX = flick.contentX - wheel.pixelDelta.x
                                if (newX > flick.contentWidth - viewportWidth)
                                    newX = flick.contentWidth - viewportWidth
                                if (newX < 0)
                                    newX = 0
                                flick.contentX = newX
                            }
                            wheel.accepted = true
                        }
                        if (wheel.pixelDelta.y !== 0) {
                            var newY = flick.contentY - wheel.pixelDelta.y
                            if (newY > flick.contentHeight - viewportHeight)
                                newY = flick.contentHeight - viewportHeight
                            if (newY < 0)
                                newY = 0
                            flick.contentY = newY
                            wheel.accepted = true
                        }
                    }

                    function mapItemX(itemx) {
                        return mapFromItem(mapContainer, x, y).x
                    }

                    function mapItemY(itemx) {
                        return mapFromItem(mapContainer, x, y).y
                    }

                    objectName: "mapScrollView"
                    anchors.top: mapSideBarTop.visible ? mapSideBarTop.bottom : parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: mapSideBarLeft.visible ? mapSideBarLeft.right : parent.left
                    anchors.right: parent.right
                    anchors.rightMargin: mapLayoutItem.runsOnTinyScreen ? 0
                                         : (parent.width > 640 * mapLayoutItem.pixelScaleFactor
                                            ? mapSideBarRight.width : 32 * mapLayoutItem.pixelScaleFactor)
                    focus: true
                    Keys.enabled: true
                    Keys.forwardTo: [mapDocument]

                    onViewportWidthChanged: {
                        trace_("mapScrollView onViewportWidthChanged", viewportWidth)
                        if (__readjustingSize)
                            return
                        mapLayoutItem.adjustMapWidth()
                    }
                    onViewportHeightChanged: {
                        trace_("mapScrollView onViewportHeightChanged", viewportHeight)
                        if (__readjustingSize)
                            return
                        mapLayoutItem.adjustMapHeight()
                    }
                    onVerticalScrollbarOffsetChanged: {
                        trace_("mapScrollView onVerticalScrollbarOffsetChanged", verticalScrollbarOffset)
                        if (__currentFlickableType === 0)
                            return
                        if (QtHandler)
                            QtHandler.mapSizeChanged()
                    }
                    onVerticalScrollbarVisibleChanged: {
                        trace_("mapScrollView onVerticalScrollbarVisibleChanged", verticalScrollbarVisible)
                        if (__currentFlickableType === 0)
                            return
                        if (QtHandler)
                            QtHandler.mapSizeChanged()
                    }
                    onWidthChanged: trace_("mapScrollView width", width)
                    onHeightChanged: trace_("mapScrollView height", height)

                    Flickable {
                        anchors.fill: parent
                        contentWidth: mapDocument.width
                        contentHeight: mapDocument.height
                        pixelAligned: true
                        rebound: Transition {
                            NumberAnimation {
                                properties: "x,y"
                                duration: 1000
                                easing.type: Easing.OutBounce
                            }
                        }

                        onContentXChanged: {
                            trace_("mapScrollView contentX", contentX)
                            if (mapScrollView.__currentFlickableType === 2)
                                contentX = 0
                            if (contentX === 0)
                                trace_("mapScrollView contentX at the left edge")
                            mapScrollView.scrollViewMoved()
                        }
                        onContentYChanged: {
                            trace_("mapScrollView contentY", contentY)
                            mapScrollView.scrollViewMoved()
                        }
                        onWidthChanged: trace_("mapScrollView flickable width", width)
                        onHeightChanged: trace_("mapScrollView flickable height", height)

                        MouseArea {
                            anchors.fill: parent
                            z: -1
                            visible: mapLayoutItem.platformName_ === "osx"
                            onWheel: mapScrollView.wheelScroll_(wheel)
                        }

                        Rectangle {
                            id: mapDocument

                            objectName: "mapDocument"
                            x: 0
                            y: 0
                            width: mapContainer.width + 22 * mapLayoutItem.pixelScaleFactor
                            height: mapContainer.height + 22 * mapLayoutItem.pixelScaleFactor
                            // Shortcuts with Control or Alt and Shift, by key code: [controller, command].
                            readonly property var shiftShortcuts_: ({
                                67: ["application", "viewToggleCompletedButtonTriggered"],
                                74: ["task", "addContext"],
                                77: ["task", "addProject"],
                                78: ["application", "duplicate"],
                                84: ["application", "viewToggleTaskStructureButtonTriggered"],
                                90: ["application", "redo"]
                            })
                            // Shortcuts with Control or Alt without Shift.
                            readonly property var shortcuts_: ({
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

                            function controller_(name) {
                                if (name === "task")
                                    return QtHandler
                                return typeof QtApplicationHandler !== "undefined" ? QtApplicationHandler : null
                            }

                            // Runs the shortcut of the key in the table; false when there is none.
                            function runShortcut_(table, key) {
                                var shortcut = table[key]
                                if (!shortcut)
                                    return false
                                var controller = controller_(shortcut[0])
                                if (controller)
                                    controller[shortcut[1]]()
                                return true
                            }

                            function arrowKey_(command, event) {
                                if (QtHandler)
                                    QtHandler[command]((event.modifiers & Qt.ShiftModifier) !== 0,
                                                       (event.modifiers & Qt.AltModifier) !== 0)
                                event.accepted = true
                            }

                            function taskCommand_(command, event) {
                                if (QtHandler)
                                    QtHandler[command]()
                                event.accepted = true
                            }

                            color: "transparent"
                            focus: true
                            Keys.enabled: true
                            Keys.onUpPressed: arrowKey_("keysUpPressed", event)
                            Keys.onLeftPressed: arrowKey_("keysUpPressed", event)
                            Keys.onDownPressed: arrowKey_("keysDownPressed", event)
                            Keys.onRightPressed: arrowKey_("keysDownPressed", event)
                            Keys.onEnterPressed: {
                                trace_("mapDocument enter pressed")
                                taskCommand_("keysEditPressed", event)
                            }
                            Keys.onReturnPressed: {
                                trace_("mapDocument return pressed")
                                taskCommand_("keysEditPressed", event)
                            }
                            Keys.onDeletePressed: taskCommand_("keysDeletePressed", event)
                            Keys.onEscapePressed: taskCommand_("keysEscapePressed", event)
                            Keys.onPressed: {
                                trace_("mapDocument key pressed", event.modifiers, event.key)
                                var modifiers = event.modifiers
                                if (modifiers !== Qt.NoModifier && (modifiers & (Qt.ControlModifier | Qt.AltModifier))) {
                                    if (modifiers & Qt.ShiftModifier) {
                                        runShortcut_(shiftShortcuts_, event.key)
                                        event.accepted = true
                                        return
                                    }
                                    // A shortcut is not also typed as a regular key.
                                    if (runShortcut_(shortcuts_, event.key)) {
                                        event.accepted = true
                                        return
                                    }
                                }
                                if (event.accepted)
                                    return
                                if (QtHandler)
                                    QtHandler.regularKeyPressed(event.text)
                                event.accepted = true
                            }

                            onWidthChanged: trace_("mapDocument width", width)
                            onHeightChanged: trace_("mapDocument height", height)

                            Item {
                                id: mapContainer

                                property bool swipeActionOngoing_: false

                                function setFocus() {
                                    mapContainer.forceActiveFocus()
                                }

                                function disableDropMode() {
                                    trace_("QML::MapExtContainer::disableDropMode")
                                    mapLayoutItem.acceptDrop = false
                                }

                                function enableDropMode() {
                                    trace_("QML::MapExtContainer::enableDropMode")
                                    mapLayoutItem.acceptDrop = true
                                }

                                // A press on empty document space at (x, y) in container coordinates.
                                function handlePress_(button, x, y) {
                                    trace_("MapExtContainer press on the document", x, y)
                                    if (!QtHandler)
                                        return
                                    QtHandler.closeAllPickers()
                                    QtHandler.deselectAll()
                                    if (button == Qt.RightButton)
                                        QtHandler.showContextMenu(x, y, 0, 0)
                                    QtHandler.setFocus()
                                }

                                objectName: "mapContainer"
                                width: 800
                                height: 800
                                focus: true
                                smooth: false
                                antialiasing: false

                                onWidthChanged: trace_("mapContainer width", width)
                                onHeightChanged: trace_("mapContainer height", height)

                                DropArea {
                                    id: mapDropArea

                                    // Outlook's clipboard formats of a dragged mail; all seven make a mail drop.
                                    readonly property var outlookMailFormats_: [
                                        'application/x-qt-windows-mime;value="RenPrivateSourceFolder"',
                                        'application/x-qt-windows-mime;value="RenPrivateMessages"',
                                        'application/x-qt-windows-mime;value="RenPrivateItem"',
                                        'application/x-qt-windows-mime;value="FileGroupDescriptor"',
                                        'application/x-qt-windows-mime;value="FileGroupDescriptorW"',
                                        'application/x-qt-windows-mime;value="FileContents"',
                                        'application/x-qt-windows-mime;value="Object Descriptor"'
                                    ]
                                    // Drop handling by format, tested in this order; the first
                                    // row whose formats the drag carries takes the drop.
                                    readonly property var dispatchTable_: [
                                        { formats: ["vellomarin/aiitems_id"], dispatch: function(drop) {
                                            QtHandler.dropItemOnMap(drop.x, drop.y, drop.source,
                                                                    data_(drop, "vellomarin/aiitems_id"),
                                                                    data_(drop, "vellomarin/drag/source/aiprojects_uid"))
                                        } },
                                        { formats: ["vellomarin/aicontexts_uid"], dispatch: function(drop) {
                                            QtHandler.dropContextOnMap(drop.x, drop.y, data_(drop, "vellomarin/aicontexts_uid"))
                                        } },
                                        { formats: ["vellomarin/aiprojects_uid"], dispatch: function(drop) {
                                            QtHandler.dropProjectOnMap(drop.x, drop.y, data_(drop, "vellomarin/aiprojects_uid"))
                                        } },
                                        { formats: ["vellomarin/aicalendar_entry_notes"], dispatch: function(drop) {
                                            QtHandler.dropXACALOnMap(drop.x, drop.y, data_(drop, "vellomarin/aicalendar_entry_notes"),
                                                                     data_(drop, "application/x-zanderwick-url-name-list"))
                                        } },
                                        { formats: outlookMailFormats_, dispatch: function(drop) {
                                            trace_("OUTLOOK MAIL DROP")
                                            QtHandler.dropOutlookMailOnMap(drop.x, drop.y)
                                        } },
                                        { formats: ["xa-uidcount"], dispatch: function(drop) {
                                            QtHandler.dropMultiSelectionUIDsOnMap(drop.x, drop.y, data_(drop, "xa-uidcount"),
                                                                                  draggedUIDs_(drop))
                                        } },
                                        { formats: ["application/x-zanderwick-url-name-list"], dispatch: function(drop) {
                                            QtHandler.dropURLOnMap(drop.x, drop.y, data_(drop, "text/uri-list"),
                                                                   data_(drop, "application/x-zanderwick-url-name-list"), "", "",
                                                                   data_(drop, "text/plain"))
                                        } },
                                        { formats: ["text/uri-list"], dispatch: function(drop) {
                                            QtHandler.dropURLOnMap(drop.x, drop.y, data_(drop, "text/uri-list"),
                                                                   data_(drop, "application/x-zanderwick-url-name-list"), "", "",
                                                                   data_(drop, "application/x-zanderwick-public-url-name"))
                                        } },
                                        { formats: ["application/x-zanderwick-promised-file-urls"], dispatch: function(drop) {
                                            QtHandler.dropPromisedFileOnMap(drop.x, drop.y,
                                                                            data_(drop, "application/x-zanderwick-promised-file-url-count"),
                                                                            data_(drop, "application/x-zanderwick-promised-file-content-type"),
                                                                            data_(drop, "application/x-zanderwick-promised-file-urls"))
                                        } }
                                    ]

                                    function data_(drop, format) {
                                        return drop.formats.indexOf(format) >= 0 ? drop.getDataAsString(format) : ""
                                    }

                                    function carriesAll_(drop, formats) {
                                        for (var i = 0; i < formats.length; ++i) {
                                            if (drop.formats.indexOf(formats[i]) < 0)
                                                return false
                                        }
                                        return true
                                    }

                                    // The uids of a multi-task drag in drag order. The count is
                                    // outside input: a drag can hold no more uids than formats.
                                    function draggedUIDs_(drop) {
                                        var uidcount = parseInt(data_(drop, "xa-uidcount"))
                                        var uids = []
                                        for (var i = 0; i < uidcount && i < drop.formats.length; ++i) {
                                            var key = "xa-uid-" + i
                                            if (drop.formats.indexOf(key) < 0)
                                                continue
                                            var uid = drop.getDataAsString(key)
                                            uids.push(uid)
                                            trace_("DROPPED: " + uid)
                                        }
                                        return uids
                                    }

                                    // Scrolls the document when the pointer nears its upper or
                                    // lower edge, never past either end.
                                    function scrollAtEdges_(y) {
                                        var flick = mapScrollView.flickableItem
                                        var margin = 20 * mapLayoutItem.pixelScaleFactor
                                        var top = flick.contentY
                                        var height = mapScrollView.viewportHeight
                                        if (y < top + margin) {
                                            var depth = Math.max(0, y - top)
                                            flick.contentY = Math.max(0, flick.contentY - (margin - depth))
                                        }
                                        if (y > top + height - margin) {
                                            var end = Math.max(0, flick.contentHeight - height)
                                            flick.contentY = Math.min(end, flick.contentY + y - (top + height - margin))
                                        }
                                    }

                                    anchors.fill: parent
                                    visible: mapLayoutItem.isValidDropTarget && mapLayoutItem.acceptDrop

                                    onEntered: {
                                        trace_("mapDropArea onEntered", drag.x, drag.y, drag.formats, x, y, width, height)
                                        if (!mapLayoutItem.acceptDrop)
                                            return
                                        drag.accept(Qt.MoveAction)
                                        if (!QtHandler)
                                            return
                                        QtHandler.removeDropTargetMarker()
                                        QtHandler.initDropTargetMarker(drag.x, drag.y, drag.source)
                                    }
                                    onPositionChanged: {
                                        trace_("mapDropArea onPositionChanged", drag.x, drag.y)
                                        if (!mapLayoutItem.acceptDrop)
                                            return
                                        drag.accept(Qt.MoveAction)
                                        // The marker uses the point the drop will use.
                                        if (QtHandler)
                                            QtHandler.updateDropTargetMarker(drag.x, drag.y, drag.source)
                                        scrollAtEdges_(drag.y)
                                    }
                                    onExited: {
                                        trace_("mapDropArea onExited")
                                        if (QtHandler)
                                            QtHandler.removeDropTargetMarker()
                                    }
                                    onDropped: {
                                        trace_("mapDropArea onDropped", drop.formats)
                                        if (!QtHandler)
                                            return
                                        QtHandler.removeDropTargetMarker()
                                        if (!mapLayoutItem.acceptDrop)
                                            return
                                        for (var i = 0; i < dispatchTable_.length; ++i) {
                                            if (carriesAll_(drop, dispatchTable_[i].formats)) {
                                                dispatchTable_[i].dispatch(drop)
                                                drop.accept()
                                                trace_("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                                                return
                                            }
                                        }
                                        // A task dragged from another part of this scene.
                                        var source = drop.source
                                        if (drop.keys.indexOf("vellomarin/aiitems_id") > -1 && source
                                                && source.myUID !== undefined) {
                                            trace_("MenufocusItemView MOVE TASK TO PROJECT: " + source.myName
                                                          + "(" + source.myUID + ")")
                                            QtHandler.dropItemOnMap(drop.x, drop.y, source, source.myUID, source.myProjectUID)
                                            source.visible = false
                                            return
                                        }
                                        trace_("DROP IS NOT RECOGNIZED")
                                        trace_(data_(drop, "application/x-zanderwick-promised-file-url-list"))
                                        trace_(data_(drop, "application/x-zanderwick-promised-file-content-type"))
                                        trace_("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                                    }
                                }

                                MouseArea {
                                    id: mapMouseArea

                                    anchors.fill: parent
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    hoverEnabled: true
                                    enabled: true
                                    Keys.enabled: true
                                    Keys.onReturnPressed: trace_("MapExtContainer mapMouseArea return pressed")
                                    onPressed: {
                                        mapContainer.handlePress_(mouse.button, mouse.x, mouse.y)
                                        mouse.accepted = true
                                    }
                                    onClicked: mouse.accepted = true
                                }
                            }
                        }
                    }
                }

                // ---- Top side bar ----
                ShaderEffectSource {
                    id: mapSideBarTopEffectSource_

                    property int topInset: mapSideBarTop.anchors.topMargin + mapSideBarTop.parent.anchors.topMargin

                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarTop.anchors.topMargin
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapSideBarTop.height
                    sourceItem: contentAreaBackgroundImage
                    sourceRect: Qt.rect(0, topInset, width, height)
                    live: true
                    visible: false
                }

                FastBlur {
                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarTop.anchors.topMargin
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: source.height
                    source: mapSideBarTopEffectSource_
                    radius: mapLayoutItem.frozenGlassEffectRadius_
                    visible: mapLayoutItem.topSideBarFrozenGlasEffectEnabled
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
                ShaderEffectSource {
                    id: mapSideBarLeftEffectSource_

                    property int topInset: mapSideBarLeft.anchors.topMargin + mapSideBarLeft.parent.anchors.topMargin

                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarLeft.anchors.topMargin
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: mapSideBarLeft.width
                    sourceItem: contentAreaBackgroundImage
                    sourceRect: Qt.rect(0, topInset, width, height)
                    live: true
                    visible: false
                }

                FastBlur {
                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarLeft.anchors.topMargin
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: mapSideBarLeft.width
                    source: mapSideBarLeftEffectSource_
                    radius: mapLayoutItem.frozenGlassEffectRadius_
                    visible: mapSideBarLeft.visible && mapLayoutItem.leftSideBarFrozenGlasEffectEnabled
                }

                Item {
                    id: mapSideBarLeft

                    property alias sideBarButtonType: mapExtButtonFilterBar.sideBarButtonType
                    property bool isExpandable: true
                    property bool isExpanded: false

                    function setSideBarPickerSelection(selection) {
                        mapExtButtonFilterBar.menuListView.currentIndex = selection
                    }

                    function sideBarPickerSelection() {
                        return mapExtButtonFilterBar.menuListView.currentIndex
                    }

                    // A bar that may not expand is never left expanded: it
                    // would have no toggle to collapse it again.
                    function showSideBarLeft(preselection, expandable) {
                        trace_("MapExtContainer showSideBarLeft", preselection, expandable)
                        isExpandable = expandable
                        if (!expandable && isExpanded) {
                            isExpanded = false
                            mapExtButtonFilterBar.state = "collapsed"
                        }
                        visible = true
                        setSideBarPickerSelection(preselection)
                    }

                    function hideSideBarLeft() {
                        visible = false
                    }

                    function expandSideBarLeft(animate, dts) {
                        trace_("MapExtContainer expandSideBarLeft", animate, dts)
                        visible = true
                        isExpanded = true
                        if (animate === false)
                            mapExtButtonFilterBar.initFilterBar(true, dts)
                        else
                            mapExtButtonFilterBar.state = "expanded"
                    }

                    function collapseSideBarLeft() {
                        visible = true
                        isExpanded = false
                        mapExtButtonFilterBar.state = "collapsed"
                    }

                    function toggleSideBarLeftExpandedState() {
                        visible = true
                        if (isExpanded)
                            collapseSideBarLeft()
                        else
                            expandSideBarLeft(true, "")
                    }

                    objectName: "mapSideBarLeft"
                    visible: false
                    width: (isExpanded ? 224 : 82) * mapLayoutItem.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                                       + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left

                    Item {
                        id: sblFilterBarFrame

                        anchors.fill: parent
                        visible: true

                        MapExtButtonFilterBar {
                            id: mapExtButtonFilterBar

                            objectName: "mapExtButtonFilterBar"
                            anchors.fill: parent
                            isExpandable: mapSideBarLeft.isExpandable
                            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                            color: mapLayoutItem.filterBarExpandedBackgroundColor
                            navigationOverlayColor: "transparent"
                            _globalFontRenderType: mapLayoutItem.fontRenderType
                        }

                        Rectangle {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 1
                            color: mapLayoutItem.divisionLineColor
                        }
                    }
                }
                // ---- End of left side bar ----
            }

            // ---- Scope bar ----
            Item {
                id: mapExtScopeBarFrame_

                property bool showPermanently: isTouchOs_(platformName_) ? false
                                               : mapLayoutItem.height > mapLayoutItem.compactStyleThreshold
                property bool showTemporary: false

                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : isTouchOs_(platformName_) ? 0
                                     : (mapLayoutItem.calendarDockVisible ? calendarDock_.width : 0)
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
                    backgroundColor: isTouchOs_(platformName_) ? "transparent"
                                     : uiStyle === 0 ? "#f6f6fa"
                                     : uiStyle === 1 ? "#252525"
                                     : platformName_ === "osx" ? "#d2cfd2" : "#ededed"

                    onShowScopePicker: {
                        scopeBarPicker.model = QtHandler.scopePickerList()
                        scopeBarPicker.resetSelection()
                        scopeBarPicker.visible = true
                    }
                }
            }
            // ---- End of scope bar ----

            // ---- Action bar ----
            ShaderEffectSource {
                id: actionBarEffectSource_

                anchors.left: parent.left
                anchors.leftMargin: mapExtActionBar.anchors.leftMargin
                anchors.bottom: parent.bottom
                width: mapExtActionBar.width
                height: mapLayoutItem.actionBarHeight
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(0, mapExtActionBar.y, mapExtActionBar.width, mapExtActionBar.height)
                live: true
                visible: false
            }

            FastBlur {
                anchors.left: parent.left
                anchors.leftMargin: mapExtActionBar.anchors.leftMargin
                anchors.bottom: parent.bottom
                width: mapExtActionBar.width
                height: mapLayoutItem.actionBarHeight
                source: actionBarEffectSource_
                radius: mapLayoutItem.frozenGlassEffectRadius_
                visible: mapLayoutItem.bottomSideBarFrozenGlasEffectEnabled
            }

            ActionBar {
                id: mapExtActionBar

                objectName: "mapExtActionBar"
                anchors.left: parent.left
                anchors.leftMargin: leftMarginBesideProjectDock_()
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : (mapLayoutItem.calendarDockVisible ? calendarDock_.width : 0)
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
                    trace_("MapExtContainer mapExtActionBar onShowUIStylePicker")
                    loadUIStylePicker()
                    uiStylePicker.dtsUIStyle = QtHandler.uiStyle()
                    uiStylePicker.visible = true
                }
                // The account token stays with the login handler, out of the scene.
                onShowCloudLoginPicker: {
                    cloudLoginPicker.baseEmail = Qt.binding(function() { return QtCloudLoginHandler.baseEmail })
                    cloudLoginPicker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
                    cloudLoginPicker.taskByMailAddress = Qt.binding(function() { return QtCloudLoginHandler.taskByMailAddress })
                    cloudLoginPicker.showPage("LOGIN")
                    cloudLoginPicker.visible = true
                }
                onShowCloudSharePicker: showShareOnCloudPicker()
                onShowCloudActivityPicker: {
                    cloudActivityPicker.baseEmail = Qt.binding(function() { return QtCloudActivityHandler.baseEmail })
                    cloudActivityPicker.baseLoginMessage = Qt.binding(function() { return QtCloudActivityHandler.baseLoginMessage })
                    cloudActivityPicker.invitationModel = Qt.binding(function() { return QtCloudActivityHandler.invitationModel })
                    cloudActivityPicker.visible = true
                    QtCloudActivityHandler.setInvitationModelNeedsRefresh()
                }
                onShowAuthorizePicker: {
                    authorizePicker.pointToX = menu_content_.slideInAdjustX + x + authorizeButtonInset + authorizeButtonWidth / 2
                    authorizePicker.pointToY = y - authorizePicker.height
                    authorizePicker.direction = 1
                    authorizePicker.y = y - authorizePicker.height
                    authorizePicker.message = ""
                    authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
                    authorizePicker.visible = true
                }
            }

            Rectangle {
                id: floatingActionButton

                property int baseSize: (isDesktopOs_(platformName_) ? 42 : 56) * mapLayoutItem.pixelScaleFactor

                width: baseSize
                height: baseSize
                radius: baseSize
                color: mapLayoutItem.floatingActionButtonColor
                border.width: 1
                border.color: mapExtActionBar.borderLineColor
                anchors.left: mapExtActionBar.left
                anchors.leftMargin: 16 * mapLayoutItem.pixelScaleFactor
                anchors.bottom: mapExtActionBar.bottom
                anchors.bottomMargin: (isDesktopOs_(platformName_) ? 8 : 16) * mapLayoutItem.pixelScaleFactor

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
                    anchors.fill: parent
                    onPressed: floatingActionButton.color = mapLayoutItem.floatingActionButtonPressedColor
                    onReleased: floatingActionButton.color = mapLayoutItem.floatingActionButtonColor
                    onClicked: {
                        QtHandler.endEdit(true)
                        QtHandler.qmlAddTopLevelButtonPressed()
                    }
                }
            }
            // ---- End of action bar ----

            // ---- Right side bar ----
            ShaderEffectSource {
                id: mapSideBarRightEffectSource_

                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                visible: false
                live: true
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - mapSideBarRight.width,
                                    mapSideBarRight.anchors.topMargin, mapSideBarRight.width, mapSideBarRight.height)
            }

            FastBlur {
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                visible: mapLayoutItem.rightSideBarFrozenGlasEffectEnabled
                radius: mapLayoutItem.frozenGlassEffectRadius_
                source: mapSideBarRightEffectSource_
            }

            Item {
                id: mapSideBarRight

                function setSelectionCount(count, readonly) {
                    trace_("mapSideBarRight setSelectionCount", count, readonly)
                    // A read-only view offers neither an inspector nor the add buttons.
                    if (readonly) {
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Project is read-only.")
                        setButtonsVisible_(false)
                        sbrInspectorLoader_.visible = false
                    } else if (count === 0) {
                        noSelectionLabel.visible = true
                        setButtonsVisible_(false)
                        noSelectionLabel.text = qsTr("No item selected.") + "<br>"
                                + (isTouchOs_(platformName_) ? qsTr("Tap to hide.") : qsTr("Click to hide."))
                        sbrInspectorLoader_.visible = false
                    } else if (count === 1) {
                        noSelectionLabel.visible = false
                        setButtonsVisible_(true)
                        if (QtHandler)
                            QtHandler.loadInspectorValues()
                        sbrInspectorLoader_.visible = true
                    } else if (count > 1) {
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Multiple items selected.")
                        setButtonsVisible_(false)
                        sbrInspectorLoader_.visible = false
                    }
                }

                function setButtonsVisible_(shown) {
                    navBarAddSubtaskButton.visible = shown
                    navBarDuplicateTaskButton.visible = shown
                }

                function finishAnimation() {
                    sbrLabel.visible = true
                    sbrNavigationBarLabel.visible = true
                    sbrInspectorLoader_.visible = !noSelectionLabel.visible
                }

                function isSideBarRightVisible() {
                    trace_("mapSideBarRight isSideBarRightVisible", state)
                    return state === "expanded"
                }

                function initSideBar(visible) {
                    trace_("mapSideBarRight initSideBar", visible)
                    mapSideBarRightExpandTransition.enabled = false
                    state = visible ? "expanded" : "collapsed"
                    mapSideBarRightExpandTransition.enabled = true
                    // Without the opening transition the content is shown here.
                    if (state === "expanded")
                        finishAnimation()
                }

                function showSideBarRight() {
                    trace_("mapSideBarRight showSideBarRight")
                    state = "expanded"
                    reportState_()
                }

                function hideSideBarRight() {
                    trace_("mapSideBarRight hideSideBarRight")
                    state = "collapsed"
                    reportState_()
                }

                // The toggle is stored like show and hide, so a rebuild keeps it.
                function toggleSideBarRight() {
                    trace_("mapSideBarRight toggleSideBarRight")
                    state = state === "expanded" ? "collapsed" : "expanded"
                    reportState_()
                }

                function reportState_() {
                    if (QtHandler) {
                        QtHandler.endEdit(true)
                        QtHandler.inspectorStatusChanged(state === "expanded")
                    }
                    sbrCollapsedFrameHoverMarker.state = "normal"
                }

                objectName: "mapSideBarRight"
                state: "collapsed"
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.runsOnTinyScreen ? (platformName_ === "ios" ? mapLayoutItem.statusBarTopInset : 0)
                                   : (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                                     + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                     + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                anchors.bottom: mapLayoutItem.runsOnTinyScreen ? parent.bottom : mapExtActionBar.top
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width
                                     : (mapLayoutItem.calendarDockVisible ? calendarDock_.width : 0)
                width: 32 * mapLayoutItem.pixelScaleFactor
                visible: isDesktopOs_(platformName_) ? true : (!mapLayoutItem.runsOnTinyScreen || state == "expanded")

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    preventStealing: true
                    propagateComposedEvents: false
                    onPressed: trace_("mapSideBarRight pressed")
                    onWheel: wheel.accepted = true
                }

                Rectangle {
                    id: sbrCollapsedFrame

                    objectName: "sbrCollapsedFrame"
                    anchors.fill: parent
                    color: mapLayoutItem.navBarColor
                    visible: true

                    Rectangle {
                        id: sbrCollapsedFrameHoverMarker

                        anchors.centerIn: parent
                        width: sbrCollapsedFrameLabel.height
                        height: sbrCollapsedFrameLabel.width + 16 * mapLayoutItem.pixelScaleFactor
                        radius: 2
                        color: "transparent"
                        // The hover states change nothing visible.
                        states: [
                            State { name: "normal" },
                            State { name: "highlighted" }
                        ]
                    }

                    Text {
                        id: sbrCollapsedFrameLabel

                        anchors.centerIn: parent
                        rotation: -90
                        text: qsTr("Task Details Inspector")
                        color: mapLayoutItem.navBarLabelColor
                        font: mapLayoutItem.frameLabelFont
                        smooth: false
                        renderType: mapLayoutItem.fontRenderType
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 1
                        color: mapLayoutItem.divisionLineColor
                    }

                    MouseArea {
                        id: sbrCollapsedMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: sbrCollapsedFrameHoverMarker.state = "highlighted"
                        onExited: sbrCollapsedFrameHoverMarker.state = "normal"
                        onPressed: trace_("mapSideBarRight collapsed frame pressed")
                        onClicked: {
                            trace_("mapSideBarRight collapsed frame clicked")
                            mapSideBarRight.showSideBarRight()
                        }
                    }
                }

                Item {
                    id: sbrExpandedFrame

                    objectName: "sbrExpandedFrame"
                    anchors.fill: parent
                    visible: false

                    MapExtContainerOverlayBackground {
                        id: sbrExpandedNavigationBar

                        property bool displayedAsOverlay: mapLayoutItem.runsOnTinyScreen
                        property int barButtonInset: ["android", "ios", "winrt"].indexOf(platformName_) >= 0
                                                     ? 4 * mapLayoutItem.pixelScaleFactor : 2 * mapLayoutItem.pixelScaleFactor
                        property int barButtonWidth: ["android", "ios", "winrt"].indexOf(platformName_) >= 0
                                                     ? 42 * mapLayoutItem.pixelScaleFactor : 28 * mapLayoutItem.pixelScaleFactor

                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.right: parent.right
                        height: (isTouchOs_(platformName_) ? 38 : 32) * mapLayoutItem.pixelScaleFactor
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: mapLayoutItem.inspectorExpandedBackgroundColor
                        borderColor: mapLayoutItem.runsOnTinyScreen ? mapLayoutItem.divisionLineColor : "transparent"
                        borderWidth: 1 * mapLayoutItem.pixelScaleFactor
                        _topLeftRadius: !displayedAsOverlay ? 0
                                        : platformName_ === "osx" ? 3 * mapLayoutItem.pixelScaleFactor
                                        : platformName_ === "ios" ? 9 * mapLayoutItem.pixelScaleFactor : 0

                        MouseArea {
                            anchors.fill: parent
                            onPressed: trace_("mapSideBarRight navigation bar pressed")
                            onClicked: mapSideBarRight.hideSideBarRight()
                        }

                        Item {
                            id: navBarAddSubtaskButton_

                            anchors.left: parent.left
                            anchors.leftMargin: sbrExpandedNavigationBar.barButtonInset
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: sbrExpandedNavigationBar.barButtonWidth
                            visible: sbrExpandedNavigationBar.width > 96 * mapLayoutItem.pixelScaleFactor

                            Image {
                                id: navBarAddSubtaskButton

                                anchors.left: parent.left
                                anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20 * mapLayoutItem.pixelScaleFactor
                                height: 20 * mapLayoutItem.pixelScaleFactor
                                opacity: 1
                                source: (mapLayoutItem.inspectorDarkUIStyle ? "qrc:/AX/ToolbarAdd2ButtonWhite20px"
                                                                            : "qrc:/AX/ToolbarAdd2Button20px")
                                        + mapLayoutItem.hidpi + ".png"
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (!QtHandler)
                                        return
                                    QtHandler.endEdit(true)
                                    QtHandler.qmlAddButtonPressed(false)
                                }
                            }
                        }

                        Item {
                            id: navBarDuplicateTaskButton_

                            anchors.left: navBarAddSubtaskButton_.right
                            anchors.leftMargin: sbrExpandedNavigationBar.barButtonInset
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: sbrExpandedNavigationBar.barButtonWidth
                            visible: sbrExpandedNavigationBar.width > 96 * mapLayoutItem.pixelScaleFactor

                            Image {
                                id: navBarDuplicateTaskButton

                                anchors.left: parent.left
                                anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20 * mapLayoutItem.pixelScaleFactor
                                height: 20 * mapLayoutItem.pixelScaleFactor
                                opacity: 1
                                source: (mapLayoutItem.inspectorDarkUIStyle ? "qrc:/AX/ToolbarDuplicateButtonWhite20px"
                                                                            : "qrc:/AX/ToolbarDuplicateButton20px")
                                        + mapLayoutItem.hidpi + ".png"
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    if (!QtHandler)
                                        return
                                    QtHandler.endEdit(true)
                                    QtHandler.duplicateCurrentItem(false)
                                }
                            }
                        }

                        Text {
                            id: sbrNavigationBarLabel

                            anchors.centerIn: parent
                            text: qsTr("Task Details")
                            color: sbrCollapsedFrameLabel.color
                            font: mapLayoutItem.frameLabelFont
                            smooth: false
                            renderType: Text.NativeRendering
                        }

                        Image {
                            id: navigationBarRightButton

                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapLayoutItem.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * mapLayoutItem.pixelScaleFactor
                            height: 22 * mapLayoutItem.pixelScaleFactor
                            opacity: 1
                            source: (mapLayoutItem.inspectorDarkUIStyle ? "pics/RightArrowWhite" : "pics/RightArrowGray")
                                    + mapLayoutItem.hidpi + ".png"
                        }

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: mapLayoutItem.frameLineColor
                        }
                    }

                    Rectangle {
                        id: sbrContentFrame

                        anchors.fill: parent
                        anchors.topMargin: sbrExpandedNavigationBar.height
                        color: sbrExpandedNavigationBar.color

                        Item {
                            id: sbrLabel

                            anchors.fill: parent

                            Text {
                                id: noSelectionLabel

                                anchors.fill: parent
                                anchors.margins: 12 * mapLayoutItem.pixelScaleFactor
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: ""
                                maximumLineCount: 4
                                wrapMode: Text.WordWrap
                                color: mapLayoutItem.inspectorDarkUIStyle ? "white" : "black"
                                font: mapLayoutItem.infoLabelFont
                                renderType: mapLayoutItem.fontRenderType
                                smooth: true
                            }

                            MapExtInspectorInlineMouseArea {
                                anchors.fill: parent
                                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                                onClicked: mapSideBarRight.hideSideBarRight()
                                onSwipedRight: {
                                    if (isTouchOs_(platformName_))
                                        mapSideBarRight.hideSideBarRight()
                                }
                            }
                        }

                        Loader {
                            id: sbrInspectorLoader_

                            objectName: "sbrInspectorLoader_"
                            anchors.fill: parent
                            asynchronous: false
                            onStatusChanged: trace_("sbrInspectorLoader_ status",
                                                           ["Null", "Ready", "Loading", "Error"][status])
                            onLoaded: {
                                trace_("sbrInspectorLoader_ loaded")
                                if (QtHandler)
                                    QtHandler.loadInspectorUIStyle()
                            }
                        }

                        Component {
                            id: sbrInspectorComponent_

                            MapExtInspector {
                                id: sbrInspector

                                function mapItemX(itemx) {
                                    return mapFromItem(mapBackground, x, y).x
                                }

                                function mapItemY(itemx) {
                                    return mapFromItem(mapBackground, x, y).y
                                }

                                anchors.fill: parent
                                visible: true
                                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                                layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize

                                onVisibleChanged: {
                                    if (visible)
                                        initUIFromValues()
                                }
                                onRequestSlideOut: {
                                    trace_("mapSideBarRight inspector slide out")
                                    mapSideBarRight.hideSideBarRight()
                                }
                            }
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.topMargin: sbrExpandedNavigationBar.displayedAsOverlay ? sbrExpandedNavigationBar.height : 0
                        anchors.bottom: parent.bottom
                        width: 1
                        color: mapLayoutItem.divisionLineColor
                    }
                }

                states: [
                    State {
                        name: "collapsed"

                        PropertyChanges { target: sbrCollapsedFrame; visible: true }
                        PropertyChanges { target: sbrExpandedFrame; visible: false }
                        PropertyChanges { target: mapSideBarRight; width: 32 * mapLayoutItem.pixelScaleFactor }
                    },
                    State {
                        name: "expanded"

                        PropertyChanges { target: sbrCollapsedFrame; visible: false }
                        PropertyChanges { target: sbrExpandedFrame; visible: true }
                        PropertyChanges { target: mapSideBarRight; width: mapLayoutItem.detailsInspectorWidth }
                    }
                ]

                transitions: [
                    Transition {
                        id: mapSideBarRightExpandTransition

                        from: "collapsed"
                        to: "expanded"

                        SequentialAnimation {
                            PropertyAction { target: sbrInspectorLoader_; property: "visible"; value: false }
                            PropertyAction { target: sbrLabel; property: "visible"; value: false }
                            PropertyAction { target: sbrNavigationBarLabel; property: "visible"; value: false }
                            PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                            NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.InQuad }
                            ScriptAction { script: mapLayoutItem.adjustMapWidth() }
                            PropertyAction { target: navigationBarRightButton; property: "visible"; value: true }
                            ScriptAction { script: mapSideBarRight.finishAnimation() }
                        }
                    },
                    Transition {
                        from: "expanded"
                        to: "collapsed"

                        SequentialAnimation {
                            PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: false }
                            NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.OutQuad }
                            ScriptAction { script: mapLayoutItem.adjustMapWidth() }
                            PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: true }
                        }
                    }
                ]
            }
            // ---- End of right side bar ----

            // ---- Calendar dock ----
            ShaderEffectSource {
                id: calendarDockEffectSource_

                property int topInset: calendarDock_.anchors.topMargin + calendarDock_.parent.anchors.topMargin
                                       + mapSideBarTop.height

                anchors.top: parent.top
                anchors.topMargin: calendarDock_.anchors.topMargin + mapSideBarTop.height
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: calendarDock_.width
                sourceItem: contentAreaBackgroundImage
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - calendarDockEffectSource_.width, topInset,
                                    calendarDockEffectSource_.width, calendarDockEffectSource_.height)
                live: true
                visible: false
            }

            FastBlur {
                anchors.top: parent.top
                anchors.topMargin: calendarDock_.anchors.topMargin + mapSideBarTop.height
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: calendarDock_.width
                source: calendarDockEffectSource_
                radius: mapLayoutItem.frozenGlassEffectRadius_
                visible: mapLayoutItem.calendarDockVisible && mapLayoutItem.calendarSideBarFrozenGlasEffectEnabled
            }

            Item {
                id: calendarDock_

                objectName: "calendarDock_"
                width: 240 * mapLayoutItem.pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                   + (mapExtScopeBarFrame_.visible && isTouchOs_(platformName_)
                                      ? mapExtScopeBarFrame_.height : 0)
                anchors.right: parent.right
                anchors.rightMargin: mapLayoutItem.leftNavIsSlideIn && mapLayoutItem.projectDockVisible
                                     && !mapLayoutItem.rightNavIsStatic ? -projectDock_.width : 0
                anchors.bottom: parent.bottom
                visible: mapLayoutItem.calendarDockVisible
                opacity: mapLayoutItem.calendarDockVisible ? 1 : 0

                Behavior on opacity {
                    NumberAnimation { duration: 300 }
                }

                onWidthChanged: {
                    var limited = clampedDockWidth_(width)
                    if (limited !== width)
                        width = limited
                }

                CalendarGridView {
                    id: calendar_content_

                    objectName: "calendar_content_"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    operationMode: "ZANDERWICK"
                    desktopStyle: mapLayoutItem.desktopStyle
                    uiStyle: isTouchOs_(platformName_) ? 1 : menu_content_.uiStyle
                    uiSize: 0
                    showTopBar: isTouchOs_(platformName_)
                    showCompact: mapExtTopBar.showCompact
                    topBarHeight: mapExtTopBar.height
                    topBarBackgroundColor: mapExtTopBar.backgroundColor
                    topBarLabelColor: mapExtTopBar.labelColor
                    markerIsWhite: isTouchOs_(platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
                    backgroundColor: platformName_ === "osx" || platformName_ === "windows"
                                     ? tabButtonBarSelectedBackgroundColor
                                     : isTouchOs_(platformName_) ? topBarBackgroundColor
                                     : menu_content_.uiStyle === 0 ? "#ffffff"
                                     : menu_content_.uiStyle === 1 ? "#303d4b"
                                     : menu_content_.uiStyle === 2 ? "#e6e8f2"
                                     : menu_content_.uiStyle === 3 ? "#f3f3f3" : "#30000000"
                    headerAdjustedHeightBy: (isDesktopOs_(platformName_) ? 36
                                             : platformName_ === "android" ? 48
                                             : platformName_ === "ios" ? 44 : 24) * mapLayoutItem.pixelScaleFactor
                    headerBackgroundColor: "transparent"
                    headerShowBottomDivider: !isDesktopOs_(platformName_)
                    headerTextTopMargin: 0
                    footerBackgroundColor: isTouchOs_(platformName_) ? mapExtActionBar.backgroundColor
                                                                     : tabButtonBarSelectedBackgroundColor
                    footerAdjustHeightBy: 0

                    onShowBackstage: {
                        trace_("MapExtContainer calendar_content_ onShowBackstage")
                        if (platformName_ === "osx")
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
                    anchors.topMargin: isDesktopOs_(platformName_) ? 0 : mapExtTopBar.height
                    anchors.bottom: parent.bottom
                    width: 1 * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.outerDivisionLineColor

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: isDesktopOs_(platformName_)
                        onEntered: cursorShape = Qt.SizeHorCursor
                        onExited: {
                            if (!calendarDock_Resizer_.inResize)
                                cursorShape = Qt.ArrowCursor
                        }
                        onPressed: {
                            trace_("MapExtContainer calendarDock_Resizer_ onPressed")
                            calendarDock_Resizer_.inResize = true
                        }
                        // The dock is anchored on its right: a pointer left of
                        // the handle widens it.
                        onPositionChanged: {
                            var newWidth = calendarDock_.width
                            if (calendarDock_Resizer_.inResize && mouse.x !== 0)
                                newWidth = calendarDock_.width - mouse.x
                            if (newWidth > 200 * mapLayoutItem.pixelScaleFactor)
                                calendarDock_.width = newWidth
                        }
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            calendarDock_Resizer_.inResize = false
                            QtHandler.saveCalendarDockWidth(calendarDock_.width / mapLayoutItem.pixelScaleFactor)
                        }
                    }
                }
            }
            // ---- End of calendar dock ----

            // ---- Settings inspector overlays ----
            Rectangle {
                id: inspectorBackgroundOverlay

                anchors.fill: mapLayoutItem.platformName_ === "ios" ? parent : mapBackground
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
                        mapLayoutItem.trace_("MapExtContainer inspectorBackgroundOverlay")
                        mapExtPSInspector.visible = false
                        mapExtCSInspector.visible = false
                        mapExtDashboardInspector.visible = false
                    }
                }
            }

            Item {
                id: mapExtPSInspector

                objectName: "mapExtPSInspector"
                visible: false
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockVisible ? projectDock_.width : 0
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForProjectSettingsInspector()
                    else
                        QtHandler.projectSettingsInpectorDidHide()
                }

                Rectangle {
                    id: mapExtPSInspectorNavigationBar

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: (mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? 42 : 32) * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? "#f6f6fa" : "#f4f2f2f2"
                    visible: mapLayoutItem.showNavigationBarForInspectors

                    Text {
                        id: mapExtPSInspectorNavigationBarLabel

                        anchors.centerIn: parent
                        text: qsTr("Project Settings")
                        color: sbrCollapsedFrameLabel.color
                        font: mapLayoutItem.frameLabelFont
                        renderType: mapLayoutItem.fontRenderType
                        smooth: false
                    }

                    Image {
                        id: mapExtPSInspectorNavigationBarLeftButton

                        anchors.left: parent.left
                        anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * mapLayoutItem.pixelScaleFactor
                        height: 22 * mapLayoutItem.pixelScaleFactor
                        opacity: 0.4
                        source: "pics/LeftArrowGray" + mapLayoutItem.hidpi + ".png"
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: "#c8c7cc"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onPressed: mapLayoutItem.trace_("QML::MapExtContainer::mapExtPSInspectorNavigationBar onPressed")
                        onClicked: {
                            mapExtPSInspector.visible = false
                            mapLayoutItem.unloadProjectInspector()
                        }
                    }
                }

                Loader {
                    id: mapExtPSInspectorLoader_

                    anchors.fill: parent
                    anchors.topMargin: mapExtPSInspectorNavigationBar.visible ? mapExtPSInspectorNavigationBar.height : 0
                }

                Component {
                    id: mapExtPSInspectorComponent

                    MapExtProjectSettingsInspector {
                        id: mapExtPSInspectorDetails

                        objectName: "mapExtPSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: mapLayoutItem.platformName_ === "osx" && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: mapLayoutItem.divisionLineColor
                }
            }

            Item {
                id: mapExtCSInspector

                objectName: "mapExtCSInspector"
                visible: false
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockVisible ? projectDock_.width : 0
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom

                onVisibleChanged: {
                    if (visible)
                        QtHandler.reloadValuesForContextSettingsInspector()
                    else
                        QtHandler.contextSettingsInpectorDidHide()
                }

                Rectangle {
                    id: mapExtCSInspectorNavigationBar

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: (mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? 42 : 32) * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? "#f6f6fa" : "#f4f2f2f2"
                    visible: mapLayoutItem.showNavigationBarForInspectors

                    Text {
                        id: mapExtCSInspectorNavigationBarLabel

                        anchors.centerIn: parent
                        text: qsTr("Context Settings")
                        color: sbrCollapsedFrameLabel.color
                        font: mapLayoutItem.frameLabelFont
                        renderType: mapLayoutItem.fontRenderType
                        smooth: false
                    }

                    Image {
                        id: mapExtCSInspectorNavigationBarLeftButton

                        anchors.left: parent.left
                        anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * mapLayoutItem.pixelScaleFactor
                        height: 22 * mapLayoutItem.pixelScaleFactor
                        opacity: 0.4
                        source: "pics/LeftArrowGray" + mapLayoutItem.hidpi + ".png"
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: "#c8c7cc"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onPressed: mapLayoutItem.trace_("QML::MapExtContainer::navigationBar onPressed")
                        onClicked: {
                            mapExtCSInspector.visible = false
                            mapLayoutItem.unloadContextInspector()
                        }
                    }
                }

                Loader {
                    id: mapExtCSInspectorLoader_

                    anchors.fill: parent
                    anchors.topMargin: mapExtCSInspectorNavigationBar.visible ? mapExtCSInspectorNavigationBar.height : 0
                }

                Component {
                    id: mapExtCSInspectorComponent

                    MapExtContextSettingsInspector {
                        id: mapExtCSInspectorDetails

                        objectName: "mapExtCSInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: mapLayoutItem.platformName_ === "osx" && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: mapLayoutItem.divisionLineColor
                }
            }

            Item {
                id: mapExtDashboardInspector

                objectName: "mapExtDashboardInspector"
                visible: false
                width: mapLayoutItem.inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: mapLayoutItem.projectDockVisible ? projectDock_.width : 0
                anchors.top: parent.top
                anchors.topMargin: mapLayoutItem.settingsOverlayTopMargin_()
                anchors.bottom: parent.bottom

                onVisibleChanged: {
                    if (visible)
                        QtHandler.loadProjectDashboardMenuFromSettings()
                    else
                        QtHandler.dashboardSettingsInpectorDidHide()
                }

                Rectangle {
                    id: mapExtDashboardInspectorNavigationBar

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: (mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? 42 : 32) * mapLayoutItem.pixelScaleFactor
                    color: mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_) ? "#f6f6fa" : "#f4f2f2f2"
                    visible: mapLayoutItem.showNavigationBarForInspectors

                    Text {
                        id: mapExtDashboardInspectorNavigationBarLabel

                        anchors.centerIn: parent
                        text: qsTr("Dashboard Settings")
                        color: sbrCollapsedFrameLabel.color
                        font: mapLayoutItem.frameLabelFont
                        renderType: mapLayoutItem.fontRenderType
                        smooth: false
                    }

                    Image {
                        id: mapExtDashboardInspectorNavigationBarLeftButton

                        anchors.left: parent.left
                        anchors.leftMargin: 8 * mapLayoutItem.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * mapLayoutItem.pixelScaleFactor
                        height: 22 * mapLayoutItem.pixelScaleFactor
                        opacity: 0.4
                        source: "pics/LeftArrowGray" + mapLayoutItem.hidpi + ".png"
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: "#c8c7cc"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onPressed: mapLayoutItem.trace_("QML::MapExtContainer::mapExtDashboardInspectorNavigationBar onPressed")
                        onClicked: {
                            mapExtDashboardInspector.visible = false
                            mapLayoutItem.unloadDashboardInspector()
                        }
                    }
                }

                Loader {
                    id: mapExtDashboardInspectorLoader_

                    anchors.fill: parent
                    anchors.topMargin: mapExtDashboardInspectorNavigationBar.visible ? mapExtDashboardInspectorNavigationBar.height : 0
                }

                Component {
                    id: mapExtDashbaordInspectorComponent

                    MapExtDashboardSettingsInspector {
                        id: mapExtDashboardInspectorDetails

                        objectName: "mapExtDashboardInspectorDetails"
                        anchors.fill: parent
                        anchors.rightMargin: 1
                        _globalFontRenderType: mapLayoutItem.fontRenderType
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: mapLayoutItem.platformName_ === "osx" && menu_content_.uiStyle <= 1 ? "#f4f8f8fa" : "#f8f8fa"
                    }
                }

                Rectangle {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: mapLayoutItem.divisionLineColor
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
                    onPressed: trace_("MapExtContainer projectDockOverlayShade_ onPressed")
                    onClicked: {
                        trace_("MapExtContainer projectDockOverlayShade_ onClicked")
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
                    if (platformName_ === "osx" && (style === 0 || style === 1))
                        return "transparent"
                    return style === 0 ? "#30ffffff" : style === 1 ? "#303d4b"
                         : style === 2 ? "#e6e8f2" : style === 3 ? "#f6f6fa" : "#30000000"
                }

                objectName: "projectDock_"
                width: 240 * mapLayoutItem.pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: navHeaderLayout_ ? 0
                                   : (mapLayoutItem.ribbonBarVisible ? mapExtRibbonBar.height : 0)
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                visible: mapLayoutItem.projectDockVisible
                opacity: mapLayoutItem.projectDockVisible ? 1 : 0
                color: navHeaderLayout_ ? (menu_content_.uiStyle === 0 ? "#f0f0f0"
                                           : menu_content_.uiStyle === 1 ? "#161616"
                                           : menu_content_.uiStyle === 2 ? "#e6e8f2"
                                           : menu_content_.uiStyle === 3 ? "#f6f6fa" : dockedColor_())
                                        : dockedColor_()

                Behavior on opacity {
                    NumberAnimation { duration: 300 }
                }

                onWidthChanged: {
                    trace_("MapExtContainer projectDock_ onWidthChanged", width)
                    var limited = clampedDockWidth_(width)
                    if (limited !== width)
                        width = limited
                }

                Rectangle {
                    id: menu_content_overlay_header_

                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: mapExtRibbonBar.implicitHeightTabBar + mapLayoutItem.statusBarTopInset
                    visible: projectDock_.navHeaderLayout_
                    color: isTouchOs_(platformName_) ? mapLayoutItem.floatingActionButtonPressedColor
                                                     : mapLayoutItem.floatingActionButtonColor

                    Component.onCompleted: pinstripeCanvas.requestPaint()

                    Canvas {
                        id: pinstripeCanvas

                        property color stripeColor: isTouchOs_(platformName_) ? projectDock_.textInNavBarColor
                                                                              : mapLayoutItem.floatingActionButtonLightColor
                        property int stripeWidth: 1
                        property int stripeSpacing: 8 * mapLayoutItem.pixelScaleFactor

                        anchors.fill: parent
                        opacity: 0.18
                        visible: !projectDock_.navHeaderLayout_
                                 || (menu_content_.uiStyle !== 2 && menu_content_.uiStyle !== 3)

                        onVisibleChanged: {
                            if (visible)
                                requestPaint()
                        }
                        // Parallel 45 degree lines from the left edge to the top edge.
                        onPaint: {
                            var count = (width + height) / stripeSpacing + 12
                            var ctx = getContext("2d")
                            ctx.lineWidth = stripeWidth
                            ctx.strokeStyle = stripeColor
                            ctx.clearRect(0, 0, width, height)
                            var x = 0
                            var y = 0
                            for (var i = 0; i < count; i++) {
                                ctx.beginPath()
                                ctx.moveTo(0, y)
                                ctx.lineTo(x, 0)
                                ctx.stroke()
                                x += stripeSpacing
                                y += stripeSpacing
                            }
                        }
                    }

                    MenuInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        onClicked: {
                            trace_("MapExtContainer menu_content_overlay_header_ onClicked")
                            QtHandler.setProjectDockVisible(false)
                        }
                        onSwipedLeft: {
                            trace_("MapExtContainer menu_content_overlay_header_ onSwipedLeft")
                            QtHandler.setProjectDockVisible(false)
                        }
                    }

                    Item {
                        id: menu_content_overlay_header_title_frame_

                        anchors.fill: parent
                        anchors.topMargin: mapLayoutItem.statusBarTopInset

                        Image {
                            anchors.left: parent.left
                            anchors.leftMargin: 12 * mapLayoutItem.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32 * mapLayoutItem.pixelScaleFactor
                            height: 22 * mapLayoutItem.pixelScaleFactor
                            source: "pics/" + (projectDock_.whiteIconColorInNavBar ? "LeftArrowWhite" : "LeftArrowGray")
                                    + mapLayoutItem.hidpi + ".png"
                        }

                        Text {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: projectDock_.textInNavBarColor
                            font: mapLayoutItem.leftNavOverlayHeaderFont
                            renderType: mapLayoutItem.fontRenderType
                            text: qsTr("QUORVANE")
                        }

                        Rectangle {
                            id: edit_button_

                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapLayoutItem.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 64 * mapLayoutItem.pixelScaleFactor
                            height: 32 * mapLayoutItem.pixelScaleFactor
                            color: "transparent"
                            smooth: false
                            radius: 3
                            border.width: 1
                            border.color: projectDock_.textInNavBarColor
                            scale: edit_button_ma_.pressed ? 1.2 : 1
                            visible: menu_content_.inImplicitEditMode ? false : menu_content_.selectedTab !== 0

                            Text {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: menu_content_.inReorderMode ? qsTr("Done") : qsTr("Edit")
                                color: projectDock_.textInNavBarColor
                                font: menu_content_.footerFont
                                renderType: mapLayoutItem.fontRenderType
                            }

                            MouseArea {
                                id: edit_button_ma_

                                anchors.fill: parent
                                onClicked: menu_content_.toggleEditMode()
                            }
                        }

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1 * mapLayoutItem.pixelScaleFactor
                            color: menu_content_.divisionLineColor
                            visible: mapLayoutItem.leftNavIsOverlay
                        }
                    }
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
                    headerAdjustedHeightBy: (isDesktopOs_(platformName_) ? 36
                                             : platformName_ === "android" ? 48
                                             : platformName_ === "ios" ? 44 : 24) * mapLayoutItem.pixelScaleFactor
                    headerBackgroundColor: platformName_ === "osx" || platformName_ === "windows" ? "orange" : "transparent"
                    headerShowBottomDivider: !isDesktopOs_(platformName_)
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
                        trace_("MapExtContainer menu_content_ onShowBackstage")
                        if (platformName_ === "osx")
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
                            trace_("MapExtContainer projectDock_Resizer_ onPressed")
                            projectDock_Resizer_.inResize = true
                        }
                        // The pointer's distance from the dock's left edge; the
                        // controller hears the width before the window's limit.
                        onPositionChanged: {
                            var newWidth = projectDock_.width
                            if (projectDock_Resizer_.inResize && mouse.x !== 0)
                                newWidth = projectDock_Resizer_.x + mouse.x
                            if (newWidth > 200 * mapLayoutItem.pixelScaleFactor && newWidth !== projectDock_.width) {
                                projectDock_.width = newWidth
                                QtHandler.updateLayoutForProjectDockWidth(newWidth)
                            }
                        }
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            projectDock_Resizer_.inResize = false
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

            Rectangle {
                id: helpOverlay_

                objectName: "helpOverlay_"
                anchors.fill: parent
                color: "#a0000000"

                MouseArea {
                    anchors.fill: parent
                    propagateComposedEvents: false
                    preventStealing: true
                    hoverEnabled: true
                    onPressed: mapLayoutItem.trace_("MapExtContainer helpOverlay_ pressed")
                    onClicked: mapLayoutItem.unloadHelpOverlay()
                    onWheel: wheel.accepted = true
                }

                Rectangle {
                    id: helpOverlayContentFrame_

                    objectName: "helpOverlayContentFrame_"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.topMargin: 96 * mapLayoutItem.pixelScaleFactor
                    anchors.bottomMargin: 96 * mapLayoutItem.pixelScaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640 * mapLayoutItem.pixelScaleFactor
                    color: "white"
                    border.color: "#d9d9d9"
                    border.width: 1 * mapLayoutItem.pixelScaleFactor
                    clip: true

                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: 8 * mapLayoutItem.pixelScaleFactor
                        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

                        Text {
                            objectName: "helpOverlayText_"
                            width: 600
                            color: "black"
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            text: helpOverlayLoader_.helpText
                            renderType: mapLayoutItem.fontRenderType
                        }
                    }
                }
            }
        }

        Loader {
            id: mapExtRibbonBackstageLoader_

            property bool visibleOnLoaded: false
            // A settings section asked for while the backstage was loading.
            property string pendingSettingsSection: ""

            objectName: "mapExtRibbonBackstageLoader_"
            anchors.fill: parent
            asynchronous: true
            visible: false

            onLoaded: {
                mapLayoutItem.trace_("MapExtContainer mapExtRibbonBackstageLoader_ loaded")
                item.objectName = "mapExtRibbonBackstage"
                item._statusBarTopInset = mapLayoutItem.statusBarTopInset
                item.pixelScaleFactor = mapLayoutItem.pixelScaleFactor
                visible = visibleOnLoaded
                if (pendingSettingsSection.length > 0) {
                    mapLayoutItem.preselectBackstageSettings_(pendingSettingsSection)
                    pendingSettingsSection = ""
                }
            }

            Connections {
                target: mapExtRibbonBackstageLoader_.item

                function onHideBackstage() {
                    mapLayoutItem.trace_("MapExtContainer onHideBackstage")
                    mapExtRibbonBackstageLoader_.visible = false
                }
            }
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
                    mapLayoutItem.trace_("MapExtContainer pickerBackgroundOverlay pressed")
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
            y: mapLayoutItem.platformName_ === "android" ? 0 : mapExtActionBar.y - height

            onStatusChanged: {
                if (status === Loader.Loading)
                    mapLayoutItem.trace_("MapExtContainer uiStylePickerLoader_ loading")
                else if (status === Loader.Ready)
                    mapLayoutItem.trace_("MapExtContainer uiStylePickerLoader_ ready")
            }
            onLoaded: mapLayoutItem.trace_("MapExtContainer uiStylePickerLoader_ loaded")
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
                    if (mapLayoutItem.isTouchOs_(mapLayoutItem.platformName_))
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
                if (mapLayoutItem.platformName_ === "osx")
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
