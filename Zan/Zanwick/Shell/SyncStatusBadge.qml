import QtQuick 2.7

// The cloud sync badge: the changes waiting to be sent and to be fetched.
// Hidden until the controller shows it and sets its counts.
Rectangle {
    id: menu_status_overlay_

    property real pixelScaleFactor: 1
    property alias cloudSyncPushBacklog: menu_status_backlog_up_.text
    property alias cloudSyncPullBacklog: menu_status_backlog_down_.text

    width: 96 * pixelScaleFactor
    height: 18 * pixelScaleFactor
    color: "#30ffffff"
    border.width: 1 * pixelScaleFactor
    border.color: "white"

    Rectangle {
        id: upBox_

        anchors.left: menu_status_overlay_.left
        width: 12 * menu_status_overlay_.pixelScaleFactor
        height: menu_status_overlay_.height
        color: "white"

        Text {
            anchors.centerIn: upBox_
            text: "⇡"
            color: "#343434"
            font.pixelSize: 10 * menu_status_overlay_.pixelScaleFactor
        }
    }

    Text {
        id: menu_status_backlog_up_

        anchors.left: menu_status_overlay_.left
        anchors.leftMargin: 12 * menu_status_overlay_.pixelScaleFactor
        width: 36 * menu_status_overlay_.pixelScaleFactor
        height: menu_status_overlay_.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 10 * menu_status_overlay_.pixelScaleFactor
        text: "9999"
    }

    Rectangle {
        id: downBox_

        anchors.left: menu_status_backlog_up_.right
        width: 12 * menu_status_overlay_.pixelScaleFactor
        height: menu_status_overlay_.height
        color: "white"

        Text {
            anchors.centerIn: downBox_
            text: "⇣"
            color: "#343434"
            font.pixelSize: 10 * menu_status_overlay_.pixelScaleFactor
        }
    }

    Text {
        id: menu_status_backlog_down_

        anchors.left: menu_status_backlog_up_.right
        anchors.leftMargin: 12 * menu_status_overlay_.pixelScaleFactor
        width: 36 * menu_status_overlay_.pixelScaleFactor
        height: menu_status_overlay_.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 10 * menu_status_overlay_.pixelScaleFactor
        text: "9999"
    }
}
