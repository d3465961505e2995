import QtQuick 2.7
import "../Container/Map"
import "../../../QMLUI/Map/Platform.js" as Platform

// The main surface of the shell: the menu bar with the menu, title, add and
// settings buttons, the task map with its tap detector and keys, and the
// cloud sync badge. Opening the deck slides the pane right by the deck's
// width; while the deck is open, a click anywhere on the pane closes it.
Rectangle {
    id: normal_view_

    property var window: null
    // The shell's content area, which holds the deck state and the callbacks.
    property var shell: null
    property string platformName: ""
    property real pixelScaleFactor: 1
    // The height of the window decoration above the bar.
    property int decorationHeight: 0
    // The cloud login form shows: the map's own keys are off.
    property bool loginShown: false
    // How much of the bar's left end the desktop's drop target covers, on
    // top of all windows: the deck button moves right of it.
    property real leftEdgeInset: 0
    readonly property alias translation: game_translate_
    readonly property alias mapContainer: mapContainer_
    readonly property alias menuBar: menu_bar_
    readonly property alias title: menu_title_
    readonly property alias titleTopMargin: title_bar_center_.topMargin
    readonly property bool isMac_: Platform.isMac(platformName)
    readonly property bool isWindows_: Platform.isWindows(platformName)
    readonly property bool isAndroid_: Platform.isAndroid(platformName)
    readonly property bool isIos_: Platform.isIos(platformName)
    readonly property bool menuShown_: shell ? shell.menu_shown : false
    readonly property string iconSet_: window ? window.iconSet : "qrc:/ISD/QMLUI/Map/IconSetDark/"

    objectName: "normal_view_"
    color: isIos_ ? menu_bar_.color : "transparent"
    transform: Translate {
        id: game_translate_

        x: 0

        Behavior on x {
            SequentialAnimation {
                NumberAnimation {
                    id: slide_

                    duration: 400
                    easing.type: Easing.OutQuad
                }
                ScriptAction {
                    script: {
                        if (normal_view_.window)
                            normal_view_.window.adjustItemWidth()
                    }
                }
            }
        }
    }

    Rectangle {
        id: menu_bar_

        objectName: "menu_bar_"
        anchors.top: normal_view_.top
        anchors.topMargin: normal_view_.isMac_ || normal_view_.isWindows_ ? normal_view_.decorationHeight
                           : normal_view_.isIos_ ? 20 * normal_view_.pixelScaleFactor : 0
        width: normal_view_.width
        height: (normal_view_.isMac_ || normal_view_.isWindows_ ? 36 : normal_view_.isAndroid_ ? 48
                 : normal_view_.isIos_ ? 44 : 24) * normal_view_.pixelScaleFactor
        color: normal_view_.isMac_ ? (normal_view_.window && normal_view_.window.active ? "#dedfe3" : "#f6f6fa")
               : normal_view_.isWindows_ ? "#fbfbfb" : "#f0303030"

        ShellDragArea {
            id: moveWindowMouseArea

            anchors.fill: menu_bar_
            window: normal_view_.window
            visible: normal_view_.isMac_ || normal_view_.isWindows_
        }

        Item {
            id: title_bar_center_

            property int topMargin: 0

            anchors.top: menu_bar_.top
            anchors.topMargin: topMargin
            anchors.left: menu_bar_.left
            anchors.right: menu_bar_.right
            height: menu_bar_.height

            MenuBarButton {
                id: menu_button_

                objectName: "menu_button_"
                anchors.left: title_bar_center_.left
                anchors.leftMargin: normal_view_.leftEdgeInset
                anchors.top: title_bar_center_.top
                anchors.bottom: title_bar_center_.bottom
                width: normal_view_.window ? normal_view_.window.titlebarButtonWidth : 0
                pixelScaleFactor: normal_view_.pixelScaleFactor
                iconSet: normal_view_.iconSet_
                iconName: "854-list"
                onClicked: normal_view_.shell.onMenu()
            }

            Text {
                id: menu_title_

                property int rInset: top_settings_button_.width + add_button_.width + 4
                property int lInset: normal_view_.isAndroid_ ? menu_button_.width + 4 : rInset

                objectName: "menu_title_"
                anchors.left: title_bar_center_.left
                anchors.leftMargin: lInset
                anchors.right: title_bar_center_.right
                anchors.rightMargin: rInset
                height: title_bar_center_.height
                text: qsTr("Zanwick")
                font.family: "Open Sans Light"
                font.pixelSize: 19 * normal_view_.pixelScaleFactor
                smooth: true
                clip: true
                color: normal_view_.isMac_ || normal_view_.isWindows_ ? "#280d20"
                       : normal_view_.isAndroid_ || normal_view_.isIos_ ? "#f4f4f4" : "white"
                horizontalAlignment: normal_view_.isAndroid_ ? Text.AlignLeft : Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter

                // On macOS the title drags the window like the rest of the bar;
                // elsewhere it takes the press and moves nothing.
                ShellDragArea {
                    id: title_ma_

                    anchors.fill: menu_title_
                    window: normal_view_.window
                    movesWindow: normal_view_.isMac_
                    onClicked: normal_view_.shell.onTitleClicked()
                }
            }

            MenuBarButton {
                id: add_button_

                objectName: "add_button_"
                anchors.right: top_settings_button_.visible ? top_settings_button_.left : title_bar_center_.right
                anchors.top: title_bar_center_.top
                anchors.bottom: title_bar_center_.bottom
                width: normal_view_.window ? normal_view_.window.titlebarButtonWidth : 0
                pixelScaleFactor: normal_view_.pixelScaleFactor
                iconSet: normal_view_.iconSet_
                iconName: "709-plus"
                onClicked: normal_view_.shell.onAdd()
            }

            MenuBarButton {
                id: top_settings_button_

                objectName: "top_settings_button_"
                anchors.right: title_bar_center_.right
                anchors.top: title_bar_center_.top
                anchors.bottom: title_bar_center_.bottom
                width: normal_view_.window ? normal_view_.window.titlebarButtonWidth : 0
                pixelScaleFactor: normal_view_.pixelScaleFactor
                iconSet: normal_view_.iconSet_
                iconName: "xa-android-settings"
                onClicked: normal_view_.shell.onSettings()
            }
        }

        Rectangle {
            id: menu_bar_bottom_line_

            anchors.left: menu_bar_.left
            anchors.right: menu_bar_.right
            anchors.bottom: menu_bar_.bottom
            height: 1
            color: "#33333333"
        }
    }

    MapContainer {
        id: mapContainer_

        anchors.top: menu_bar_.bottom
        anchors.bottom: normal_view_.bottom
        anchors.left: normal_view_.left
        anchors.right: normal_view_.right
        focus: true
        pixelScaleFactor: normal_view_.pixelScaleFactor
        color: "#f0303030"
        clip: true

        onScrollAreaChanged: {
            if (normal_view_.window)
                normal_view_.window.adjustItemWidth()
        }

        // Return, and "+" where the document below did not take it (with
        // Shift or on the keypad), while the login form does not show.
        Keys.enabled: !normal_view_.loginShown
        Keys.onReturnPressed: {
            log_.trace("MAIN.QML RETURN PRESSED")
            event.accepted = true
        }
        Keys.onPressed: {
            log_.trace("MAIN.QML::MapContainer::Keys.onPressed: ", event.text)
            if (event.text === "+") {
                QtHandler.addTask()
                event.accepted = true
            }
        }

        // Every press is a tap, a double tap when it comes soon after the
        // one before; the press goes on to the task nodes below.
        MouseArea {
            id: tapDetector_

            property int doubleClickInterval: 500
            property real lastClickTimer: 0

            objectName: "tapDetector_"
            anchors.fill: mapContainer_
            z: 1000
            acceptedButtons: Qt.LeftButton

            onPressed: {
                log_.trace("QML::MapContainer::onPressed itemMouseArea")
                var now = XAGlobalsHandler ? XAGlobalsHandler.currentTimeMSecs() : Date.now()
                if (now - lastClickTimer < doubleClickInterval)
                    QtHandler.tapAction(mouse.x, mouse.y, true)
                else
                    QtHandler.tapAction(mouse.x, mouse.y)
                log_.trace("QML::MapContainer::onPressed + clickTimer: ", now)
                log_.trace("QML::MapContainer::onPressed + lastClickTimer: ", lastClickTimer)
                lastClickTimer = now
                mouse.accepted = false
            }
        }
    }

    SyncStatusBadge {
        id: menu_status_overlay_

        objectName: "menu_status_overlay_"
        anchors.horizontalCenter: normal_view_.horizontalCenter
        anchors.bottom: normal_view_.bottom
        anchors.bottomMargin: 12 * normal_view_.pixelScaleFactor
        pixelScaleFactor: normal_view_.pixelScaleFactor
        visible: false
    }

    // While the deck is open any click on the pane closes it.
    MouseArea {
        id: cover_

        objectName: "cover_"
        anchors.fill: normal_view_
        acceptedButtons: Qt.LeftButton
        enabled: normal_view_.menuShown_
        onClicked: normal_view_.shell.onMenu()
    }

    EditionLog {
        id: log_
    }
}
