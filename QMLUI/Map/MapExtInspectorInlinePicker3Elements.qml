import QtQuick 2.7

// A selector of three segments; the host keeps segmentSelected on its value.
MapExtInspectorSegmentSelector {
    id: maincomponent

    property int segmentSelected: 0
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"

    signal triggered(int newSegment)

    segmentCount_: 3
    segmentTitles_: [segment0Title, segment1Title, segment2Title]
    segmentToolTips_: [segment0ToolTip, segment1ToolTip, segment2ToolTip]
    selectedIndex_: segmentSelected
    onSegmentClicked_: triggered(index)
}
