import QtQuick 2.7

// The inspector's in-place duration tumbler of the phones. Only its
// interface exists so far: the timeline section hosts it.
Rectangle {
    id: pickerDurationTumbler

    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"

    function loadDuration(minutes) {
    }

    color: "transparent"
}
