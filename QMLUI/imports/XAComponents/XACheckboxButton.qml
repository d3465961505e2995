import QtQuick 2.7

// Completion checkbox of a task row. Shows the value it is given and reports
// clicks; the host decides what a click does.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isChecked: false
    property bool isSmallControl: false
    property color cellBorderNormal: "#89919B"
    property color cellBorderHover: "#4d9adf"
    property color emptyCellBorder: cellBorderNormal

    signal clicked()

    width: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 25 * pixelScaleFactor
    height: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 22 * pixelScaleFactor

    Rectangle {
        id: cellFrame

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.floor((container.isSmallControl ? 14 : 22) * container.pixelScaleFactor)
        height: width
        color: "transparent"
        border.width: 1
        border.color: container.emptyCellBorder

        // In the normal variant the tick overhangs the square on the right.
        Image {
            id: itemCompletedImage

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.floor((container.isSmallControl ? 14 : 25) * container.pixelScaleFactor)
            height: Math.floor((container.isSmallControl ? 14 : 22) * container.pixelScaleFactor)
            visible: container.isChecked
            smooth: true
            source: container.isChecked ? "pics/ActionCheckboxTaskOn25" + container.hidpi + ".png" : ""
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onEntered: container.emptyCellBorder = container.cellBorderHover
        onExited: container.emptyCellBorder = container.cellBorderNormal
        onClicked: {
            container.emptyCellBorder = container.cellBorderNormal
            container.clicked()
        }
    }
}
