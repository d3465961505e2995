import QtQuick 2.7

// One wheel of the date and time picker: whole 52-high cells that snap, the
// current one always resting in the middle slot of the 260-high wheel.
ListView {
    id: pickerWheel

    height: parent ? parent.height : 0
    snapMode: ListView.SnapToItem
    flickDeceleration: 200
    preferredHighlightBegin: 104
    preferredHighlightEnd: 104
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlight: Item {}
    highlightMoveDuration: 500
}
