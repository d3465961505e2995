import QtQuick 2.7

// Title strip of a frameless tool window: dark ground, white title and a
// close control. Presses and moves on the strip go to the window's controller,
// which moves the native window by the pointer's offset.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    // "1" while the host window is active; any other text counts as inactive.
    property string windowGotFocus: "0"
    property string platformID: "MAC"
    property bool windowDrawBorder: false
    property alias radius: titlebarBackgroundTop.radius

    readonly property bool isFocused: windowGotFocus === "1"
    readonly property bool isWindowsLook: platformID === "WIN"
    readonly property bool isMacLook: platformID === "MAC"

    anchors.fill: parent

    Rectangle {
        id: background

        anchors.fill: parent
        color: maincomponent.isFocused ? "black" : "#333333"
        radius: maincomponent.isWindowsLook ? 0 : 6 * maincomponent.pixelScaleFactor
        smooth: true
        clip: true
        border.width: maincomponent.windowDrawBorder ? 1 : 0
        border.color: maincomponent.isWindowsLook ? (maincomponent.isFocused ? "black" : "#333333") : "white"
        opacity: maincomponent.isWindowsLook ? 1 : 0.68

        Item {
            id: titlebarBackgroundTopClip

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 10 * maincomponent.pixelScaleFactor
            clip: true

            // A faint sheen along the rounded top edge of an active window.
            Rectangle {
                id: titlebarBackgroundTop

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 19 * maincomponent.pixelScaleFactor
                radius: maincomponent.isWindowsLook ? 0 : 6 * maincomponent.pixelScaleFactor
                opacity: 0.3
                color: maincomponent.isFocused ? "#ffffff" : "#00000000"
                visible: !maincomponent.isWindowsLook
            }
        }

        MouseArea {
            id: titlebarDragArea

            objectName: "titlebarDragArea"
            x: 0
            y: 0
            width: parent.width
            height: 19 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            hoverEnabled: false

            onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
        }
    }

    Text {
        id: labelWindowTitle

        anchors.top: parent.top
        x: 25 * maincomponent.pixelScaleFactor
        width: maincomponent.width - x
        height: 19 * maincomponent.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        color: "white"
        font.bold: false
        font.pixelSize: 11 * maincomponent.pixelScaleFactor
        font.family: maincomponent.isMacLook ? "Lucida Grande" : "MS Shell Dlg 2"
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
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: maincomponent.isWindowsLook || titlebarCloseFrame.isHovering
            color: maincomponent.isWindowsLook && !titlebarCloseFrame.isHovering ? "white" : "black"
            font.family: "Arial"
            font.pixelSize: 10 * maincomponent.pixelScaleFactor
            text: "X"
        }

        MouseArea {
            id: titlebarCloseImageMouseArea

            anchors.fill: parent
            hoverEnabled: true

            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                QtHandler.reviewDataChanged()
                QtHandler.hide()
            }
        }
    }
}
