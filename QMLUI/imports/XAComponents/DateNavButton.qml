import QtQuick 2.7

// One 12-pixel image button of a date picker's month navigation.
Item {
    id: dateNavButton

    property alias source: image.source

    signal clicked()

    y: 4
    width: 12
    height: 12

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
