import QtQuick 2.7

// A small white glyph button of the calendar picker: the month arrows, the
// today mark and the close mark.
Item {
    id: calendarNavButton

    property real pixelScaleFactor: 1
    property string glyph: ""

    signal clicked()

    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor

    Text {
        anchors.centerIn: parent
        text: calendarNavButton.glyph
        color: "white"
        font.family: "Open Sans"
        font.bold: true
        font.pixelSize: 14 * calendarNavButton.pixelScaleFactor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: calendarNavButton.clicked()
    }
}
