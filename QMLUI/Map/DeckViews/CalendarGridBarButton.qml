import QtQuick 2.7

// A button of the calendar preview's bottom bar: an icon that grows while it
// is held down; the click is the action.
Rectangle {
    id: calendarGridBarButton

    property real pixelScaleFactor: 1
    property int imageSize: 18 * pixelScaleFactor
    property alias source: image_.source

    signal clicked()

    width: 32 * pixelScaleFactor
    height: width
    color: "transparent"
    smooth: false
    scale: mouseArea_.pressed ? 1.2 : 1.0

    Image {
        id: image_

        anchors.centerIn: parent
        width: calendarGridBarButton.imageSize
        height: width
    }

    MouseArea {
        id: mouseArea_

        anchors.fill: parent
        onClicked: calendarGridBarButton.clicked()
    }
}
