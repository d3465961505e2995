import QtQuick 2.7

// The inspector's in-place review date and time picker of the desktop.
// Only its interface exists so far: the review date section hosts it.
Rectangle {
    id: pickerReviewDate

    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"
    property Item pickerParent: null
    property int pickerParentYAdjust: 0
    property int year: 0
    property int month: 0
    property int day: 0
    property int hour: 0
    property int minutes: 0

    function goToNow() {
    }

    function goToTomorrow(hour, minutes) {
    }

    function goToDateTime(year, month, day, hour, minutes) {
    }

    function hidePicker() {
    }

    color: "transparent"
}
