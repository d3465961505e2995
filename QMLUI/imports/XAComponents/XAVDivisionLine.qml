import QtQuick 2.7

// Vertical division line, 2 pixels wide at every scale: a black column and a
// shaded one beside it.
Rectangle {
    id: root

    width: 2
    color: "transparent"

    Rectangle {
        id: divider

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 0
        width: 1
        color: "black"
    }

    Rectangle {
        id: divider2

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: 1
        width: 1

        gradient: Gradient {
            GradientStop { position: 0; color: "#222222" }
            GradientStop { position: 0.5; color: "#555555" }
            GradientStop { position: 1; color: "#222222" }
        }
    }
}
