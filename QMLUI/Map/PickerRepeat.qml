import QtQuick 2.7

// The inspector's in-place repeat rule picker. Only its interface exists so
// far: the review date section hosts it.
Rectangle {
    id: pickerRepeat

    property string dtsRepeatString: ""
    property string dtsRepeatChanged: ""
    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"

    color: "transparent"
}
