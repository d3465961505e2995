import QtQuick 2.7

// A mouse area of the library that takes every press, reports a click as
// triggered and a sideways swipe (a touch drag past the threshold, or a
// leftward wheel turn) as swipedLeft. Other wheel turns go on to the items
// beneath, so the list under it still scrolls.
MouseArea {
    id: menuInlineMouseArea

    property real pixelScaleFactor: 1
    property string tooltip: ""
    property point origin: Qt.point(0, 0)
    property int dragThreshold: 32 * pixelScaleFactor
    property bool inAction_: false
    readonly property bool touch_: ["android", "ios"].indexOf(XAGlobalsHandler.platformName) >= 0

    signal triggered(var mouse)
    signal swipedLeft()

    onPressed: {
        log_.trace("MenuInlineMouseArea onPressed", mouse.x, mouse.y)
        mouse.accepted = true
        origin = Qt.point(mouse.x, mouse.y)
        inAction_ = true
    }
    onReleased: {
        log_.trace("MenuInlineMouseArea onReleased")
        mouse.accepted = true
        inAction_ = false
    }
    onClicked: {
        log_.trace("MenuInlineMouseArea onClicked")
        mouse.accepted = true
        inAction_ = false
        triggered(mouse)
    }
    onPositionChanged: {
        if (!inAction_)
            return
        if (Math.abs(mouse.x - origin.x) > dragThreshold && touch_)
            swipedLeft()
    }
    onWheel: {
        log_.trace("MenuInlineMouseArea onWheel", wheel.angleDelta.x, wheel.angleDelta.y)
        if (wheel.angleDelta.x < -15)
            swipedLeft()
        else
            wheel.accepted = false
    }

    LibraryLog {
        id: log_
    }
}
