import QtQuick 2.7

// Note-paper title strip of the note window. In its own window on the desktop
// platforms it is a thin strip with a close box; shown in place (or on any
// other platform) it is taller and closes with a "Done" text button.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    property bool windowGotFocus: false
    property int radius: 0
    property bool displayInplace: false
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()

    readonly property string platformOS: XAGlobalsHandler.platformName
    readonly property bool closeBoxMac: platformOS === "osx" && !displayInplace
    readonly property bool closeBoxWindows: platformOS === "windows" && !displayInplace
    readonly property bool windowMode: closeBoxMac || closeBoxWindows

    width: 300 * pixelScaleFactor
    height: (windowMode ? 19 : 32) * pixelScaleFactor

    Item {
        id: background

        anchors.fill: parent
        clip: true

        Rectangle {
            id: titlebarBackgroundTop

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.round(maincomponent.height / 2)
            radius: maincomponent.radius
            color: "#fdfdcf"
        }

        Rectangle {
            id: titlebarBackgroundBottom

            anchors.top: titlebarBackgroundTop.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            color: "#fdfdcf"
        }

        Rectangle {
            id: titleBarBackgroundActiveShade

            anchors.fill: parent
            radius: maincomponent.radius
            color: "#a0ffffff"
            visible: maincomponent.platformOS === "windows" && !maincomponent.windowGotFocus
        }

        MouseArea {
            id: titlebarDragArea

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            hoverEnabled: false
            visible: !maincomponent.displayInplace

            onPressed: QtWindowHandler.startMoveTrigger(mouse.x, mouse.y)
            onPositionChanged: QtWindowHandler.moveTrigger(mouse.x, mouse.y)
        }
    }

    Text {
        id: labelWindowTitle

        anchors.top: parent.top
        anchors.topMargin: (maincomponent.windowMode ? 1 : 4) * maincomponent.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 25 * maincomponent.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 25 * maincomponent.pixelScaleFactor
        height: (maincomponent.windowMode ? 19 : 23) * maincomponent.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        color: maincomponent.displayInplace ? "#444444" : "black"
        renderType: maincomponent.fontRenderType
        font.bold: false
        font.pixelSize: (maincomponent.windowMode ? 11
                         : (maincomponent.platformOS === "winrt" && !maincomponent.displayInplace ? 13 : 15))
                        * maincomponent.pixelScaleFactor
        font.family: {
            switch (maincomponent.platformOS) {
            case "osx": return "Helvetica Neue"
            case "ios": return "Lucida Grande"
            case "windows": return "Segoe UI Light"
            case "winrt": return "Segoe UI"
            default: return "Arial"
            }
        }
        text: maincomponent.windowTitle
    }

    Rectangle {
        id: titlebarCloseFrame

        property bool isHovering: false

        x: maincomponent.closeBoxMac ? 5 * maincomponent.pixelScaleFactor
           : maincomponent.closeBoxWindows ? maincomponent.width - 40 * maincomponent.pixelScaleFactor
           : maincomponent.width - 12 * maincomponent.pixelScaleFactor - titlebarCloseLabel.implicitWidth
        y: (maincomponent.closeBoxWindows ? 1 : 4) * maincomponent.pixelScaleFactor
        width: maincomponent.closeBoxMac ? 12 * maincomponent.pixelScaleFactor
               : maincomponent.closeBoxWindows ? 36 * maincomponent.pixelScaleFactor
               : titlebarCloseLabel.implicitWidth
        height: (maincomponent.closeBoxMac ? 12 : maincomponent.closeBoxWindows ? 18 : 23) * maincomponent.pixelScaleFactor
        radius: maincomponent.closeBoxWindows || maincomponent.platformOS !== "osx" ? 0 : 6 * maincomponent.pixelScaleFactor
        color: maincomponent.closeBoxMac ? (isHovering || maincomponent.windowGotFocus ? "#ef5c54" : "#dddddd")
               : maincomponent.closeBoxWindows && isHovering ? "#d7e2f3" : "transparent"

        Text {
            id: titlebarCloseLabel

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: maincomponent.fontRenderType
            visible: !maincomponent.closeBoxMac || titlebarCloseFrame.isHovering
            color: maincomponent.closeBoxMac ? "black"
                   : maincomponent.closeBoxWindows ? (titlebarCloseFrame.isHovering ? "black" : "#777777")
                   : "#4d9ade"
            font.pixelSize: (maincomponent.windowMode ? 10 : 15) * maincomponent.pixelScaleFactor
            font.family: {
                if (maincomponent.closeBoxMac)
                    return "Helvetica Neue"
                if (maincomponent.closeBoxWindows)
                    return "Segoe UI Light"
                switch (maincomponent.platformOS) {
                case "ios": return "Helvetica Neue"
                case "windows": return "Segoe UI Light"
                case "winrt": return "Segoe UI"
                default: return "Arial"
                }
            }
            text: maincomponent.windowMode ? "X" : qsTr("Done")
        }

        MouseArea {
            id: titlebarCloseImageMouseArea

            objectName: "titlebarCloseImageMouseArea"

            anchors.fill: parent
            hoverEnabled: true

            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                console.log("titlebarCloseImageMouseArea")
                QtWindowHandler.hideCommentInspector()
            }
        }
    }
}
