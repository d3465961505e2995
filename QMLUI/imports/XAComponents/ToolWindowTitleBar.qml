import QtQuick 2.7
import "../../Map/Platform.js" as Platform

// The title row of a frameless tool window over the window's ground: the
// ground with its border, a faint sheen along the top edge of an active
// window, the title, a strip along the top edge that drags the window and a
// close button. Presses and moves on the strip are reported as
// dragStarted and dragMoved (for the window's controller, which moves the
// native window by the pointer's offset), a click on the close button as
// closeClicked(). The dark and the white title bar set its colours.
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
    readonly property bool onWindows: Platform.isWindows(XAGlobalsHandler.platformName)

    // The look.
    property color groundColor: "white"
    property real groundOpacity: 1
    property real cornerRadius: isWindowsLook ? 0 : 6
    property bool sheenShown: true
    property color titleColor: "black"
    property real titleTopMargin: 0
    // Below 0 the title is as high as its text.
    property real titleHeight: -1
    // The close mark shows also without the pointer over it, in this colour.
    property bool closeMarkAlwaysShown: isWindowsLook
    property color closeMarkColor: "white"

    signal dragStarted(real x, real y)
    signal dragMoved(real x, real y)
    signal closeClicked()

    anchors.fill: parent

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        color: maincomponent.groundColor
        opacity: maincomponent.groundOpacity
        smooth: true
        clip: true
        radius: maincomponent.cornerRadius
        border.width: maincomponent.windowDrawBorder ? 1 : 0
        border.color: maincomponent.isWindowsLook ? (maincomponent.isFocused ? "black" : "#333333") : "white"

        Item {
            id: titlebarBackgroundTopClip

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 10 * maincomponent.pixelScaleFactor
            clip: true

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
                radius: maincomponent.cornerRadius
                color: maincomponent.isFocused ? "#ffffff" : "#00000000"
                visible: maincomponent.sheenShown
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

            onPressed: maincomponent.dragStarted(mouse.x, mouse.y)
            onPositionChanged: maincomponent.dragMoved(mouse.x, mouse.y)
        }
    }

    Text {
        id: labelWindowTitle

        objectName: "labelWindowTitle"
        anchors.top: parent.top
        anchors.topMargin: maincomponent.titleTopMargin
        anchors.left: parent.left
        anchors.leftMargin: 25 * maincomponent.pixelScaleFactor
        anchors.right: parent.right
        height: maincomponent.titleHeight >= 0 ? maincomponent.titleHeight : implicitHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        smooth: true
        color: maincomponent.titleColor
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
            visible: maincomponent.closeMarkAlwaysShown || titlebarCloseFrame.isHovering
            color: maincomponent.closeMarkAlwaysShown && !titlebarCloseFrame.isHovering ? maincomponent.closeMarkColor
                                                                                         : "black"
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
            onClicked: maincomponent.closeClicked()
        }
    }
}
