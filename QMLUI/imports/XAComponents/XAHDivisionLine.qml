import QtQuick 2.7

// Horizontal division line: a 1-pixel line on a 2-pixel strip, at every scale.
Rectangle {
    id: root

    height: 2
    color: "transparent"

    Rectangle {
        id: divider

        anchors.top: parent.top
        anchors.topMargin: 0
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: "#4f4f4f"
    }
}
