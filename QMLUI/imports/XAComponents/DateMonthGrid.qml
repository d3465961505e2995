import QtQuick 2.7
import "DateCalendar.js" as DateCalendar

// The month calendar of the older date panels: a row of weekday headers over
// six week rows of day cells (xld<row><weekday>, Sunday 1), seven cells
// wide, each sharing availableWidth with the spacing. A click on a day runs
// its operation through the panel's doOp.
Grid {
    id: dateMonthGrid

    // The width the seven columns and their spacing share.
    property real availableWidth: 0
    readonly property real cellWidth: availableWidth / columns - spacing * (columns - 1) / columns
    property real cellHeight: 0
    // The headers take the cells' shading and frames, or show bare text.
    property bool headerButtonMode: true

    // Shows month of year, the day todayMark framed and the day
    // selectionMark selected; 0 marks none.
    function fill(month, year, todayMark, selectionMark) {
        DateCalendar.fillMonth(weekdayHeaders, dayCells, month, year, todayMark, selectionMark)
    }

    function clearSelection() {
        for (var i = 0; i < dayCells.count; ++i)
            dayCells.itemAt(i).selected = false
    }

    rows: 7
    columns: 7

    Repeater {
        id: weekdayHeaders

        model: 7

        XAQMLDatePickerButton {
            objectName: "xlwd" + (index + 1)
            width: dateMonthGrid.cellWidth
            height: dateMonthGrid.cellHeight
            font.bold: true
            enabled: false
            buttonMode: dateMonthGrid.headerButtonMode
        }
    }

    Repeater {
        id: dayCells

        model: 42

        XAQMLDatePickerButton {
            objectName: "xld" + Math.floor(index / 7) + (index % 7 + 1)
            width: dateMonthGrid.cellWidth
            height: dateMonthGrid.cellHeight
        }
    }
}
