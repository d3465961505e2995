import QtQuick 2.7

// Progress of a task: a framed bar filled from the left. Reports clicks only.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int progress: 0
    property color emptyCellBorder: "#6D7783"
    property color fillColor: "#c0c0c0"

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Rectangle {
        id: cellFilling

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // Multiplied before dividing: width / 100 * progress loses a pixel
        // to rounding at 100 % for some widths.
        width: Math.floor(container.width * container.progress / 100)
        color: container.fillColor
    }

    Rectangle {
        id: cellFrame

        anchors.fill: parent
        color: "transparent"
        border.width: Math.floor(container.pixelScaleFactor)
        border.color: container.emptyCellBorder
    }

    MouseArea {
        anchors.fill: parent

        onClicked: container.clicked()
    }
}
