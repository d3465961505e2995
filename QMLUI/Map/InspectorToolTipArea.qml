import QtQuick 2.7

// Hovering a settings inspector's row: sets the row's text on the
// inspector's tool tip and reports where the pointer rests, in inspector
// coordinates (through the scroll view for rows in the scrolled column).
MouseArea {
    id: toolTipArea

    property Item inspector
    property Item toolTip: inspector ? inspector.toolTipHolder : null
    property string text: ""
    // Whether the row lies in the scrolled column; offsets add the places of
    // the row's parents up to the column, or to the inspector.
    property bool scrolled: false
    property real offsetX: 0
    property real offsetY: 0
    // Hover only: clicks go to what lies below.
    property bool passesClicks: false

    anchors.fill: parent
    acceptedButtons: passesClicks ? Qt.NoButton : Qt.LeftButton
    hoverEnabled: inspector ? inspector.enableToolTips && text.length > 0 : false
    onEntered: toolTip.text = text
    onPositionChanged: {
        var x = mouse.x + parent.x + offsetX
        var y = mouse.y + parent.y
        if (scrolled)
            inspector.toolTipMovedInColumn_(x, y + offsetY)
        else
            toolTip.mouseMovedXY(x, y + offsetY)
    }
    onExited: toolTip.mouseExited()
}
