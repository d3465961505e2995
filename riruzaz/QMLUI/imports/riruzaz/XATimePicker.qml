import QtQuick 2.7

// A time of day on an hour wheel (00 to 23) and a minute wheel (00 to 59),
// each in one half of the picker. A wheel turns by dragging or flicking it; a
// click in the picker's upper half steps the clicked wheel forward, one in
// the lower half steps it back. The wheels turn whatever the picker's own
// enabled flag, which only colours the selection band.
XAWheelPicker {
    id: structure

    lowerHalfStepsBack: true

    Rectangle {
        id: middleSliderMarker

        objectName: "middleSliderMarker"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1
        width: 9
        height: structure.height - 2
        color: "#444444"
    }

    Rectangle {
        id: middleDivider

        objectName: "middleDivider"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: structure.height
        color: "black"
    }
}
