import QtQuick 2.7
import "DateCalendar.js" as DateCalendar

// What the older date panels share: the date the host writes into theYear,
// theMonth, theDay, theTime and enabled, the title of the month on show, the
// announcement of each choice of the user, and the panel's clock with
// today's date and time as text.
Item {
    id: datePanel

    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property string theTime: "00:00:00"
    // The date switch: whether a date is set. It never blocks input.
    property bool enabled: true
    property string currentMonth: "initM"
    property string currentYear: "initY"

    signal dateSelected()

    // Today; a host or a test with its own clock replaces it.
    function now() {
        return new Date()
    }
    function getCalendarDate() {
        return DateCalendar.longDate(now())
    }
    function getClockTime() {
        return DateCalendar.clockTime(now())
    }
    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }
}
