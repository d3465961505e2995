.pragma library
.import "imports/XAComponents/DateCalendar.js" as DateCalendar

// The work of the calendar picker form: the month grid, the clock, reading a
// tab's date-time text, composing a new one from the picks and reporting it.
// Every function takes the form's root object; the form names its parts
// (segmentGrid, timePicker, footerLabel) and hands out its buttons by
// position (dayButton, hourButton, minuteButton, heading).

var DayButtonCount = 42
var HourButtonCount = 24
var MinuteButtonCount = 12
var MinutesPerSlot = 5

function updatePickerByIndexSelected(f) {
    var index = f.segmentGrid.currentIndex
    setDatePickerFromString(f, index === 1 ? f.sqlDTS2 : index === 2 ? f.sqlDTS3 : f.sqlDTS1)
    updateFooter(f)
}

function updateFooter(f) {
    var dts = composeDTSFromSelection(f)
    var index = f.segmentGrid.currentIndex
    if (index === 0)
        f.footerLabel.text = dts === "" ? qsTr("Next Review not set") : qsTr("Next Review on ") + dts
    else if (index === 1)
        f.footerLabel.text = dts === "" ? qsTr("Start Date not set") : qsTr("Start on ") + dts
    else if (index === 2)
        f.footerLabel.text = dts === "" ? qsTr("Due Date not set") : qsTr("Due on ") + dts
}

// The picked day within the shown month: day 31 kept while browsing to a
// 30-day month would name a date that does not exist.
function clampedDay(f) {
    var last = DateCalendar.daysInMonth(f.displayMonth, f.displayYear)
    if (f.theDay > last)
        f.theDay = last
    return f.theDay
}

// The offset of the composed moment itself, so a date on the other side of a
// daylight-saving change carries its own offset, not today's.
function offsetText(year, month, day, hours, minutes) {
    var offset = new Date(year, month - 1, day, hours, minutes).getTimezoneOffset()
    var magnitude = Math.abs(offset)
    var sign = offset < 0 ? "+" : "-"
    return " " + sign + DateCalendar.zeroPad(Math.floor(magnitude / 60), 2) + DateCalendar.zeroPad(magnitude % 60, 2)
}

function composeDTSFromSelection(f) {
    if (!f.enabled)
        return ""
    var day = clampedDay(f)
    var hours = f.theTime.substring(0, 2)
    var minutes = f.theTime.substring(3, 5)
    var pad = DateCalendar.zeroPad
    var local = pad(f.displayYear, 4) + "-" + pad(f.displayMonth, 2) + "-" + pad(day, 2) + " " + pad(hours, 2) + ":"
            + pad(minutes, 2) + ":00"
    return local + offsetText(f.displayYear, f.displayMonth, day, parseInt(hours, 10), parseInt(minutes, 10))
}

function report(f, dts) {
    var index = f.segmentGrid.currentIndex
    if (index === 0) {
        f.sqlDTS1 = dts
        f.handler.dateSelected(dts)
    } else if (index === 1) {
        f.sqlDTS2 = dts
        f.handler.startDateSelected(dts)
    } else {
        f.sqlDTS3 = dts
        f.handler.dueDateSelected(dts)
    }
    updatePickerByIndexSelected(f)
}

function dateDeselected(f) {
    report(f, "")
}

function dateSelected(f) {
    console.log("AICalendarPickerJS: dateSelected")
    var dts = composeDTSFromSelection(f)
    console.log("newDTS: " + dts)
    report(f, dts)
}

function setDatePicker(f, date) {
    f.theYear = date.getFullYear()
    f.theMonth = date.getMonth() + 1
    f.theDay = date.getDate()
    loadSelectedMonth(f)
    f.theTime = date.toTimeString()
    loadSelectedTime(f)
}

function setDatePickerFromString(f, dts) {
    var date = new Date()
    if (dts === "") {
        f.enabled = false
        f.timePicker.enabled = false
        loadNow(f)
    } else {
        var year = parseInt(dts.substring(0, 4), 10)
        var month = parseInt(dts.substring(5, 7), 10)
        var day = parseInt(dts.substring(8, 10), 10)
        var hours = parseInt(dts.substring(11, 13), 10)
        var minutes = parseInt(dts.substring(14, 16), 10)
        var seconds = parseInt(dts.substring(17, 19), 10)
        date.setFullYear(year, month - 1, day)
        date.setHours(hours)
        date.setMinutes(minutes)
        date.setSeconds(seconds)
        f.enabled = true
        f.timePicker.enabled = !(hours === 0 && minutes === 0 && seconds === 0)
    }
    setDatePicker(f, date)
}

