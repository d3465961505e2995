import QtQuick 2.7

// A push button with a flat face and a centred white caption, the height of
// a selector's segment. A click reports triggered(0); the host decides what
// the button shows as selected.
MapExtInspectorSegmentSelector {
    id: maincomponent

    property bool segmentSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"

    signal triggered(int newSegment)

    segmentCount_: 1
    segmentTitles_: [segmentTitle]
    segmentToolTips_: [segmentToolTip]
    selectedIndex_: segmentSelected ? 0 : -1
    faceSpansSides_: true
    pickerButtonRadius: 0
    onSegmentClicked_: triggered(0)
}
