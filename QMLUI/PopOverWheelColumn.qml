import QtQuick 2.7

// A wheel column of the duration and progress forms: rows of 52 units that
// snap into the selection band in the middle of a 260-unit area.
ListView {
    id: wheel

    property real pixelScaleFactor: 1
    property real cellScale: 1

    snapMode: ListView.SnapToItem
    preferredHighlightBegin: 104 * pixelScaleFactor
    preferredHighlightEnd: 104 * pixelScaleFactor
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlight: Item {}
    clip: true
    delegate: DurationPickerItem {
        pixelScaleFactor: wheel.cellScale
        parentListView: wheel
    }
}
