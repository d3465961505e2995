import QtQuick 2.7

// One protection level ("L0" to "L5") of the protection-level picker.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int level: 0
    property bool isSelected: false

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Rectangle {
        id: rectangle

        anchors.fill: parent
        color: container.isSelected ? "black" : "transparent"
        border.width: 1
        border.color: container.isSelected ? "darkgray" : "transparent"
        radius: 2
        smooth: true

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.family: "Arial"
            font.pixelSize: 12 * container.pixelScaleFactor
            text: "L" + container.level
        }
    }

    MouseArea {
        anchors.fill: parent

        onClicked: container.clicked()
    }
}
