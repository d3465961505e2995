import QtQuick 2.7

// Hovering a settings inspector's row: sets the row's text on the
// inspector's tool tip and reports where the pointer rests, in inspector
// coordinates (through the scroll view for rows in the scrolled column).
MouseArea {
    id: toolTipArea

    property Item inspector
    property Item toolTip
    property string text: ""
    // Whether the row lies in the scrolled column; else offsetY places it.
    property bool scrolled: false
    property real offsetY: 0

    anchors.fill: parent
    hoverEnabled: inspector ? inspector.enableToolTips : false
    onEntered: toolTip.text = text
    onPositionChanged: {
        var x = mouse.x + parent.x
        var y = mouse.y + parent.y
        if (scrolled)
            inspector.toolTipMovedInColumn_(x, y)
        else
            toolTip.mouseMovedXY(x, y + offsetY)
    }
    onExited: toolTip.mouseExited()
}
