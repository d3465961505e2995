import QtQuick 2.7

// An etched divider between groups of tool-bar buttons: a dark and a light
// line side by side, 6 short of the bar at either end.
Item {
    id: separator

    width: 8
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 6
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 6

    Rectangle {
        objectName: "darkLine"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: parent.height
        color: "#22000000"
    }

    Rectangle {
        objectName: "lightLine"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 1
        width: 1
        height: parent.height
        color: "#33ffffff"
    }
}
