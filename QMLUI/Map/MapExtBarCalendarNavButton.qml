import QtQuick 2.7

// A button of the sidebar calendar's title row: a 12-pixel round icon.
Item {
    id: navButton

    property real pixelScaleFactor: 1
    property alias source: navImage.source

    signal clicked()

    // The row's offset is not scaled; the size is.
    y: 4
    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor

    Image {
        id: navImage

        anchors.fill: parent
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        onClicked: navButton.clicked()
    }
}
