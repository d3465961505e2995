// The logic of the filter sidebar's month calendar. A plain script that runs
// in the calendar scene's own context: every name it reads or writes is a
// root property of the scene or one of its two rows of cells (repeaters),
// so it keeps no state.
// Month names and lengths, the weekdays (Sunday first, whatever the locale)
// and the padding come from the date pickers' shared month script.
.import "../imports/XAComponents/DateCalendar.js" as DateCalendar

function zeroPad(num, count) {
    return DateCalendar.zeroPad(num, count)
}

// The cells of a repeater, in its order.
function cellsOf_(repeater) {
    var cells = []
    for (var i = 0; i < repeater.count; ++i)
        cells.push(repeater.itemAt(i))
    return cells
}

// The day cells in grid order: rows 0-5, columns 1-7, Sunday first.
function dayCells_() {
    return cellsOf_(dayCells)
}

function weekdayCells_() {
    return cellsOf_(weekdayCells)
}

function buildCal(m, y) {
    var firstDay = new Date(y, m - 1, 1)
    var firstColumn = firstDay.getDay() + 1
    var today = new Date()
    var todayNumber = today.getFullYear() === y && today.getMonth() + 1 === m ? today.getDate() : 0
    var selectedNumber = 0
    if (enabled) {
        var selection = new Date(theYear, theMonth - 1, theDay)
        if (selection.getFullYear() === y && selection.getMonth() + 1 === m)
            selectedNumber = selection.getDate()
    }
    var length = DateCalendar.daysInMonth(m, y)
    currentMonth = DateCalendar.monthNames()[m - 1]
    currentYear = "" + y
    var labels = weekdayCells_()
    var labelTexts = DateCalendar.weekdayNames()
    for (var w = 0; w < labels.length; ++w)
        labels[w].operation = labelTexts[w]
    var cells = dayCells_()
    for (var i = 1; i <= cells.length; ++i) {
        var cell = cells[i - 1]
        var n = i - firstColumn
        if (n >= 0 && n < length) {
            var day = n + 1
            cell.operation = "" + day
            cell.enabled = true
            cell.opcode = "d"
            cell.framed = todayNumber !== 0 && todayNumber === day
            cell.selected = selectedNumber !== 0 && selectedNumber === day
        } else {
            cell.operation = ""
            cell.enabled = false
            cell.selected = false
            cell.framed = false
            cell.opcode = ""
        }
    }
}

function loadMonth(m, y) {
    buildCal(m, y)
}

function loadNow() {
    var now = new Date()
    displayMonth = now.getMonth() + 1
    displayYear = now.getFullYear()
    loadMonth(displayMonth, displayYear)
}

function loadSelectedMonth() {
    if (theMonth <= 12) {
        buildCal(theMonth, theYear)
        displayMonth = theMonth
        displayYear = theYear
    } else {
        enabled = false
    }
}

function setDatePicker(d) {
    theYear = d.getFullYear()
    theMonth = d.getMonth() + 1
    theDay = d.getDate()
    loadSelectedMonth()
    theTime = DateCalendar.clockTime(d)
}

function setDatePickerFromString(text) {
    var d = new Date()
    if (text.length === 0) {
        enabled = false
        loadNow()
    } else {
        d.setFullYear(parseInt(text.substr(0, 4), 10), parseInt(text.substr(5, 2), 10) - 1,
                      parseInt(text.substr(8, 2), 10))
        enabled = true
    }
    setDatePicker(d)
}

function updateFooter() {
}

function updatePickerByIndexSelected() {
    setDatePickerFromString(sqlDTS)
    updateFooter()
}

// "+HHMM" ahead of UTC, "-HHMM" at or behind it.
function zoneSuffix_() {
    var ahead = -new Date().getTimezoneOffset()
    var offset = Math.abs(ahead)
    return (ahead > 0 ? "+" : "-") + zeroPad(Math.floor(offset / 60), 2) + zeroPad(offset % 60, 2)
}

// The day never passes the end of the month on show: a day kept from a
// longer month names that month's last day.
function composeDTSFromSelection() {
    if (!enabled)
        return ""
    var day = Math.min(theDay, DateCalendar.daysInMonth(displayMonth, displayYear))
    return zeroPad(displayYear, 4) + "-" + zeroPad(displayMonth, 2) + "-" + zeroPad(day, 2) + " "
            + zeroPad(theTime.substr(0, 2), 2) + ":" + zeroPad(theTime.substr(3, 2), 2) + ":00 " + zoneSuffix_()
}

function dateSelected() {
    sqlDTS = composeDTSFromSelection()
    QtHandler.pickerbarCalendarSelectionChanged(sqlDTS)
    updatePickerByIndexSelected()
}

function setHour_(hours) {
    theTime = zeroPad(hours, 2) + ":" + theTime.substr(3, 2) + ":00"
    enabled = true
}

// Blank cells and weekday labels carry no opcode: they report nothing.
function doOp(opcode, operation) {
    var number = parseInt(operation, 10)
    if (opcode === "d") {
        theDay = number
        enabled = true
    } else if (opcode === "h") {
        setHour_(number)
    } else if (opcode === "a") {
        setHour_(number === 12 ? 0 : number)
    } else if (opcode === "p") {
        setHour_(number === 12 ? number : number + 12)
    } else if (opcode === "m") {
        theTime = theTime.substr(0, 2) + ":" + zeroPad(number, 2) + ":00"
        enabled = true
    } else {
        return
    }
    dateSelected()
}
