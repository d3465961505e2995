import QtQuick 2.7

// The inspector's in-place review date tumbler of the phones. Only its
// interface exists so far: the review date section hosts it.
Rectangle {
    id: pickerReviewDateTumbler

    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"
    property int todayIndex: 700

    function goToNow() {
    }

    function goToTomorrow(hour, minutes) {
    }

    function goToIndex(dayIndex, hourIndex, minuteIndex) {
    }

    color: "transparent"
}
