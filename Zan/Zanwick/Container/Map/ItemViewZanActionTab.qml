import QtQuick 2.7

// One tab of the task node's action strip: a picture that acts on a press,
// not on a click.
Rectangle {
    id: tab

    property alias source: picture.source
    property alias fillMode: picture.fillMode
    // A padded picture keeps its own size, inset on the left and right.
    property real inset: 0

    signal activated()

    Image {
        id: picture

        anchors.fill: tab
        anchors.leftMargin: tab.inset
        anchors.rightMargin: tab.inset
    }

    MouseArea {
        id: press_

        anchors.fill: tab
        onPressed: {
            tab.activated()
            mouse.accepted = true
        }
    }
}