function buildCal(f, m, y) {
    var firstDay = new Date(y, m - 1, 1)
    var firstWeekday = firstDay.getDay() + 1
    var now = new Date()
    var scanForToday = (y === now.getFullYear() && m === now.getMonth() + 1) ? now.getDate() : 0
    var selection = new Date(f.theYear, f.theMonth - 1, f.theDay)
    var scanForSelection = 0
    if (f.enabled && y === selection.getFullYear() && m === selection.getMonth() + 1)
        scanForSelection = selection.getDate()
    var length = DateCalendar.daysInMonth(m, y)

    f.currentMonth = DateCalendar.monthNames()[m - 1]
    f.currentYear = "" + y
    var weekdays = DateCalendar.weekdayNames()
    for (var w = 0; w < weekdays.length; ++w)
        f.heading(w).operation = weekdays[w]

    for (var i = 1; i <= DayButtonCount; ++i) {
        var button = f.dayButton(i - 1)
        var d = i - firstWeekday
        if (d >= 0 && d < length) {
            var x = d + 1
            button.operation = "" + x
            button.enabled = true
            button.opcode = "d"
            button.framed = scanForToday !== 0 && scanForToday === x
            button.selected = scanForSelection !== 0 && scanForSelection === x
        } else {
            button.operation = ""
            button.opcode = ""
            button.enabled = false
            button.selected = false
            button.framed = false
        }
    }
}

function buildClock(f) {
    var hour = -1
    var minuteSlot = -1
    if (f.timePicker.enabled && f.theTime !== "") {
        hour = parseInt(f.theTime.substring(0, 2), 10)
        minuteSlot = Math.floor(parseInt(f.theTime.substring(3, 5), 10) / MinutesPerSlot)
    }
    for (var h = 0; h < HourButtonCount; ++h) {
        var hourButton = f.hourButton(h)
        var label = h < 12 ? h : h - 12
        hourButton.enabled = true
        hourButton.framed = false
        hourButton.selected = h === hour
        hourButton.opcode = h < 12 ? "a" : "p"
        hourButton.operation = "" + (label === 0 ? 12 : label)
    }
    for (var j = 0; j < MinuteButtonCount; ++j) {
        var minuteButton = f.minuteButton(j)
        minuteButton.operation = "" + (MinutesPerSlot * j)
        minuteButton.enabled = true
        minuteButton.framed = false
        minuteButton.opcode = "m"
        minuteButton.selected = j === minuteSlot
    }
}

function loadNow(f) {
    var now = new Date()
    f.displayMonth = now.getMonth() + 1
    f.displayYear = now.getFullYear()
    loadMonth(f, f.displayMonth, f.displayYear)
}

function loadMonth(f, month, year) {
    buildCal(f, month, year)
}

function loadSelectedMonth(f) {
    if (f.theMonth <= 12) {
        buildCal(f, f.theMonth, f.theYear)
        f.displayMonth = f.theMonth
        f.displayYear = f.theYear
    } else {
        f.enabled = false
    }
}

function loadSelectedTime(f) {
    buildClock(f)
}

function timeWithHour(f, hour) {
    return DateCalendar.zeroPad(hour, 2) + ":" + f.theTime.substring(3, 5) + ":00"
}

function doOp(f, opcode, operation) {
    var value = parseInt(operation, 10)
    if (opcode === "d") {
        f.theDay = value
        f.enabled = true
    } else if (opcode === "h" || opcode === "a" || opcode === "p") {
        var hour = value
        if (opcode === "a" && value === 12)
            hour = 0
        else if (opcode === "p" && value !== 12)
            hour = value + 12
        f.theTime = timeWithHour(f, hour)
        f.enabled = true
        f.timePicker.enabled = true
    } else if (opcode === "m") {
        f.theTime = f.theTime.substring(0, 2) + ":" + DateCalendar.zeroPad(value, 2) + ":00"
        f.enabled = true
        f.timePicker.enabled = true
    }
    dateSelected(f)
}

function switchTimeSelection(f, on) {
    if (on === true) {
        var minutes = Math.floor(parseInt(f.theTime.substring(3, 5), 10) / MinutesPerSlot) * MinutesPerSlot
        f.theTime = DateCalendar.clockTime(new Date()).substring(0, 2) + ":" + DateCalendar.zeroPad(minutes, 2) + ":00"
    } else {
        f.theTime = "00:00:00"
    }
    dateSelected(f)
}
