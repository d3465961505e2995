import QtQuick 2.7

// An action at the right of the quick-add field: a word with a line at its
// left, as high as the field.
Text {
    id: quickAddAction_

    property color lineColor: "transparent"

    signal triggered()

    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: quickAddAction_.lineColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: quickAddAction_.triggered()
    }
}
