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
