import QtQuick 2.7

// A strip of cells of the in-place repeat picker (the kinds, the monthly and
// yearly cycles): one row of labels, the current one underlined. Its model
// names the cells through its i18n function.
GridView {
    id: pickerRepeatStrip

    property real pixelScaleFactor: 1
    property font labelFont
    property color labelColor: "black"
    property color markerColor: "#4d9ade"

    signal cellClicked(int index)

    interactive: false
    highlightMoveDuration: 0
    highlight: Item {
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2 * pickerRepeatStrip.pixelScaleFactor
            color: pickerRepeatStrip.markerColor
        }
    }

    delegate: Item {
        width: pickerRepeatStrip.cellWidth
        height: pickerRepeatStrip.cellHeight

        MouseArea {
            anchors.fill: parent
            onClicked: pickerRepeatStrip.cellClicked(index)
        }

        Item {
            anchors.fill: parent
            anchors.leftMargin: 1 * pickerRepeatStrip.pixelScaleFactor
            anchors.rightMargin: 1 * pickerRepeatStrip.pixelScaleFactor

            Text {
                anchors.top: parent.top
                anchors.topMargin: 4 * pickerRepeatStrip.pixelScaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                text: pickerRepeatStrip.model.i18n(index)
                font: pickerRepeatStrip.labelFont
                color: pickerRepeatStrip.labelColor
            }
        }
    }
}
