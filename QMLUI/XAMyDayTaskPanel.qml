import QtQml 2.12
import QtQuick 2.15
import QtQuick.Controls 1.4
import com.zanderwick.ListModelRelay 1.0
import "XAMyDayPlatform.js" as MyDayPlatform

// The task list of the My Day window: the tabs TODAY, INBOX and OVERDUE above
// the tasks of the chosen list; a click on a row completes its task, a second
// click opens it again. The controller sets the model for the tab on show.
// Rows exist only for the part of the list on show and are used again as
// the list scrolls.
Item {
    id: taskPanel

    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property QtObject model: null
    property alias selectedTab: tabBar_.selectedTab
    property color panelbaseColor: "transparent"
    property color textColor: "white"
    property color boxFillColor: XAGlobalsHandler.addAlphaToColor(textColor, 8)
    property color divisionLineColor: XAGlobalsHandler.addAlphaToColor(textColor, 20)
    // The check box is the row's only mark of where to tick the task: it
    // stands out from the window's ground over any desktop.
    property color checkBoxColor: XAGlobalsHandler.addAlphaToColor(textColor, 140)
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 2)
    property int baseSize: platformFontAdjust + 12
    property int _globalFontRenderType: Text.NativeRendering
    property font tabFont
    property font taskFont
    property font infoFont
    property bool touchBorders: ["ios", "android", "winrt"].indexOf(platformName) >= 0
    // Counts the lists set: each row starts afresh with every new list.
    property int listNumber: 0

    function changeTabBarSelection(selection) {
        console.debug(log_, "XAMyDayTaskPanel changeTabBarSelection(selection) " + selection)
        selectedTab = selection
        QtMyDayHandler.updateModelForMyDay()
    }

    // The rows stay and show the new list's tasks, laid out at once.
    onModelChanged: {
        console.debug(log_, "XAMyDayTaskPanel MODEL CHANGED " + (model ? model.count : undefined))
        ++listNumber
        taskRows_.source = model
        taskListView_.forceLayout()
    }
    Component.onCompleted: {
        tabFont = QtMyDayHandler.lightFont(baseSize * pixelScaleFactor)
        infoFont = QtMyDayHandler.thinFont((baseSize + 4) * pixelScaleFactor)
        taskFont = MyDayPlatform.isMac(platformName) ? QtMyDayHandler.thinFont(baseSize * pixelScaleFactor)
                                                     : QtMyDayHandler.lightFont(baseSize * pixelScaleFactor)
    }

    Rectangle {
        anchors.fill: parent
        color: taskPanel.panelbaseColor
    }

    Rectangle {
        id: tabBar_

        objectName: "tabBar_"
        property int selectedTab: 0
        property int buttonCount: 3
        property int buttonWidth: Math.floor(width / buttonCount)

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: (["ios", "android", "winrt"].indexOf(taskPanel.platformName) >= 0 ? 32 : 24) * taskPanel.pixelScaleFactor
        color: taskPanel.boxFillColor

        XAMyDayTab {
            id: tabLeft_

            objectName: "tabLeft_"
            anchors.left: parent.left
            width: parent.buttonWidth
            text: qsTr("TODAY")
            index: 0
            panel: taskPanel
        }
        XAMyDayTab {
            id: tabCenter_

            objectName: "tabCenter_"
            anchors.left: tabLeft_.right
            anchors.right: tabRight_.left
            text: qsTr("INBOX")
            index: 1
            panel: taskPanel
        }
        XAMyDayTab {
            id: tabRight_

            objectName: "tabRight_"
            anchors.right: parent.right
            width: parent.buttonWidth
            text: qsTr("OVERDUE")
            index: 2
            panel: taskPanel
        }
    }

    Rectangle {
        id: taskView_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar_.bottom
        anchors.bottom: parent.bottom
        color: "transparent"

        ScrollView {
            anchors.fill: parent

            ListView {
                id: taskListView_

                objectName: "taskListView_"
                pixelAligned: true
                reuseItems: true
                model: ListModelRelay {
                    id: taskRows_
                }
                delegate: taskListViewItemComponent_
            }
        }

        Text {
            objectName: "noTasksLabel_"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 48 * taskPanel.pixelScaleFactor
            opacity: 0.82
            text: qsTr("No tasks")
            color: taskPanel.textColor
            font: taskPanel.infoFont
            renderType: taskPanel._globalFontRenderType
            visible: taskListView_.count === 0
        }
    }

    Component {
        id: taskListViewItemComponent_

        Item {
            id: taskListViewItem_

            objectName: "taskListViewItem_"
            property bool inHover: false
            property bool itemCompleted: false
            property string taskUID: uid
            property bool openSubtasks: QtMyDayHandler.hasOpenSubtasks(uid)
            property int listNumber: taskPanel.listNumber

            // Each new list, and a row used again, shows its task afresh.
            function reset() {
                inHover = false
                itemCompleted = false
            }

            width: taskListView_.width
            height: 32 * taskPanel.pixelScaleFactor
            onListNumberChanged: reset()
            // A row waiting to be used again is not on show.
            ListView.onPooled: visible = false
            ListView.onReused: {
                reset()
                visible = true
            }

            Rectangle {
                objectName: "checkBox_"
                x: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 24 * taskPanel.pixelScaleFactor
                height: width
                radius: 2 * taskPanel.pixelScaleFactor
                color: taskPanel.checkBoxColor
                opacity: 0.72
                border.color: taskPanel.textColor
                border.width: taskListViewItem_.inHover || taskPanel.touchBorders ? 1 : 0

                Rectangle {
                    objectName: "openSubtaskMarker_"
                    x: 10 * taskPanel.pixelScaleFactor
                    y: 10 * taskPanel.pixelScaleFactor
                    width: 10 * taskPanel.pixelScaleFactor
                    height: width
                    radius: 2 * taskPanel.pixelScaleFactor
                    color: taskPanel.divisionLineColor
                    border.color: parent.border.color
                    border.width: parent.border.width
                    visible: taskListViewItem_.openSubtasks
                }
            }

            Image {
                id: itemCompletedImage

                objectName: "itemCompletedImage"
                x: 6 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 25 * taskPanel.pixelScaleFactor
                height: 22 * taskPanel.pixelScaleFactor
                smooth: true
                source: taskListViewItem_.itemCompleted
                        ? "Map/pics/ActionCheckboxTaskOnWhite25" + taskPanel.hidpi + ".png" : ""
                visible: taskListViewItem_.itemCompleted
            }

            Text {
                objectName: "itemTitle_"
                anchors.left: parent.left
                anchors.leftMargin: 40 * taskPanel.pixelScaleFactor
                anchors.right: itemReviewDTTag.left
                anchors.rightMargin: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                // Task titles come from other devices too: never markup.
                textFormat: Text.PlainText
                text: name
                color: taskPanel.textColor
                font: taskPanel.taskFont
                renderType: taskPanel._globalFontRenderType
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Text {
                id: itemReviewDTTag

                objectName: "itemReviewDTTag"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: implicitWidth
                textFormat: Text.PlainText
                // A task without a review date has no date to pass.
                text: review_dt instanceof Date ? QtMyDayHandler.dayMarkupFromDateTime(review_dt) : ""
                color: taskPanel.textColor
                font: taskPanel.taskFont
                renderType: taskPanel._globalFontRenderType
                maximumLineCount: 1
                elide: Text.ElideRight
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: taskPanel.divisionLineColor
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: MyDayPlatform.hasHover(taskPanel.platformName)
                onEntered: {
                    if (hoverEnabled)
                        taskListViewItem_.inHover = true
                }
                onExited: {
                    if (hoverEnabled)
                        taskListViewItem_.inHover = false
                }
                onClicked: {
                    taskListViewItem_.itemCompleted = QtMyDayHandler.setCompletedStateForUID(
                                !taskListViewItem_.itemCompleted, taskListViewItem_.taskUID)
                    taskListViewItem_.inHover = false
                }
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
