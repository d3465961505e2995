// The work of the date and time picker (DateTimePicker.qml): reading a
// stored date-time text into the three wheels, composing the stored text
// from them and showing the choice in the header. A plain script that runs
// in the picker's own scope: it reaches the picker's properties and parts by
// name (timePicker, dayList, hourList, minuteList, currentTimeSelectionLabel,
// localeHelper). The day wheel counts calendar days from the date its texts
// were made for (timePicker.dayZero_), index 365 being that day.
.import "../../../../../QMLUI/imports/XAComponents/DateCalendar.js" as DateCalendar

var TodayIndex = 365
var LastDayIndex = 729
var MinutesPerStep = 5
var MsPerMinute = 60000

function updateLabel() {
    log_.trace("updateLabel: ", sqldts, " MOD: ", modsqldts)
    if (timePicker.modsqldts === "") {
        currentTimeSelectionLabel.text = qsTr("No Reminder")
        currentTimeSelectionLabel.color = "#60000000"
    } else {
        currentTimeSelectionLabel.text = localeHelper.sqlDateToLocaleDate(timePicker.modsqldts)
        currentTimeSelectionLabel.color = "black"
    }
}

// The stored text of the wheels: the day of the day wheel (or the date of a
// stored moment beyond its reach while the day wheel has not moved) at the
// local time of the hour and minute wheels, in UTC with seconds "00".
function composeDTSFromSelection() {
    var day = timePicker.heldDate_ !== null ? timePicker.heldDate_ : dayOfIndex(timePicker.days)
    var minutes = Math.round(timePicker.minutes / MinutesPerStep) * MinutesPerStep
    var moment = new Date(day.getFullYear(), day.getMonth(), day.getDate(), timePicker.hours, minutes, 0, 0)
    return zeroPad(moment.getUTCFullYear(), 4) + "-" + zeroPad(moment.getUTCMonth() + 1, 2) + "-"
            + zeroPad(moment.getUTCDate(), 2) + " " + zeroPad(moment.getUTCHours(), 2) + ":"
            + zeroPad(moment.getUTCMinutes(), 2) + ":00 +0000"
}

function dateDeselected() {
    setDatePickerFromString("")
    timePicker.changed = true
    updateLabel()
}

function dateSelected() {
    timePicker.changed = true
    timePicker.modsqldts = composeDTSFromSelection()
    updateLabel()
}

function zeroPad(num, count) {
    return DateCalendar.zeroPad(num, count)
}

// The present moment, as the program's clock tells it.
function now() {
    return new Date(XAGlobalsHandler.currentTimeMSecs())
}

// The local midnight of a moment.
function startOfDay(moment) {
    return new Date(moment.getFullYear(), moment.getMonth(), moment.getDate())
}

// The local date of a day wheel index.
function dayOfIndex(index) {
    var zero = timePicker.dayZero_
    return new Date(zero.getFullYear(), zero.getMonth(), zero.getDate() + index - TodayIndex)
}

// The calendar days from the day wheel's first day to the local date of a
// moment: days of 23 or 25 hours count as one.
function daysFromDayZero(moment) {
    var zero = timePicker.dayZero_
    var from = Date.UTC(zero.getFullYear(), zero.getMonth(), zero.getDate())
    var to = Date.UTC(moment.getFullYear(), moment.getMonth(), moment.getDate())
    return Math.round((to - from) / (24 * 60 * MsPerMinute))
}

// The moment of a stored text: its fields are UTC, less the offset that
// follows them ("+0200": two hours ahead); the 19-character form is UTC.
// Null for a text that names no moment.
function momentOfText(text) {
    var number = function (from, length) { return parseInt(text.substr(from, length), 10) }
    var utc = Date.UTC(number(0, 4), number(5, 2) - 1, number(8, 2), number(11, 2), number(14, 2), number(17, 2))
    if (text.length >= 25) {
        var sign = text.charAt(20) === "-" ? -1 : 1
        utc -= sign * (number(21, 2) * 60 + number(23, 2)) * MsPerMinute
    }
    return isNaN(utc) ? null : new Date(utc)
}

// Moves the wheels to the stored moment (to now for an empty text) and
// takes the text as the picker's value. Minutes go up to the wheel's next
// step, 56 to 59 into the next hour. A moment beyond the day wheel's reach
// stands at its end, and its date is kept for the value until the day wheel
// moves.
function setDatePickerFromString(text) {
    log_.trace("function setDatePickerFromString(sqldts): ", text, " with MOD: ", modsqldts)
    var moment = text === "" ? null : momentOfText(text)
    if (moment === null)
        moment = now()
    log_.trace("active date: ", moment.toUTCString())
    var minutes = Math.ceil(moment.getMinutes() / MinutesPerStep) * MinutesPerStep
    var shown = new Date(moment.getFullYear(), moment.getMonth(), moment.getDate(), moment.getHours(), minutes)
    var day = TodayIndex + daysFromDayZero(shown)
    var held = day < 0 || day > LastDayIndex ? startOfDay(shown) : null
    day = Math.max(0, Math.min(LastDayIndex, day))
    timePicker.positioning_ = true
    timePicker.days = day
    timePicker.hours = shown.getHours()
    timePicker.minutes = shown.getMinutes()
    dayList.currentIndex = day
    hourList.currentIndex = shown.getHours()
    minuteList.currentIndex = shown.getMinutes() / MinutesPerStep
    timePicker.positioning_ = false
    timePicker.heldDate_ = held
    log_.trace("SELECTING DAY: ", day, " HOUR: ", shown.getHours(), " MIN: ", shown.getMinutes() / MinutesPerStep)
    timePicker.modsqldts = text
}
