import QtQuick 2.7

// One 12-pixel image button of a date picker's month navigation; the row's
// offset is not scaled, the size is.
Item {
    id: dateNavButton

    property real pixelScaleFactor: 1
    property alias source: image.source

    signal clicked()

    y: 4
    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor

    Image {
        id: image

        anchors.fill: parent
        smooth: true
    }

    MouseArea {
        anchors.fill: parent

        onClicked: dateNavButton.clicked()
    }
}
