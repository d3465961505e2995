import QtQuick 2.7

// A frameless text button in the accent blue that shrinks a little while
// pressed; its sizes are plain pixels.
Rectangle {
    property string text: ""

    signal clicked()

    width: 107
    height: 32
    radius: 3
    color: "transparent"
    scale: buttonMouse.pressed ? 0.95 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    Text {
        anchors.centerIn: parent
        color: "#4d9adf"
        font.pixelSize: 17
        smooth: buttonMouse.pressed
        text: parent.text
    }

    MouseArea {
        id: buttonMouse

        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
