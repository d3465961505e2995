import QtQuick 2.7
import "Platform.js" as Platform

// The bar above the task document: the list's icon, title and sharing state,
// its duration and progress, and the My Day, history, view-style and calendar
// buttons. The controller writes the list's state; every action goes back to it.
Item {
    id: mapExtTopBar

    // Written by the controller.
    property string projectUID: ""
    property string projectTitle: ""
    property string projectType: ""
    property string projectCategory: ""
    property string projectFlagged: ""
    property bool viewStyleSelectionEnabled: true
    property bool projectIsSharedByMe: false
    property bool joinedProjectAsTeamMember: false
    property bool joinedProjectAsManager: false
    property bool projectIsReadOnly: false
    property string projectDuration: ""
    property string projectProgress: ""
    property color backgroundColor: "transparent"
    property bool darkColorMode: true
    property int historyCount: 0
    property int forwardHistoryCount: 0
    property int currentMapStyle: 0
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true

    // Bound by the container.
    property real pixelScaleFactor: 1
    property bool showCompact: false
    property int uiStyle: 0
    property bool optimizeForTouch: true
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false

    // Derived.
    property string platformName: XAGlobalsHandler.platformName
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool showProjectIcon: width > 400 * pixelScaleFactor
    property bool showMinimalButtonSet: width < 5 * stylePickerWidth + 20 * pixelScaleFactor
    property bool showHistoryButtonSet: width > 7 * stylePickerWidth + 20 * pixelScaleFactor
    property color labelColor: darkColorMode ? "black" : "white"
    property color divisionLineColor: uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525" : "#909090"
    property color mapStyleSelectionBorderColor: "#30ffffff"
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property int fontRenderType: globalFontRenderType
    property bool __projectActionAvailable: projectActionEnabled && !projectIsReadOnly && !joinedProjectAsTeamMember
    property bool __contextActionAvailable: contextActionEnabled
    property bool __dashboardActionAvailable: dashboardActionEnabled
    property bool anyActionAvailable: __projectActionAvailable || __contextActionAvailable
                                      || __dashboardActionAvailable
    property bool anyActionDisplayed: projectActionDisplayed || contextActionDisplayed || dashboardActionDisplayed

    // Platform metrics.
    property bool touchPlatform: Platform.isTouch(platformName)
    property bool desktopPlatform: Platform.isDesktop(platformName)
    property int stylePickerHeight: (desktopPlatform ? 20 : 32) * pixelScaleFactor
    property int stylePickerWidth: (desktopPlatform ? 32 : 48) * pixelScaleFactor
    property int stylePickerSmallWidth: 32 * pixelScaleFactor
    property int titleFontSize: (Platform.isWindows(platformName) || Platform.isWinRT(platformName) ? 18
                                 : touchPlatform ? 28 : 24) * pixelScaleFactor
    property int subtitleFontSize: (Platform.isWindows(platformName) || Platform.isWinRT(platformName) ? 9
                                    : touchPlatform ? 11 : 10) * pixelScaleFactor
    property int projectCalcFontSize: (Platform.isWindows(platformName) || Platform.isWinRT(platformName) ? 9
                                       : 10) * pixelScaleFactor
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font titleFont: touchPlatform ? fontSource_.lightFont(titleFontSize) : fontSource_.thinFont(titleFontSize)
    property font subtitleFont: fontSource_.lightFont(subtitleFontSize)
    property font projectCalcFont: fontSource_.lightFont(projectCalcFontSize)
    property int buttonRadius: Platform.isMac(platformName) || Platform.isIos(platformName) ? 2 * pixelScaleFactor : 0
    property Item toolTipItem: toolTip

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()

    function subtitleText() {
        if (projectIsSharedByMe)
            return qsTr("Shared with Others")
        var text = ""
        if (joinedProjectAsManager)
            text += qsTr("Project Manager Access")
        else if (joinedProjectAsTeamMember)
            text += qsTr("Team Member Access")
        if (projectIsReadOnly)
            text += qsTr(" (Read Only)")
        return text
    }

    implicitHeight: (showCompact ? 38 : 82) * pixelScaleFactor + (projectIsReadOnly ? 104 * pixelScaleFactor : 0)

    MouseArea {
        anchors.fill: parent

        onClicked: QtHandler.deselectAll()
    }

    Rectangle {
        id: mapExtBackground

        anchors.fill: parent
        color: mapExtTopBar.backgroundColor
    }

    Item {
        id: mapExtTopBarHeader

        anchors.fill: parent

        Rectangle {
            id: mapExtTopBarProjectTitlePicker

            objectName: "mapExtTopBarProjectTitlePicker"
            x: (mapExtTopBar.touchPlatform ? 2 : 12) * mapExtTopBar.pixelScaleFactor
            y: (mapExtTopBar.touchPlatform ? 2 : mapExtTopBar.showCompact ? 4 : 8) * mapExtTopBar.pixelScaleFactor
            width: (mapExtTopBar.showProjectIcon ? mapExtTopBarProjectIcon.width + 4 * mapExtTopBar.pixelScaleFactor : 0)
                   + mapExtTopBarProjectTitle.implicitWidth + dropMenuIcon.width + 8 * mapExtTopBar.pixelScaleFactor
            height: mapExtTopBarProjectTitle.implicitHeight
                    + (mapExtTopBar.touchPlatform ? 2 : 4) * mapExtTopBar.pixelScaleFactor
            color: "transparent"
            border.color: mapExtTopBar.mapStyleSelectionBorderColor
            border.width: mapExtTopBar.anyActionDisplayed ? 1 : 0
            radius: mapExtTopBar.buttonRadius

            Image {
                id: mapExtTopBarProjectIcon

                objectName: "mapExtTopBarProjectIcon"
                x: mapExtTopBarPickerMyDay.width / 2 - width / 2 + 2 * mapExtTopBar.pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                anchors.verticalCenterOffset: -mapExtTopBar.pixelScaleFactor
                width: 24 * mapExtTopBar.pixelScaleFactor
                height: width
                visible: mapExtTopBar.showProjectIcon && !mapExtTopBar.showCompact
                source: !QtHandler ? "" : QtHandler.projectIconPath(mapExtTopBar.projectUID, mapExtTopBar.projectType,
                                                  mapExtTopBar.projectCategory, mapExtTopBar.projectFlagged, 0,
                                                  !mapExtTopBar.darkColorMode)
            }

            Text {
                id: mapExtTopBarProjectTitle

                objectName: "mapExtTopBarProjectTitle"
                anchors.left: mapExtTopBar.showProjectIcon ? mapExtTopBarProjectIcon.right : parent.left
                anchors.leftMargin: 4 * mapExtTopBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 2 * mapExtTopBar.pixelScaleFactor
                anchors.bottom: parent.bottom
                visible: !mapExtTopBar.showCompact
                font: mapExtTopBar.titleFont
                color: mapExtTopBar.labelColor
                // A shared project's name comes from another member: never markup.
                textFormat: Text.PlainText
                text: mapExtTopBar.projectTitle
                renderType: mapExtTopBar.fontRenderType
            }

            Image {
                id: dropMenuIcon

                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtTopBar.pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                width: 19 * mapExtTopBar.pixelScaleFactor
                height: width
                visible: !mapExtTopBar.showCompact && mapExtTopBar.anyActionAvailable
                source: (mapExtTopBar.darkColorMode ? "qrc:/IC2/icons2/scopeBarExpandList"
                                                    : "qrc:/IC2/icons2/scopeBarExpandListWhite")
                        + mapExtTopBar.hidpi + ".png"
            }

            MouseArea {
                objectName: "mapExtTopBarProjectTitlePickerMouseArea"
                anchors.fill: parent
                hoverEnabled: true

                onEntered: parent.color = mapExtTopBar.anyActionAvailable ? "#30ffffff" : "transparent"
                onPressed: parent.color = mapExtTopBar.anyActionAvailable ? "#50ffffff" : "transparent"
                onReleased: parent.color = "transparent"
                onExited: parent.color = "transparent"
                onClicked: {
                    parent.color = "transparent"
                    if (mapExtTopBar.__projectActionAvailable)
                        mapExtTopBar.projectSettingsClicked()
                    if (mapExtTopBar.__contextActionAvailable)
                        mapExtTopBar.contextSettingsClicked()
                    if (mapExtTopBar.__dashboardActionAvailable)
                        mapExtTopBar.dashboardSettingsClicked()
                }
            }
        }

        Text {
            id: mapExtTopBarProjectSubtitle

            objectName: "mapExtTopBarProjectSubtitle"
            anchors.left: parent.left
            anchors.leftMargin: 18 * mapExtTopBar.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 120 * mapExtTopBar.pixelScaleFactor
            anchors.top: mapExtTopBarProjectTitlePicker.bottom
            anchors.topMargin: -2 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            font: mapExtTopBar.subtitleFont
            color: mapExtTopBar.labelColor
            renderType: mapExtTopBar.fontRenderType
            text: mapExtTopBar.subtitleText()
        }

        Text {
            id: mapExtTopBarProjectDuration

            objectName: "mapExtTopBarProjectDuration"
            anchors.right: parent.right
            anchors.rightMargin: 16 * mapExtTopBar.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 10 * mapExtTopBar.pixelScaleFactor
            height: 14 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            font: mapExtTopBar.projectCalcFont
            color: mapExtTopBar.labelColor
            textFormat: Text.PlainText
            text: mapExtTopBar.projectDuration
            renderType: mapExtTopBar.fontRenderType
        }

        Text {
            id: mapExtTopBarProjectProgress

            objectName: "mapExtTopBarProjectProgress"
            anchors.right: parent.right
            anchors.rightMargin: 16 * mapExtTopBar.pixelScaleFactor
            anchors.top: mapExtTopBarProjectDuration.bottom
            height: 14 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            smooth: true
            font: mapExtTopBar.projectCalcFont
            color: mapExtTopBar.labelColor
            textFormat: Text.PlainText
            text: mapExtTopBar.projectProgress
            renderType: mapExtTopBar.fontRenderType
        }

        MapExtTopBarButton {
            id: mapExtTopBarPickerMyDay

            objectName: "mapExtTopBarPickerMyDay"
            bar: mapExtTopBar
            anchors.left: parent.left
            anchors.leftMargin: mapExtTopBar.touchPlatform ? 0 : 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            iconBase: "pics/ToolbarMyDayButton"
            toolTipText: qsTr("<b>My Day</b><br/>Show My Day View")

            onClicked: QtHandler.viewMyDayPanel()
        }

        MapExtTopBarButton {
            id: mapExtTopBarHistoryBack

            objectName: "mapExtTopBarHistoryBack"
            bar: mapExtTopBar
            anchors.left: mapExtTopBarPickerMyDay.right
            anchors.leftMargin: mapExtTopBar.touchPlatform ? 0 : 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            visible: mapExtTopBar.showHistoryButtonSet
            iconBase: "pics/LeftArrow"
            iconOpacity: mapExtTopBar.historyCount > 1 ? 1 : 0.42
            toolTipText: qsTr("<b>Back</b><br/>Go back to the previously displayed project, review panel or context")

            onClicked: QtHandler.goToPrevInHistory()
        }

        MapExtTopBarButton {
            id: mapExtTopBarHistoryNext

            objectName: "mapExtTopBarHistoryNext"
            bar: mapExtTopBar
            anchors.left: mapExtTopBarHistoryBack.right
            anchors.leftMargin: mapExtTopBar.touchPlatform ? 0 : 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            visible: mapExtTopBar.showHistoryButtonSet
            iconBase: "pics/RightArrow"
            iconOpacity: mapExtTopBar.forwardHistoryCount > 0 ? 1 : 0.42
            toolTipText: qsTr("<b>Next</b><br/>Go forward to the next project, review panel or context in your history")

            onClicked: QtHandler.goToNextInHistory()
        }

        MapExtTopBarButton {
            id: mapExtTopBarPickerListView

            objectName: "mapExtTopBarPickerListView"
            bar: mapExtTopBar
            anchors.right: mapExtTopBarPickerMindMapView.left
            anchors.rightMargin: 2 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            visible: mapExtTopBar.viewStyleSelectionEnabled && !mapExtTopBar.showMinimalButtonSet
            iconBase: "pics/ToolbarListModeButton"
            iconAlignedToPixels: true
            selected: mapExtTopBar.currentMapStyle === 2
            toolTipText: qsTr("<b>List View</b><br/>Show tasks as list")

            onClicked: QtHandler.viewAsList()
        }

        MapExtTopBarButton {
            id: mapExtTopBarPickerMindMapView

            objectName: "mapExtTopBarPickerMindMapView"
            bar: mapExtTopBar
            anchors.right: mapExtTopBarPickerWBSView.left
            anchors.rightMargin: 2 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            visible: mapExtTopBarPickerListView.visible
            iconBase: "pics/ToolbarMapModeButton"
            selected: mapExtTopBar.currentMapStyle === 0
            toolTipText: qsTr("<b>Mind Map View</b><br/>Show tasks as Mind Map")

            onClicked: QtHandler.viewAsMindMap()
        }

        MapExtTopBarButton {
            id: mapExtTopBarPickerWBSView

            objectName: "mapExtTopBarPickerWBSView"
            bar: mapExtTopBar
            anchors.right: mapExtTopBarCalendarToggle.visible ? mapExtTopBarCalendarToggle.left : parent.right
            anchors.rightMargin: (mapExtTopBarCalendarToggle.visible ? 8 : 12) * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            visible: mapExtTopBarPickerListView.visible
            iconBase: "pics/ToolbarWBSModeButton"
            selected: mapExtTopBar.currentMapStyle === 1
            toolTipText: qsTr("<b>WBS View</b><br/>Show tasks as Work Breakdown Structure (WBS)")

            onClicked: QtHandler.viewAsWBS()
        }

        MapExtTopBarButton {
            id: mapExtTopBarCalendarToggle

            objectName: "mapExtTopBarCalendarToggle"
            bar: mapExtTopBar
            anchors.right: parent.right
            width: mapExtTopBar.stylePickerSmallWidth
            visible: !Platform.isDesktop(mapExtTopBar.platformName)
            iconBase: "qrc:/IC2/icons2/scopeBarCollapseRight2"
            iconSuffix: ""
            iconSize: 19 * mapExtTopBar.pixelScaleFactor
            toolTipText: qsTr("<b>Toggle Calendar</b><br/>Show/hide calendar preview sidebar")

            onClicked: QtHandler.toggleSideBarRightTriggered()
        }
    }

    Rectangle {
        id: readOnlyOverlay_

        objectName: "readOnlyOverlay_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 14 * mapExtTopBar.pixelScaleFactor
        color: "#80b73135"
        visible: mapExtTopBar.projectIsReadOnly || mapExtTopBar.joinedProjectAsTeamMember

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: mapExtTopBar.divisionLineColor
        }

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: mapExtTopBar.projectCalcFont
            renderType: mapExtTopBar.fontRenderType
            text: qsTr("Read Only")
        }
    }

    // Never drawn: holds the text and pointer position of the button under the
    // pointer and asks the controller for a standard tool tip after a rest.
    Item {
        id: toolTip

        property string text: ""
        property int mx: 0
        property int my: 0

        function mouseMovedXY(mouseX, mouseY) {
            QtHandler.hideToolTip()
            toolTipShowTimer.restart()
            my = mouseY
            mx = mouseX
        }

        function mouseExited() {
            toolTipShowTimer.stop()
            QtHandler.hideToolTip()
        }

        objectName: "toolTip"
        visible: false

        Timer {
            id: toolTipShowTimer

            interval: 1000
            repeat: false

            onTriggered: {
                if (Platform.isWindowedDesktop(mapExtTopBar.platformName))
                    QtHandler.showHeaderToolTip(toolTip.mx, toolTip.my + 24 * mapExtTopBar.pixelScaleFactor,
                                                toolTip.text)
            }
        }
    }
}
