import QtQuick 2.7
import "../../../QMLUI/Map/Platform.js" as Platform

// The window decoration the shell draws itself on the two desktop systems:
// a bar that moves the window when dragged, with the close, minimize and
// zoom buttons in the macOS manner (circles at the left) or the Windows
// manner (flat buttons at the right). The buttons and the drag ask the
// controller; the scene itself moves or closes nothing.
Rectangle {
    id: window_bar_decoration_

    property var window: null
    property string platformName: ""
    property real pixelScaleFactor: 1
    property string iconSet: "qrc:/ISD/QMLUI/Map/IconSetDark/"
    readonly property bool isMac_: Platform.isMac(platformName)
    readonly property bool isWindows_: Platform.isWindows(platformName)
    readonly property bool windowActive_: window ? window.active : false

    objectName: "window_bar_decoration_"
    height: (isMac_ ? 20 : isWindows_ ? 23 : 0) * pixelScaleFactor
    visible: isMac_ || isWindows_

    ShellDragArea {
        id: window_bar_decoraction_drag_area_

        anchors.fill: window_bar_decoration_
        window: window_bar_decoration_.window
    }

    Item {
        id: mac_window_decoration_

        property bool hovered_: false

        anchors.left: window_bar_decoration_.left
        anchors.top: window_bar_decoration_.top
        width: 68 * window_bar_decoration_.pixelScaleFactor
        height: 20 * window_bar_decoration_.pixelScaleFactor
        visible: window_bar_decoration_.isMac_

        MouseArea {
            id: macHover_

            anchors.fill: mac_window_decoration_
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            onEntered: mac_window_decoration_.hovered_ = true
            onExited: mac_window_decoration_.hovered_ = false
        }

        ShellMacButton {
            id: menu_close_mac_

            objectName: "menu_close_mac_"
            anchors.left: mac_window_decoration_.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: mac_window_decoration_.verticalCenter
            anchors.verticalCenterOffset: 1 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            activeColor: "#e95959"
            windowActive: window_bar_decoration_.windowActive_
            symbolShown: mac_window_decoration_.hovered_
            symbolSource: window_bar_decoration_.iconSet + "decorationClose.png"
            onTriggered: QtHandler.closeWindow()
        }

        ShellMacButton {
            id: menu_minimize_mac_

            objectName: "menu_minimize_mac_"
            anchors.left: menu_close_mac_.right
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: mac_window_decoration_.verticalCenter
            anchors.verticalCenterOffset: 1 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            activeColor: "#f2be41"
            windowActive: window_bar_decoration_.windowActive_
            symbolShown: mac_window_decoration_.hovered_
            symbolSource: window_bar_decoration_.iconSet + "decorationMinimize.png"
            onTriggered: QtHandler.minimizeWindow()
        }

        ShellMacButton {
            id: menu_zoom_mac_

            objectName: "menu_zoom_mac_"
            anchors.left: menu_minimize_mac_.right
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: mac_window_decoration_.verticalCenter
            anchors.verticalCenterOffset: 1 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            activeColor: "#60d145"
            windowActive: window_bar_decoration_.windowActive_
            symbolShown: mac_window_decoration_.hovered_
            symbolSource: window_bar_decoration_.iconSet + "decorationZoom.png"
            onTriggered: QtHandler.zoomWindow()
        }
    }

    // The buttons run leftwards from the group's right edge and may reach
    // past its left edge: the group does not clip.
    Item {
        id: win_window_decoration_

        anchors.right: window_bar_decoration_.right
        anchors.top: window_bar_decoration_.top
        width: 68 * window_bar_decoration_.pixelScaleFactor
        height: 20 * window_bar_decoration_.pixelScaleFactor
        visible: window_bar_decoration_.isWindows_

        ShellWinButton {
            id: menu_close_win_

            objectName: "menu_close_win_"
            anchors.right: win_window_decoration_.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: win_window_decoration_.top
            width: 46 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            restingColor: window_bar_decoration_.windowActive_ ? "#c75050" : "#bcbcbc"
            hoverColor: "#e04243"
            symbolSource: "qrc:/ISW/QMLUI/Map/IconSetWhite/winClose.png"
            onTriggered: QtHandler.closeWindow()
        }

        ShellWinButton {
            id: menu_zoom_win_

            objectName: "menu_zoom_win_"
            anchors.right: menu_close_win_.left
            anchors.rightMargin: 1 * pixelScaleFactor
            anchors.top: win_window_decoration_.top
            width: 26 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            symbolSource: hoverIconSet + "winZoom.png"
            onTriggered: QtHandler.zoomWindow()
        }

        ShellWinButton {
            id: menu_minimize_win_

            objectName: "menu_minimize_win_"
            anchors.right: menu_zoom_win_.left
            anchors.rightMargin: 1 * pixelScaleFactor
            anchors.top: win_window_decoration_.top
            width: 26 * pixelScaleFactor
            pixelScaleFactor: window_bar_decoration_.pixelScaleFactor
            symbolSource: hoverIconSet + "winMinimize.png"
            onTriggered: QtHandler.minimizeWindow()
        }
    }
}
