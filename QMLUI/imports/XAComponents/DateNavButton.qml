import QtQuick 2.7

// One small button of a date picker: a 12-pixel image of its month
// navigation, or a white glyph (the calendar pop-over's arrows, today mark
// and close mark). The size is scaled, the offset in its row is not.
Item {
    id: dateNavButton

    property real pixelScaleFactor: 1
    property alias source: image.source
    property string glyph: ""

    signal clicked()

    y: 4
    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor

    Image {
        id: image

        anchors.fill: parent
        smooth: true
    }

    Text {
        anchors.centerIn: parent
        text: dateNavButton.glyph
        color: "white"
        font.family: "Open Sans"
        font.bold: true
        font.pixelSize: 14 * dateNavButton.pixelScaleFactor
    }

    MouseArea {
        anchors.fill: parent

        onClicked: dateNavButton.clicked()
    }
}
