import QtQuick 2.7

// The inspector's in-place duration selector of the desktop. Only its
// interface exists so far: the timeline section hosts it.
Rectangle {
    id: pickerDuration

    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"
    property Item pickerParent: null
    property int pickerParentYAdjust: 0

    function loadDuration(minutes) {
    }

    function hidePicker() {
    }

    color: "transparent"
}
