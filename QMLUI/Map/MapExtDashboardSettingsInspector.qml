import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import "Platform.js" as Platform

// The dashboard settings inspector: one on/off button for each statistics
// tile and built-in list the project dashboard can show. The controller sets
// the display properties from the stored tiles; a click asks it to switch
// that tile, after which it stores the tiles, rebuilds the dashboard and
// sets the buttons again. Projects are put on the dashboard elsewhere.
Rectangle {
    id: mapExtProjectSettingsInspector

    // Set by the controller: whether each tile is on the dashboard.
    property bool displayStatsCompletionWeekly: false
    property bool displayStatsCompletionDaily: false
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    property bool displayFlagged: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false

    // State.
    property bool itemIsLoading: false
    readonly property string platformName_: XAGlobalsHandler.platformName
    property bool enableToolTips: Platform.isWindowedDesktop(platformName_)
    readonly property Item toolTipHolder: toolTip

    // Shared look.
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property color deactivatedTextColor: "#6b6b6b"
    property color activatedTextColor: "black"
    property color divisionLineColor: "#c8c7cc"
    property bool runsOnDesktop: !Platform.isTouch(platformName_)
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (runsOnDesktop ? 32 : 48) * pixelScaleFactor
    property int labelFontSize: layoutFontBaseSize + (runsOnDesktop ? 0 : 5)
    property font labelFont: QtHandler ? QtHandler.lightFont(labelFontSize) : Qt.font({"pixelSize": labelFontSize})

    function initUIFromValues() {
        console.debug(log_, "mapExtProjectSettingsInspector initUIFromValues: ")
    }

    // A button's click: in-place edits end and the pickers close; unless a
    // load runs, the controller switches the tile of that order code.
    function togglePanel_(order) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return
        QtHandler.toggleProjectDashboard(order)
    }

    objectName: "mapExtProjectSettingsInspector"
    focus: true

    MouseArea {
        anchors.fill: parent
        onPressed: {
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
        }
    }

    ScrollView {
        id: extInspectorScrollView

        // A y in the scrolled item as a y in the inspector.
        function mapY2Scroll(realY) {
            return realY - flickableItem.contentY
        }

        objectName: "extInspectorScrollView"
        anchors.fill: parent
        focus: true
        Component.onCompleted: flickableItem.pixelAligned = true

        Item {
            id: extInspectorTaskDetailsScrollArea

            objectName: "extInspectorTaskDetailsScrollArea"
            width: extInspectorScrollView.viewport.width
            height: 500 * mapExtProjectSettingsInspector.pixelScaleFactor

            Item {
                id: extInspectorDashboardDefaults

                objectName: "extInspectorDashboardDefaults"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtProjectSettingsInspector.labelLineHeight
                focus: true

                Image {
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * mapExtProjectSettingsInspector.pixelScaleFactor
                    height: 24 * mapExtProjectSettingsInspector.pixelScaleFactor
                    source: "pics/project" + mapExtProjectSettingsInspector.hidpi + ".png"
                }

                Text {
                    id: extInspectorDashboardDefaultsLabel

                    objectName: "extInspectorDashboardDefaultsLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 44 * mapExtProjectSettingsInspector.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    font: mapExtProjectSettingsInspector.labelFont
                    renderType: mapExtProjectSettingsInspector._globalFontRenderType
                    color: mapExtProjectSettingsInspector.activatedTextColor
                    text: qsTr("Show default panels")
                }

                InspectorDivisionLine {
                    inspector: mapExtProjectSettingsInspector
                    height: 1 * mapExtProjectSettingsInspector.pixelScaleFactor
                }

                // Takes the row's presses, which change nothing here.
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: mapExtProjectSettingsInspector.enableToolTips
                    onEntered: toolTip.text = qsTr("<b>Default Panels</b><br/>Choose the statistics and lists the Project Dashboard shows.")
                    onPositionChanged: toolTip.mouseMovedXY(mouse.x + extInspectorDashboardDefaults.x,
                                                            extInspectorScrollView.mapY2Scroll(mouse.y + extInspectorDashboardDefaults.y))
                    onExited: toolTip.mouseExited()
                }
            }

            Column {
                id: extInspectorDashboardDefaultsColumn

                objectName: "extInspectorDashboardDefaultsColumn"
                anchors.top: extInspectorDashboardDefaults.bottom
                anchors.left: parent.left
                anchors.leftMargin: 44 * mapExtProjectSettingsInspector.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 8 * mapExtProjectSettingsInspector.pixelScaleFactor

                DashboardPanelSwitch {
                    id: extInspectorDashboardStatsPicker0

                    objectName: "extInspectorDashboardStatsPicker0"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Weekly Statistics")
                    segmentSelected: mapExtProjectSettingsInspector.displayStatsCompletionWeekly
                    order: 100
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardStatsPicker1

                    objectName: "extInspectorDashboardStatsPicker1"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Daily Statistics")
                    segmentSelected: mapExtProjectSettingsInspector.displayStatsCompletionDaily
                    order: 101
                }

                // Statistics above, lists below.
                Item {
                    width: parent.width
                    height: 5 * mapExtProjectSettingsInspector.pixelScaleFactor

                    Rectangle {
                        y: 2 * mapExtProjectSettingsInspector.pixelScaleFactor
                        width: parent.width
                        height: 1
                        color: mapExtProjectSettingsInspector.divisionLineColor
                    }
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker0

                    objectName: "extInspectorDashboardDefaultsPicker0"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Inbox")
                    segmentSelected: mapExtProjectSettingsInspector.displayInbox
                    order: 0
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker1

                    objectName: "extInspectorDashboardDefaultsPicker1"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Overdue")
                    segmentSelected: mapExtProjectSettingsInspector.displayOverdue
                    order: 1
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker2

                    objectName: "extInspectorDashboardDefaultsPicker2"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Today")
                    segmentSelected: mapExtProjectSettingsInspector.displayToday
                    order: 2
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker3

                    objectName: "extInspectorDashboardDefaultsPicker3"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("This Week")
                    segmentSelected: mapExtProjectSettingsInspector.displayThisWeek
                    order: 3
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker4

                    objectName: "extInspectorDashboardDefaultsPicker4"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Flagged")
                    segmentSelected: mapExtProjectSettingsInspector.displayFlagged
                    order: 4
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker5

                    objectName: "extInspectorDashboardDefaultsPicker5"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Someday")
                    segmentSelected: mapExtProjectSettingsInspector.displaySomeday
                    order: 5
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker6

                    objectName: "extInspectorDashboardDefaultsPicker6"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Everything")
                    segmentSelected: mapExtProjectSettingsInspector.displayEverything
                    order: 6
                }

                DashboardPanelSwitch {
                    id: extInspectorDashboardDefaultsPicker7

                    objectName: "extInspectorDashboardDefaultsPicker7"
                    inspector: mapExtProjectSettingsInspector
                    segmentTitle: qsTr("Priority")
                    segmentSelected: mapExtProjectSettingsInspector.displayPriority
                    order: 7
                }
            }

            Rectangle {
                anchors.bottom: extInspectorDashboardDefaultsColumn.bottom
                anchors.left: parent.left
                anchors.leftMargin: 38 * mapExtProjectSettingsInspector.pixelScaleFactor
                anchors.right: parent.right
                height: 1 * mapExtProjectSettingsInspector.pixelScaleFactor
                color: mapExtProjectSettingsInspector.divisionLineColor
            }
        }
    }

    // Scrolling the panel closes the pickers.
    Connections {
        target: extInspectorScrollView.flickableItem

        function onContentYChanged() {
            QtHandler.closeAllPickers()
        }
    }

    InspectorToolTip {
        id: toolTip

        x: 60 * mapExtProjectSettingsInspector.pixelScaleFactor
        width: 240 * mapExtProjectSettingsInspector.pixelScaleFactor
        height: 60 * mapExtProjectSettingsInspector.pixelScaleFactor
        platformName: mapExtProjectSettingsInspector.platformName_
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
