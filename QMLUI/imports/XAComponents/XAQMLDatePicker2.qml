import QtQuick 2.7
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "DateCalendar.js" as DateCalendar

// The older date panel with time grids: a date switch, a month calendar with
// its navigation, and grids for the hour (morning and afternoon) and the
// minutes in steps of five. The host writes the date into theYear, theMonth,
// theDay, theTime and enabled and calls a load function; each choice of the
// user is written back and announced once by dateSelected. The host's writes,
// the loads and the month navigation are not announced. A picked day belongs
// to the month on show (displayMonth, displayYear).
DatePanel {
    id: xaqmlDatePicker1

    property int displayMonth: 7
    property int displayYear: 2010

    function buildCal(m, y) {
        var selectionMark = 0
        if (enabled) {
            var picked = shown.pickedMonth > 0
                    ? DateCalendar.normalised(theDay, shown.pickedMonth, shown.pickedYear)
                    : DateCalendar.normalised(theDay, theMonth, theYear)
            selectionMark = DateCalendar.dayInMonth(picked, m, y)
        }
        currentMonth = DateCalendar.monthNames()[m - 1]
        currentYear = y
        grid.fill(m, y, DateCalendar.dayInMonth(now(), m, y), selectionMark)
        shown.month = m
        shown.year = y
    }
    function buildClock() {
        var hour = -1
        var slot = -1
        if (enabled && theTime !== "") {
            hour = parseInt(theTime.substr(0, 2), 10)
            slot = Math.floor(parseInt(theTime.substr(3, 2), 10) / 5)
        }
        for (var i = 0; i < 12; ++i) {
            morningHours.itemAt(i).selected = i === hour
            afternoonHours.itemAt(i).selected = i + 12 === hour
            minuteSlots.itemAt(i).selected = minuteSlots.itemAt(i).slot === slot
        }
    }
    function loadNow() {
        var today = now()
        displayMonth = today.getMonth() + 1
        displayYear = today.getFullYear()
        loadMonth(displayMonth, displayYear)
    }
    function loadMonth(m, y) {
        buildCal(m, y)
    }
    // A month outside 1 to 12 means there is no date: the switch shows OFF
    // and the calendar stays as it is.
    function loadSelectedMonth() {
        shown.pickedMonth = 0
        if (theMonth < 1 || theMonth > 12) {
            onOffBoxSelector.switchOn = false
            return
        }
        buildCal(theMonth, theYear)
        displayMonth = theMonth
        displayYear = theYear
    }
    function loadSelectedTime() {
        buildClock()
    }
    // A click on a day or a time switches the date on, takes the value,
    // redraws the marks and announces it once; a click on a weekday header
    // or an empty cell changes nothing.
    function doOp(opcode, operation) {
        var value = parseInt(operation, 10)
        if (!shown.takes(opcode, value)) {
            shown.redrawMarks()
            return
        }
        enabled = true
        if (opcode === "d") {
            theDay = value
            shown.pickedMonth = shown.month
            shown.pickedYear = shown.year
        } else {
            theTime = shown.timeAfter(opcode, value)
        }
        shown.redrawMarks()
        dateSelected()
    }

    width: 250
    height: 270

    onEnabledChanged: {
        onOffBoxSelector.switchOn = enabled
        xaTimePicker.enabled = enabled
        shown.redrawMarks()
    }
    Component.onCompleted: {
        shown.ready = true
        buildClock()
    }

    QtObject {
        id: shown

        // False while the picker is made: its cells do not exist yet.
        property bool ready: false
        // The month the calendar shows; 0 until the host loads one.
        property int month: 0
        property int year: 0
        // The month of the last day click, whose day theDay then holds,
        // until the host loads a date again.
        property int pickedMonth: 0
        property int pickedYear: 0

        function redrawMarks() {
            if (!ready)
                return
            if (month > 0) {
                xaqmlDatePicker1.buildCal(month, year)
            } else {
                grid.clearSelection()
            }
            xaqmlDatePicker1.buildClock()
        }
        // Shows the month step months (1 or -1) after the one on show.
        function pageMonth(step) {
            var next = DateCalendar.monthStep(xaqmlDatePicker1.displayMonth, xaqmlDatePicker1.displayYear, step)
            xaqmlDatePicker1.displayMonth = next.month
            xaqmlDatePicker1.displayYear = next.year
            xaqmlDatePicker1.loadMonth(next.month, next.year)
        }
        function takes(opcode, value) {
            return ["d", "a", "p", "h", "m"].indexOf(opcode) >= 0 && !isNaN(value)
        }
        // A field of the time that is missing or no number counts as 0.
        function field(start) {
            return DateCalendar.zeroPad(DateCalendar.timeField(xaqmlDatePicker1.theTime, start), 2)
        }
        function timeAfter(opcode, value) {
            if (opcode === "m")
                return field(0) + ":" + DateCalendar.zeroPad(value, 2) + ":00"
            var hour = value
            if (opcode === "a" && value === 12)
                hour = 0
            else if (opcode === "p" && value !== 12)
                hour = value + 12
            return DateCalendar.zeroPad(hour, 2) + ":" + field(3) + ":00"
        }
    }

    Item {
        id: onOffBox

        function applySwitchSelection() {
            xaqmlDatePicker1.enabled = onOffBoxSelector.switchOn
            xaTimePicker.enabled = xaqmlDatePicker1.enabled
            shown.redrawMarks()
            xaqmlDatePicker1.dateSelected()
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top

        SwitchStrip {
            id: onOffBoxSelector

            selectorName: "onOffBoxSelector"
            labelText: qsTr("Enabled:")
            switchOn: xaqmlDatePicker1.enabled

            onSwitchChanged: onOffBox.applySwitchSelection()
        }
    }

    XAHDivisionLine {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 40
    }

    DateCalendarBox {
        id: calendarBox

        panel: xaqmlDatePicker1
        anchors.topMargin: 45
        height: 170

        onPaged: shown.pageMonth(step)

        Column {
            id: box

            anchors.fill: parent
            anchors.topMargin: 20
            anchors.bottomMargin: 0
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 8

            Column {
                id: column

                // The size of every calendar and time cell.
                property real h: box.height / 6 - spacing * 5 / 6 - 1
                property real w: box.width / 4 - spacing * 3 / 4

                spacing: 2

                DateMonthGrid {
                    id: grid

                    availableWidth: box.width
                    cellHeight: column.h
                    spacing: 0
                    headerButtonMode: false
                }
            }
        }
    }

    XAHDivisionLine {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 225
    }

    Rectangle {
        id: timePickerFrame

        x: 21
        y: 230
        width: parent.width - 20 - x
        height: 130
        color: "transparent"

        Rectangle {
            id: xaTimePicker

            // Follows the date switch; the grids stay clickable.
            property bool enabled: true

            anchors.fill: parent
            color: "transparent"

            // The morning hours 12, 1 ... 11 and the afternoon's, xlt<row><column>.
            Grid {
                id: timePickerGridAM

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 0
                height: grid.cellWidth * 2
                rows: 2
                columns: 6
                spacing: 0

                Repeater {
                    id: morningHours

                    model: 12

                    XAQMLDatePickerButton {
                        objectName: "xlt" + Math.floor(index / 6) + (index % 6 + 1)
                        width: grid.cellWidth
                        height: column.h
                        operation: index === 0 ? 12 : index
                        opcode: "a"
                    }
                }
            }

            TimeGridLabel {
                anchors.top: timePickerGridAM.top
                height: column.h * 2
                text: qsTr("AM")
            }

            Grid {
                id: timePickerGridPM

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 50
                height: grid.cellWidth * 2
                rows: 2
                columns: 6
                spacing: 0

                Repeater {
                    id: afternoonHours

                    model: 12

                    XAQMLDatePickerButton {
                        objectName: "xlt" + (Math.floor(index / 6) + 2) + (index % 6 + 1)
                        width: grid.cellWidth
                        height: column.h
                        operation: index === 0 ? 12 : index
                        opcode: "p"
                    }
                }
            }

            TimeGridLabel {
                anchors.top: timePickerGridPM.top
                height: column.h * 2
                text: qsTr("PM")
            }

            // The minutes run down the columns: 0, 10 ... 50 above 5, 15 ... 55.
            Grid {
                id: timePickerGridMinutes

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 100
                height: grid.cellWidth * 2
                rows: 2
                columns: 6
                spacing: 0

                Repeater {
                    id: minuteSlots

                    model: 12

                    XAQMLDatePickerButton {
                        readonly property int slot: (index % 6) * 2 + Math.floor(index / 6)

                        objectName: "xlm" + Math.floor(index / 6) + (index % 6 + 1)
                        width: grid.cellWidth
                        height: column.h
                        operation: slot * 5
                        opcode: "m"
                    }
                }
            }

            TimeGridLabel {
                anchors.top: timePickerGridMinutes.top
                height: column.h * 2
                text: qsTr("Min")
            }
        }
    }
}
