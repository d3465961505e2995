import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The frame of the task document: the scrollable document with its press
// handling and shortcuts, the top side bar with the title bar above the
// list, and the left side bar (filter bar), each over its frosted glass.
Item {
    id: mapBackground

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item contentAreaBackgroundImage: mapLayoutItem.section_("contentAreaBackgroundImage")
    readonly property Item mapExtCSInspector: mapLayoutItem.section_("mapExtCSInspector")
    readonly property Item mapExtDashboardInspector: mapLayoutItem.section_("mapExtDashboardInspector")
    readonly property Item mapExtPSInspector: mapLayoutItem.section_("mapExtPSInspector")
    readonly property Item mapExtRibbonBar: mapLayoutItem.section_("mapExtRibbonBar")
    readonly property Item mapExtScopeBarFrame_: mapLayoutItem.section_("mapExtScopeBarFrame_")
    readonly property Item mapSideBarRightArea_: mapLayoutItem.section_("mapSideBarRightArea_")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")
    // Its parts that the container and its other parts read.
    readonly property alias mapExtTopBar: mapExtTopBar
    readonly property alias mapScrollView: mapScrollView
    readonly property alias mapSideBarLeft: mapSideBarLeft
    readonly property alias mapSideBarTop: mapSideBarTop
    property alias acceptDrop: mapScrollView.acceptDrop

    property int backgroundStyle: 0
    property string backgroundImage: ""
    property bool backgroundRepeat: true

    objectName: "mapBackground"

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

            onProjectSettingsClicked: mapLayoutItem.toggleProjectSettingsOverlay()
            onContextSettingsClicked: mapLayoutItem.toggleContextSettingsOverlay()
            onDashboardSettingsClicked: mapLayoutItem.toggleDashboardSettingsOverlay()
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

    MapExtContainerLog {
        id: log_
    }
}
