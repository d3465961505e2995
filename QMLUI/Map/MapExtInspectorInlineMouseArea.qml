import QtQuick 2.7

// A mouse area that reports clicks as triggered and a rightward swipe (a drag
// past the threshold or a sideways wheel turn) as swipedRight.
MouseArea {
    id: inlineMouseArea

    property real pixelScaleFactor: 1
    property point origin: Qt.point(0, 0)
    property real dragThreshold: 32 * pixelScaleFactor

    signal triggered(var mouse)
    signal swipedRight()

    onPressed: origin = Qt.point(mouse.x, mouse.y)
    onClicked: triggered(mouse)
    onPositionChanged: {
        if (pressed && Math.abs(mouse.x - origin.x) > dragThreshold)
            swipedRight()
    }
    onWheel: {
        if (wheel.angleDelta.x > 15)
            swipedRight()
    }
}
