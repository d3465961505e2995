import QtQuick 2.7

// A link text of the cloud pop-overs' info rows: "#0354bd" while pressed.
Text {
    id: cloudPopOverLink

    signal clicked()

    color: linkArea.pressed ? "#0354bd" : "#2a6ab0"
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: linkArea

        anchors.fill: parent
        onClicked: cloudPopOverLink.clicked()
    }
}
