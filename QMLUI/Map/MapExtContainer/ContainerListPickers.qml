import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The picker overlay that shades the container while a pop-over shows,
// and the list pickers the ribbon, the scope bar and the library open.
Item {
    id: containerListPickers

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item authorizePicker: mapLayoutItem.section_("authorizePicker")
    readonly property Item cloudActivityPicker: mapLayoutItem.section_("cloudActivityPicker")
    readonly property Item cloudLoginPicker: mapLayoutItem.section_("cloudLoginPicker")
    readonly property Item cloudSharePicker: mapLayoutItem.section_("cloudSharePicker")
    readonly property Item mapBackground: mapLayoutItem.section_("mapBackground")
    readonly property Item mapExtRibbonBar: mapLayoutItem.section_("mapExtRibbonBar")
    readonly property Item mapExtScopeBar: mapLayoutItem.section_("mapExtScopeBar")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")
    readonly property Item projectDock_: mapLayoutItem.section_("projectDock_")
    readonly property Item uiStylePickerLoader_: mapLayoutItem.section_("uiStylePickerLoader_")
    // Its parts that the container and its other parts read.
    readonly property alias contextsActionPicker: contextsActionPicker
    readonly property alias focusActionPicker: focusActionPicker
    readonly property alias projectsActionPicker: projectsActionPicker
    readonly property alias ribbonAutomatePicker: ribbonAutomatePicker
    readonly property alias ribbonFullMenuPicker: ribbonFullMenuPicker
    readonly property alias ribbonImportPicker: ribbonImportPicker
    readonly property alias ribbonSortPicker: ribbonSortPicker
    readonly property alias ribbonTaskFilterPicker: ribbonTaskFilterPicker
    readonly property alias ribbonTaskStylePicker: ribbonTaskStylePicker
    readonly property alias scopeBarPicker: scopeBarPicker
    readonly property alias sortContextsPicker: sortContextsPicker
    readonly property alias sortProjectsPicker: sortProjectsPicker

    // A list the controller offers, read once; 0 without the controller.
    function controllerList_(method) {
        return typeof QtHandler === "undefined" || !QtHandler ? 0 : QtHandler[method]()
    }

    function hideAll() {
        var pickers = [ribbonFullMenuPicker, ribbonTaskStylePicker, ribbonSortPicker, ribbonTaskFilterPicker,
                       ribbonAutomatePicker, ribbonImportPicker, scopeBarPicker, sortProjectsPicker,
                       sortContextsPicker, focusActionPicker, projectsActionPicker, contextsActionPicker]
        for (var i = 0; i < pickers.length; ++i)
            pickers[i].visible = false
    }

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
                 || (uiStylePickerLoader_.status === Loader.Ready && mapLayoutItem.uiStylePicker.visible)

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

    RibbonListPicker {
        id: ribbonFullMenuPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonFullMenuPicker"
        title: qsTranslate("MapExtContainer", "Menu")
        button: "ribbonFullMenu"

        onChosen: mapExtRibbonBar.selectedTab = index + 1
    }

    RibbonListPicker {
        id: ribbonTaskStylePicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonTaskStylePicker"
        title: qsTranslate("MapExtContainer", "Task Style")
        lineCount: 2
        button: "ribbonTaskStyle"

        onChosen: QtHandler.taskStylePickerSelectionChanged(index)
    }

    RibbonListPicker {
        id: ribbonSortPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonSortPicker"
        title: qsTranslate("MapExtContainer", "Auto Sort")
        lineCount: 6
        button: "ribbonSort"
        model: controllerList_("sortTasksPickerList")

        onChosen: QtHandler.sortTasksPickerSelectionChanged(index)
    }

    RibbonListPicker {
        id: ribbonTaskFilterPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonTaskFilterPicker"
        title: qsTranslate("MapExtContainer", "Filter")
        lineCount: 5
        button: "ribbonTaskFilter"
        model: controllerList_("taskFilterPickerList")

        onChosen: QtHandler.taskFilterPickerSelectionChanged(index)
    }

    RibbonListPicker {
        id: ribbonAutomatePicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonAutomatePicker"
        title: qsTranslate("MapExtContainer", "Automate")
        button: "ribbonAutomate"
        model: controllerList_("automatePickerList")

        onChosen: QtHandler.automatePickerSelectionChanged(index)
    }

    RibbonListPicker {
        id: ribbonImportPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "ribbonImportPicker"
        title: qsTranslate("MapExtContainer", "Import")
        button: "ribbonImport"
        model: controllerList_("importPickerList")

        onChosen: QtHandler.importPickerSelectionChanged(index, label)
    }

    ContainerListPicker {
        id: scopeBarPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "scopeBarPicker"
        height: 186 * mapLayoutItem.pixelScaleFactor
        y: mapBackground.y + mapExtScopeBar.height
        pointToX: mapBackground.x + mapExtScopeBar.scopeButtonInset + mapExtScopeBar.scopeButtonWidth / 2

        onChosen: QtHandler.scopePickerSelectionChanged(index)
    }

    FooterListPicker {
        id: sortProjectsPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "sortProjectsPicker"
        title: qsTranslate("MapExtContainer", "Sort Projects")
        model: controllerList_("sortProjectsPickerList")

        onChosen: QtHandler.sortProjectsPickerSelectionChanged(index)
    }

    FooterListPicker {
        id: sortContextsPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "sortContextsPicker"
        title: qsTranslate("MapExtContainer", "Sort Contexts")
        model: controllerList_("sortContextsPickerList")

        onChosen: QtHandler.sortContextsPickerSelectionChanged(index)
    }

    FooterListPicker {
        id: focusActionPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "focusActionPicker"
        title: qsTranslate("MapExtContainer", "Focus Actions")
        pointsToWheelButton: true

        onChosen: QtHandler.focusActionPickerSelectionChanged(index)
    }

    FooterListPicker {
        id: projectsActionPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "projectsActionPicker"
        title: qsTranslate("MapExtContainer", "Project Actions")
        pointsToWheelButton: true

        onChosen: QtHandler.projectsActionPickerSelectionChanged(index)
    }

    FooterListPicker {
        id: contextsActionPicker

        mapLayoutItem: containerListPickers.mapLayoutItem
        objectName: "contextsActionPicker"
        title: qsTranslate("MapExtContainer", "Context Actions")
        pointsToWheelButton: true

        onChosen: QtHandler.contextsActionPickerSelectionChanged(index)
    }

    MapExtContainerLog {
        id: log_
    }
}
