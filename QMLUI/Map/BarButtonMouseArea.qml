import QtQuick 2.7

// The mouse area of an action bar button. Where the pointer is tracked,
// every entry, move and exit reports a move (the bar hides its tool tip),
// and a rest of 500 ms on the button reports the rest (the bar shows it).
MouseArea {
    id: barButtonMouseArea

    property bool tracksPointer: false

    signal moved()
    signal restedOn()

    anchors.fill: parent
    hoverEnabled: tracksPointer

    onEntered: {
        moved()
        toolTipDisplayTimer.start()
    }
    onPositionChanged: {
        moved()
        toolTipDisplayTimer.restart()
    }
    onExited: {
        moved()
        toolTipDisplayTimer.stop()
    }

    Timer {
        id: toolTipDisplayTimer

        objectName: "toolTipDisplayTimer"
        interval: 500
        onTriggered: barButtonMouseArea.restedOn()
    }
}
