import QtQuick 2.7

// A choice tile with a label or an image and a selection border. It handles no
// input: its users put their own MouseArea inside it.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int level: 0
    property int selected: 0
    property bool hasColorSelection: true
    property bool hasImageSource: true
    property alias imageSource: image.source
    property alias fillcolor: selectionFrame.color
    property string text: ""

    Rectangle {
        id: selectionFrame

        anchors.fill: parent
        color: container.hasImageSource ? "transparent" : "#6d7783"
        border.width: (container.selected === 1 ? 2 : 1) * container.pixelScaleFactor
        border.color: container.selected === 1 ? "#3366dd" : "transparent"
        smooth: false

        Text {
            anchors.fill: parent
            anchors.margins: selectionFrame.border.width
            clip: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.family: "Open Sans Light"
            font.pixelSize: 12 * container.pixelScaleFactor
            text: container.text
        }

        Image {
            id: image

            anchors.fill: parent
            anchors.margins: selectionFrame.border.width
            clip: true
            smooth: false
            visible: !container.hasColorSelection
        }
    }
}
