import QtQuick 2.7

// A mouse area of the library that reports clicks as triggered and a sideways
// swipe (touch drag past the threshold or a leftward wheel turn) as swipedLeft.
MouseArea {
    id: menuInlineMouseArea

    property real pixelScaleFactor: 1
    property point origin: Qt.point(0, 0)
    property real dragThreshold: 32 * pixelScaleFactor
    readonly property bool touch_: ["android", "ios"].indexOf(XAGlobalsHandler.platformName) >= 0

    signal triggered(var mouse)
    signal swipedLeft()

    onPressed: origin = Qt.point(mouse.x, mouse.y)
    onClicked: triggered(mouse)
    onPositionChanged: {
        if (touch_ && pressed && Math.abs(mouse.x - origin.x) > dragThreshold)
            swipedLeft()
    }
    onWheel: {
        if (wheel.angleDelta.x < -15)
            swipedLeft()
    }
}
