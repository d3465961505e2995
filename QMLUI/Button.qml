import QtQuick 2.7

// The flat text button of the duration and progress forms.
Rectangle {
    id: button

    property real pixelScaleFactor: 1
    property string text: ""

    signal clicked()

    width: 107 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    color: "transparent"
    radius: 3
    scale: mouseArea.pressed ? 0.95 : 1

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        anchors.fill: parent
        text: button.text
        color: "#4d9adf"
        font.family: "Helvetiva Neue"
        font.pixelSize: 13 * button.pixelScaleFactor
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        smooth: mouseArea.pressed
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: button.clicked()
    }
}
