.pragma library

// Numbers shared by the in-place date and duration pickers.

var minutesPerDay = 1440
var minutesPerHour = 60
var minuteStep = 5
var hoursOnClockFace = 12
var noonHour = 12

// The days of a month counted from 0.
function daysInMonth(year, month) {
    return new Date(year, month + 1, 0).getDate()
}

// A day of the month brought into the month: the 31st of April is the 30th.
function clampedDay(year, month, day) {
    return Math.max(1, Math.min(day, daysInMonth(year, month)))
}
