import QtQuick 2.7

// A text button drawn as an outline, for the information rows: no pressed
// or hover look; a label wider than the button overflows it, centred.
Rectangle {
    id: outlineButton

    property real pixelScaleFactor: 1
    property alias text: buttonText.text
    property alias font: buttonText.font

    signal clicked()

    color: "transparent"
    border.width: 2 * pixelScaleFactor
    border.color: "#444444"

    Text {
        id: buttonText

        anchors.fill: parent
        color: "#444444"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        onClicked: outlineButton.clicked()
    }
}
