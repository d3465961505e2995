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

    // The lines sit directly in the frame: a row of a long task list makes one
    // of these, so every object saved here counts.
    Item {
        id: cellFrame

        anchors.fill: parent

        Repeater {
            model: 4

            Rectangle {
                y: index * 2 * container.pixelScaleFactor
                width: cellFrame.width - (index === 3 ? 3 * container.pixelScaleFactor : 0)
                height: container.pixelScaleFactor
                color: container.currentCellBorderColor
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
