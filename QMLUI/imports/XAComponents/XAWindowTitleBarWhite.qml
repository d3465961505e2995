import QtQuick 2.7
import "../../Map/Platform.js" as Platform

// Frame and title row of a frameless white tool window: the window's white
// ground with its border, the title, a strip along the top edge that drags
// the window and a close button. It moves and hides nothing itself: presses
// and moves on the strip and the close click go to the window's controller.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    // "1" while the host window is active; any other text counts as inactive.
    property string windowGotFocus: "0"
    property string platformID: "MAC"
    property bool windowDrawBorder: false
    property alias showCloseButton: titlebarCloseFrame.visible
    property alias radius: titlebarBackgroundTop.radius

    readonly property bool isFocused: windowGotFocus === "1"
    readonly property bool isWindowsLook: platformID === "WIN"
    readonly property bool isMacLook: platformID === "MAC"
    // The close mark follows the system the scene runs on, not the look.
    readonly property bool onWindows: Platform.isWindows(XAGlobalsHandler.platformName)

    anchors.fill: parent

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        color: "#ffffff"
        opacity: 1
        smooth: true
        clip: true
        radius: maincomponent.isWindowsLook ? 0 : 6
        border.width: maincomponent.windowDrawBorder ? 1 : 0
        border.color: maincomponent.isWindowsLook ? (maincomponent.isFocused ? "black" : "#333333") : "white"

        Item {
            id: titlebarBackgroundTopClip

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 10 * maincomponent.pixelScaleFactor
            clip: true

            // A faint light band along the top edge of an active window.
            Rectangle {
                id: titlebarBackgroundTop

                objectName: "titlebarBackgroundTop"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 19 * maincomponent.pixelScaleFactor
                clip: true
                smooth: true
                opacity: 0.3
                radius: maincomponent.isWindowsLook ? 0 : 6
                color: maincomponent.isFocused ? "#ffffff" : "#00000000"
            }
        }

        MouseArea {
            id: titlebarDragArea

            objectName: "titlebarDragArea"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 19 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton

            onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
        }
    }

    Text {
        id: labelWindowTitle

        objectName: "labelWindowTitle"
        anchors.top: parent.top
        anchors.topMargin: 3 * maincomponent.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 25 * maincomponent.pixelScaleFactor
        anchors.right: parent.right
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        smooth: true
        opacity: 1
        color: "#222222"
        font.bold: false
        font.pixelSize: 11 * maincomponent.pixelScaleFactor
        font.family: maincomponent.isMacLook ? "Lucida Grande" : "MS Shell Dlg 2"
        // Names come from other members and sync peers: never read as markup.
        textFormat: Text.PlainText
        text: maincomponent.windowTitle
    }

    Rectangle {
        id: titlebarCloseFrame

        property bool isHovering: false

        objectName: "titlebarCloseFrame"
        x: maincomponent.isMacLook ? 5 * maincomponent.pixelScaleFactor
                                   : maincomponent.width - 40 * maincomponent.pixelScaleFactor
        y: (maincomponent.isMacLook ? 4 : 1) * maincomponent.pixelScaleFactor
        width: (maincomponent.isMacLook ? 12 : 36) * maincomponent.pixelScaleFactor
        height: (maincomponent.isMacLook ? 12 : 18) * maincomponent.pixelScaleFactor
        radius: maincomponent.isMacLook ? 6 * maincomponent.pixelScaleFactor : 0
        color: maincomponent.isMacLook ? (isHovering ? "#ef5c54" : "#dddddd")
                                       : (isHovering ? "#d7e2f3" : "transparent")

        Text {
            objectName: "titlebarCloseMark"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: maincomponent.onWindows || titlebarCloseFrame.isHovering
            color: maincomponent.onWindows && !titlebarCloseFrame.isHovering ? "#777777" : "black"
            font.family: "Arial"
            font.pixelSize: 10 * maincomponent.pixelScaleFactor
            text: "X"
        }

        MouseArea {
            id: titlebarCloseImageMouseArea

            objectName: "titlebarCloseImageMouseArea"
            anchors.fill: parent
            hoverEnabled: true

            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: QtHandler.hide()
        }
    }
}
