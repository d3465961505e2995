import QtQuick 2.7

// The four-segment selector of a project's activity status; the segment
// index is the status. Its row is laid out over its parent's width, only the
// segments themselves react to the pointer, and a press does not dim them.
MapExtInspectorSegmentSelector {
    id: maincomponent

    property int segmentSelected: 0
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"

    signal triggered(int newStatus)

    segmentCount_: 4
    layoutWidth_: parent ? parent.width : width
    areaSpansRow_: false
    pressFeedback_: false
    toolTipOffsetX_: 0
    segmentTitles_: [segment0Title, segment1Title, segment2Title, segment3Title]
    segmentToolTips_: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]
    selectedIndex_: segmentSelected
    onSegmentClicked_: triggered(index)
}
