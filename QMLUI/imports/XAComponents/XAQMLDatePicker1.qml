import QtQuick 2.7
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "DateCalendar.js" as DateCalendar

// The older date panel with presets: a date switch, four preset buttons
// (today, tomorrow, a week and a month ahead), a month calendar with its
// navigation, and hour and minute wheels below the panel's own 270 pixels.
// The calendar shows the picked month; paging moves the picked month and
// holds the day to the month's length. The host writes the date into
// theYear, theMonth, theDay, theTime and enabled; each choice of the user
// is written back and announced once by dateSelected. The picker's own
// loads, the host's writes and the paging are not announced.
DatePanel {
    id: xaqmlDatePicker1

    // Kept for hosts; the picker reads none of them.
    property string rotateLeft: "⤹"
    property string rotateRight: "⤵"
    property string leftArrow: "←"
    property string division: "÷"
    property string multiplication: "×"
    property string squareRoot: "√"
    property string plusminus: "±"

    function buildCal(m, y) {
        var selectionMark = enabled ? DateCalendar.dayInMonth(DateCalendar.normalised(theDay, theMonth, theYear), m, y) : 0
        currentMonth = DateCalendar.monthNames()[m - 1]
        currentYear = y
        grid.fill(m, y, DateCalendar.dayInMonth(now(), m, y), selectionMark)
        shown.month = m
        shown.year = y
    }
    function loadNow() {
        var today = now()
        theMonth = today.getMonth() + 1
        theYear = today.getFullYear()
        theDay = today.getDate()
        theTime = getClockTime()
        loadSelectedMonth()
    }
    // A month outside 1 to 12 is no date: the switch goes OFF and the
    // calendar keeps its month, without a selection.
    function loadSelectedMonth() {
        if (!shown.ready)
            return
        if (theMonth < 1 || theMonth > 12) {
            enabled = false
            shown.redraw()
            return
        }
        buildCal(theMonth, theYear)
    }
    // Turns the wheels to theTime; a field that is missing counts as 00.
    function loadSelectedTime() {
        if (!shown.ready)
            return
        var hours = DateCalendar.timeField(theTime, 0)
        var minutes = DateCalendar.timeField(theTime, 3)
        shown.turningWheels = true
        try {
            xaTimePicker.setHours(hours)
            xaTimePicker.setMinutes(minutes)
        } finally {
            shown.turningWheels = false
        }
    }
    // A click on a day picks it in the month on show and switches the date
    // on; a click on a weekday header or an empty cell changes nothing.
    function doOp(opcode, operation) {
        var day = parseInt(operation, 10)
        if (opcode !== "d" || isNaN(day)) {
            shown.redraw()
            return
        }
        theMonth = shown.month
        theYear = shown.year
        theDay = day
        enabled = true
        onOffBox.loadSettings()
        loadSelectedTime()
        dateSelected()
    }

    width: 250
    height: 270

    onTheDayChanged: loadSelectedMonth()
    onTheMonthChanged: loadSelectedMonth()
    onTheYearChanged: loadSelectedMonth()
    onTheTimeChanged: loadSelectedTime()
    onEnabledChanged: onOffBox.loadSettings()
    Component.onCompleted: {
        shown.ready = true
        onOffBox.loadSettings()
        loadNow()
        loadSelectedTime()
    }

    QtObject {
        id: shown

        // False while the picker is made: its cells do not exist yet.
        property bool ready: false
        // The month the calendar shows.
        property int month: 0
        property int year: 0
        // True while the picker turns the wheels to theTime.
        property bool turningWheels: false
        // True from a turn by the user until it is announced.
        property bool turnAnnounced: false

        // The marks again for the month on show: a click's own mark on a
        // cell that takes none goes.
        function redraw() {
            if (month > 0)
                xaqmlDatePicker1.buildCal(month, year)
        }
        // Shows the month step months (1 or -1) after the picked one, with
        // the day held to that month.
        function pageMonth(step) {
            var next = DateCalendar.monthStep(xaqmlDatePicker1.theMonth, xaqmlDatePicker1.theYear, step)
            pick(DateCalendar.clampedDate(xaqmlDatePicker1.theDay, next.month, next.year))
        }
        function pick(date) {
            xaqmlDatePicker1.theMonth = date.month
            xaqmlDatePicker1.theYear = date.year
            xaqmlDatePicker1.theDay = date.day
        }
        // A preset: 1 today, 2 tomorrow, 3 a week ahead, 4 a month ahead on
        // the same day or the month's last; any other value is today. The
        // time becomes the clock's hour and minute.
        function preset(value) {
            var today = xaqmlDatePicker1.now()
            var day = today.getDate()
            var month = today.getMonth() + 1
            var year = today.getFullYear()
            var next = DateCalendar.monthStep(month, year, 1)
            if (value === 2)
                pick(DateCalendar.normalised(day + 1, month, year))
            else if (value === 3)
                pick(DateCalendar.normalised(day + 7, month, year))
            else if (value === 4)
                pick(DateCalendar.clampedDate(day, next.month, next.year))
            else
                pick({ "day": day, "month": month, "year": year })
            xaqmlDatePicker1.theTime = DateCalendar.zeroPad(today.getHours(), 2) + ":"
                    + DateCalendar.zeroPad(today.getMinutes(), 2) + ":00"
            if (!xaqmlDatePicker1.enabled) {
                onOffBox.setOn()
                xaqmlDatePicker1.enabled = true
            }
            xaqmlDatePicker1.loadSelectedMonth()
            xaqmlDatePicker1.dateSelected()
        }
        // A wheel the user turned: the time follows with seconds 00, and
        // the turn is announced once, a carry into the hours included.
        function wheelTurned() {
            if (!ready || turningWheels)
                return
            xaqmlDatePicker1.theTime = DateCalendar.zeroPad(xaTimePicker.getHours(), 2) + ":"
                    + DateCalendar.zeroPad(xaTimePicker.getMinutes(), 2) + ":00"
            if (!turnAnnounced) {
                turnAnnounced = true
                Qt.callLater(announceTurn)
            }
        }
        function announceTurn() {
            turnAnnounced = false
            xaqmlDatePicker1.dateSelected()
        }
    }

    PanelSwitchRow {
        id: onOffBox

        panel: xaqmlDatePicker1
        wheels: xaTimePicker
        captionShadow: true

        onLoaded: xaqmlDatePicker1.loadSelectedMonth()
        onSwitched: xaqmlDatePicker1.dateSelected()
    }

    Item {
        id: preselectionBox

        function preselectionBoxClicked(value) {
            shown.preset(value)
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 35

        DatePresetButton {
            id: preselectionTodayRect

            objectName: "preselectionTodayRect"
            x: 20
            text: qsTr("Today")
            value: 1

            onChosen: preselectionBox.preselectionBoxClicked(value)
        }

        DatePresetButton {
            id: preselectionTomorrowRect

            objectName: "preselectionTomorrowRect"
            anchors.right: parent.right
            anchors.rightMargin: 20
            text: qsTr("Tomorrow")
            value: 2

            onChosen: preselectionBox.preselectionBoxClicked(value)
        }

        DatePresetButton {
            id: preselection1WeekRect

            objectName: "preselection1WeekRect"
            x: 20
            y: 25
            text: qsTr("+1 Week")
            value: 3

            onChosen: preselectionBox.preselectionBoxClicked(value)
        }

        DatePresetButton {
            id: preselection1MonthRect

            objectName: "preselection1MonthRect"
            anchors.right: parent.right
            anchors.rightMargin: 20
            y: 25
            text: qsTr("+1 Month")
            value: 4

            onChosen: preselectionBox.preselectionBoxClicked(value)
        }
    }

    DateCalendarBox {
        id: calendarBox

        panel: xaqmlDatePicker1
        anchors.topMargin: 90
        anchors.bottom: parent.bottom

        onPaged: shown.pageMonth(step)

        // A light stripe behind each of the six week rows.
        Repeater {
            model: 6

            Rectangle {
                objectName: "gridLine" + (index + 1)
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 3
                y: box.anchors.topMargin + (index + 1) * (column.h + grid.spacing)
                height: column.h
                color: "#ebebeb"
                radius: 8
            }
        }

        // The header row and six week rows end where the wheels begin.
        Column {
            id: box

            anchors.fill: parent
            anchors.topMargin: 20
            anchors.bottomMargin: 20
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 8

            Column {
                id: column

                // The height of every cell.
                property real h: (box.height - grid.spacing * (grid.rows - 1)) / grid.rows

                spacing: 2

                DateMonthGrid {
                    id: grid

                    availableWidth: box.width
                    cellHeight: column.h
                    spacing: 1
                }
            }
        }
    }

    WheelFrame {
        id: timePickerFrame

        anchors.topMargin: 250

        XATimePicker {
            id: xaTimePicker

            objectName: "xaTimePicker"
            anchors.left: parent.left
            anchors.leftMargin: 65
            anchors.right: parent.right
            anchors.rightMargin: 65
            anchors.top: parent.top
            anchors.topMargin: 5
            height: 110
            textColor: "black"
            fontSize: 24
            gradientBg: timePickerFrame.wheelGradient

            onHoursChanged: shown.wheelTurned()
            onMinutesChanged: shown.wheelTurned()
        }
    }
}
