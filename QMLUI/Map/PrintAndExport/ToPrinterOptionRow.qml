import QtQuick 2.7
import "../Settings"

// A print choice: a segmented row that stores nothing. A click shows the
// chosen segment, which the panel reads as currentSegmentSelection.
SettingsOptionPickerRow {
    id: settingsMenuOption

    readonly property int currentSegmentSelection: picker ? picker.segmentSelected : initialSegment

    catcherKeepsComposedEvents_: true

    onSegmentChosen: {
        picker.segmentSelected = newSegment
        reload()
    }
}
