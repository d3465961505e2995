import QtQuick 2.7

// The inspector's in-place month calendar of the start and due dates. Only
// its interface exists so far: the timeline section hosts it.
Rectangle {
    id: pickerCalendarDate

    property string fieldIndex: ""
    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"

    signal calendarPickerSetDate(int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate()

    function goToToday() {
    }

    function goToDate(year, month, day) {
    }

    color: "transparent"
}
