import QtQuick 2.7

// Note mark of a task: four short lines, the last one shorter. Reports clicks only.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color cellBorderNormal: "#6D7783"
    property color cellBorderHover: "#4d9adf"
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Item {
        id: cellFrame

        anchors.fill: parent

        Column {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: 4

                Item {
                    width: cellFrame.width
                    height: 2 * container.pixelScaleFactor

                    Rectangle {
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: index === 3 ? 3 * container.pixelScaleFactor : 0
                        height: container.pixelScaleFactor
                        color: container.currentCellBorderColor
                    }
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onEntered: container.currentCellBorderColor = container.cellBorderHover
        onExited: container.currentCellBorderColor = container.cellBorderNormal
        onClicked: {
            container.currentCellBorderColor = container.cellBorderNormal
            container.clicked()
        }
    }
}
