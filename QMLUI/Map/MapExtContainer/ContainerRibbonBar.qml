import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The ribbon across the top of the container and its commands: the tab
// pickers it opens, search, settings, backstage, library and help.
RibbonBar {
    id: mapExtRibbonBar

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item authorizePicker: mapLayoutItem.section_("authorizePicker")
    readonly property Item mapExtScopeBar: mapLayoutItem.section_("mapExtScopeBar")
    readonly property Item mapExtScopeBarFrame_: mapLayoutItem.section_("mapExtScopeBarFrame_")
    readonly property Item mapExtTopBar: mapLayoutItem.section_("mapExtTopBar")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")
    readonly property Item ribbonAutomatePicker: mapLayoutItem.section_("ribbonAutomatePicker")
    readonly property Item ribbonFullMenuPicker: mapLayoutItem.section_("ribbonFullMenuPicker")
    readonly property Item ribbonImportPicker: mapLayoutItem.section_("ribbonImportPicker")
    readonly property Item ribbonSortPicker: mapLayoutItem.section_("ribbonSortPicker")
    readonly property Item ribbonTaskFilterPicker: mapLayoutItem.section_("ribbonTaskFilterPicker")
    readonly property Item ribbonTaskStylePicker: mapLayoutItem.section_("ribbonTaskStylePicker")

    objectName: "mapExtRibbonBar"
    height: implicitHeight
    _statusBarTopInset: mapLayoutItem.statusBarTopInset
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    visible: mapLayoutItem.ribbonBarVisible
    uiStyle: menu_content_.uiStyle
    optimizeForTouch: mapLayoutItem.optimizeForTouch
    markerIsWhiteOnBackground: Platform.isTouch(mapLayoutItem.platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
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
            mapLayoutItem.toggleProjectSettingsOverlay()
        if (mapExtTopBar.contextActionEnabled)
            mapLayoutItem.toggleContextSettingsOverlay()
        if (mapExtTopBar.dashboardActionEnabled)
            mapLayoutItem.toggleDashboardSettingsOverlay()
    }
    onShowBackstage: {
        log_.trace("MapExtContainer.qml onShowBackstage")
        mapLayoutItem.showRibbonBackstage()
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
        mapLayoutItem.pointPickerBelowRibbon_(authorizePicker,
                                menu_content_.slideInAdjustX + ribbonAuthorizeInset + ribbonAuthorizeWidth / 2)
        authorizePicker.message = ""
        authorizePicker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
        authorizePicker.visible = true
    }
    onShowHelp: mapLayoutItem.loadHelpOverlay()

    MapExtContainerLog {
        id: log_
    }
}
