import QtQuick 2.7

// An action text of the cloud pop-overs: centred, black, in the links' blue
// while the pointer is over it.
Text {
    id: cloudPopOverAction

    signal clicked()

    height: implicitHeight
    color: actionArea.containsMouse ? "#2a6ab0" : "black"
    horizontalAlignment: Text.AlignHCenter

    MouseArea {
        id: actionArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: cloudPopOverAction.clicked()
    }
}
