import QtQuick 2.7
import "imports/XAComponents"

// Two rows of six clock buttons of the calendar picker with their label at
// the right. The script library labels the buttons and gives them opcodes.
Item {
    id: calendarClockGrid

    property var names: []
    property real cellWidth: 0
    property real cellHeight: 0
    property string label: ""
    property real pixelScaleFactor: 1

    function itemAt(position) {
        return buttons.itemAt(position)
    }

    height: 2 * cellHeight

    Grid {
        rows: 2
        columns: 6
        spacing: 0

        Repeater {
            id: buttons

            model: calendarClockGrid.names

            XAQMLDatePickerButton {
                objectName: modelData
                width: calendarClockGrid.cellWidth
                height: calendarClockGrid.cellHeight
            }
        }
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 5 * calendarClockGrid.pixelScaleFactor
        anchors.top: parent.top
        width: 25 * calendarClockGrid.pixelScaleFactor
        height: 2 * calendarClockGrid.cellWidth
        text: calendarClockGrid.label
        color: "white"
        font.family: "Open Sans"
        font.pixelSize: 11 * calendarClockGrid.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
