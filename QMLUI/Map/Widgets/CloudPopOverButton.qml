import QtQuick 2.7

// A filled button of the cloud pop-overs: its label centred, "#0354bd" while
// the mouse button is held down on it, its own colour at rest.
Rectangle {
    id: cloudPopOverButton

    property color restColor: "#2a6ab0"
    property alias text: buttonLabel.text
    property alias font: buttonLabel.font
    property alias textColor: buttonLabel.color
    property alias labelVisible: buttonLabel.visible
    property alias label: buttonLabel
    property int renderType: Text.NativeRendering

    signal clicked()

    color: buttonArea.pressed ? "#0354bd" : restColor

    Text {
        id: buttonLabel

        anchors.fill: parent
        color: "white"
        renderType: cloudPopOverButton.renderType
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: buttonArea

        anchors.fill: parent
        onClicked: cloudPopOverButton.clicked()
    }
}
