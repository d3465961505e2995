import QtQuick 2.7

// A strip of cells of the repeat pop-over (the kinds, the monthly and yearly
// cycles): white labels, the current cell framed. Its model names the cells
// through its i18n function.
GridView {
    id: repeatStrip

    property real pixelScaleFactor: 1

    signal cellClicked(int index)

    interactive: false
    highlightMoveDuration: 0
    highlight: Rectangle {
        color: "#40ffffff"
        radius: 1
        smooth: true
        border.width: 1
        border.color: "white"
    }

    delegate: Item {
        width: repeatStrip.cellWidth
        height: repeatStrip.cellHeight

        MouseArea {
            anchors.fill: parent
            onClicked: repeatStrip.cellClicked(index)
        }

        Item {
            anchors.fill: parent
            anchors.leftMargin: 1 * repeatStrip.pixelScaleFactor
            anchors.rightMargin: 1 * repeatStrip.pixelScaleFactor

            Text {
                anchors.top: parent.top
                anchors.topMargin: 4 * repeatStrip.pixelScaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                text: repeatStrip.model.i18n(index)
                font.family: "Open Sans"
                font.bold: true
                font.pixelSize: 11 * repeatStrip.pixelScaleFactor
                color: "white"
                smooth: true
            }
        }
    }
}
