.pragma library

// The month arithmetic the date pickers share: names, lengths and where a
// month's days stand in a calendar of six week rows that begin on Sunday.

// The translated names of the months, January first.
function monthNames() {
    return [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
            qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
            qsTr("December")]
}

// The translated weekday headers, Sunday first.
function weekdayNames() {
    return [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]
}

function isLeapYear(year) {
    return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0
}

// The number of days of month (1 to 12) in year.
function daysInMonth(month, year) {
    if (month === 2)
        return isLeapYear(year) ? 29 : 28
    return [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1]
}

// The number of empty cells before the first of the month: its weekday,
// Sunday 0. Years below 100 are taken as written, not as 19xx.
function leadingCells(month, year) {
    var first = new Date(2000, month - 1, 1)
    first.setFullYear(year)
    return first.getDay()
}

// The day number cell `index` (0 to 41, reading order) shows, or 0 for an
// empty cell.
function dayInCell(index, month, year) {
    var day = index - leadingCells(month, year) + 1
    return day >= 1 && day <= daysInMonth(month, year) ? day : 0
}

// The month and year as a date of that day would give them: a day beyond
// the month's end rolls into the following months, as a calendar date does.
function normalised(day, month, year) {
    var date = new Date(2000, 0, 1)
    date.setFullYear(year, month - 1, day)
    return { "day": date.getDate(), "month": date.getMonth() + 1, "year": date.getFullYear() }
}

// The month `step` months (1 or -1) after month (1 to 12) of year, over
// the year's end: { "month", "year" }.
function monthStep(month, year, step) {
    var index = year * 12 + month - 1 + step
    return { "month": (index % 12 + 12) % 12 + 1, "year": Math.floor(index / 12) }
}

// The date with its day held to the days month of year has (1 to the last).
function clampedDate(day, month, year) {
    return { "day": Math.max(1, Math.min(day, daysInMonth(month, year))), "month": month, "year": year }
}

// The day of date when it lies in month of year, else 0; date is a Date or
// a { "day", "month", "year" } as normalised gives it.
function dayInMonth(date, month, year) {
    if (date instanceof Date)
        date = { "day": date.getDate(), "month": date.getMonth() + 1, "year": date.getFullYear() }
    return date.month === month && date.year === year ? date.day : 0
}

// Writes month of year into a calendar: the weekday names into the seven
// headers, unselected, and the days into the 42 cells of a Repeater each (a
// day cell has the opcode "d"; the others are empty and disabled). The cell
// of the day todayMark is framed, that of selectionMark selected; 0 marks
// none.
function fillMonth(headers, cells, month, year, todayMark, selectionMark) {
    var names = weekdayNames()
    for (var h = 0; h < 7; ++h) {
        headers.itemAt(h).operation = names[h]
        headers.itemAt(h).selected = false
    }
    for (var i = 0; i < 42; ++i) {
        var cell = cells.itemAt(i)
        var day = dayInCell(i, month, year)
        cell.operation = day > 0 ? day : ""
        cell.opcode = day > 0 ? "d" : ""
        cell.enabled = day > 0
        cell.framed = day > 0 && day === todayMark
        cell.selected = day > 0 && day === selectionMark
    }
}

// The hours (start 0) or minutes (start 3) of an "HH:MM:SS" time; a field
// that is missing or no number counts as 0.
function timeField(time, start) {
    var value = parseInt(time.substr(start, 2), 10)
    return isNaN(value) ? 0 : value
}

// today as "July 3, 2010".
function longDate(today) {
    return monthNames()[today.getMonth()] + " " + today.getDate() + ", " + today.getFullYear()
}

// num as text, with "0" put in front up to count characters ("07").
function zeroPad(num, count) {
    var text = num + ""
    while (text.length < count)
        text = "0" + text
    return text
}

// The clock time of a date as "HH:MM:SS".
function clockTime(date) {
    return zeroPad(date.getHours(), 2) + ":" + zeroPad(date.getMinutes(), 2) + ":" + zeroPad(date.getSeconds(), 2)
}
