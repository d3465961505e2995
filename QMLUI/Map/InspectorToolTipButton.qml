import QtQuick 2.7

// A picker button of a settings section's header with a tool tip of its own:
// resting on it shows `toolTipText`, while its clicks still reach the button.
InspectorPickerButton {
    id: toolTipButton

    property string toolTipText: ""
    // The places of the button's parents up to the scrolled column.
    property real toolTipOffsetX: 0
    property real toolTipOffsetY: 0

    InspectorToolTipArea {
        inspector: toolTipButton.inspector
        text: toolTipButton.toolTipText
        scrolled: true
        passesClicks: true
        offsetX: toolTipButton.toolTipOffsetX
        offsetY: toolTipButton.toolTipOffsetY
    }
}
