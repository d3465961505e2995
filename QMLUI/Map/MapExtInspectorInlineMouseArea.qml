import QtQml 2.12
import QtQuick 2.7

// A mouse area that reports clicks as triggered and a sideways swipe (a drag
// past the threshold or a sideways wheel turn) as swipedRight. Vertical wheel
// turns pass through, so the scroll view underneath keeps scrolling.
MouseArea {
    id: inlineMouseArea

    property real pixelScaleFactor: 1
    property point origin: Qt.point(0, 0)
    property int dragThreshold: 32 * pixelScaleFactor
    // Hosts that show a tool tip over the area keep it here.
    property var tooltip

    signal triggered(var mouse)
    signal swipedRight()

    acceptedButtons: Qt.LeftButton
    hoverEnabled: false

    onPressed: origin = Qt.point(mouse.x, mouse.y)
    onClicked: {
        console.debug(log_, "MapExtInspectorInlineMouseArea onClicked")
        triggered(mouse)
    }
    onPositionChanged: {
        if (Math.abs(mouse.x - origin.x) > dragThreshold)
            swipedRight()
    }
    onWheel: {
        console.debug(log_, "MapExtInspectorInlineMouseArea onWheel")
        if (wheel.angleDelta.x > 15)
            swipedRight()
        else
            wheel.accepted = false
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
