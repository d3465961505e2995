import QtQuick 2.7

// The four tabs of a context's kind; the tab index is the kind. The row is
// laid out over the parent's width with square, unclipped tabs; a click
// gives the tab the keyboard focus, so that a field being edited ends, and
// then reports the tab. The host keeps segmentSelected on the kind.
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

    pixelScaleFactor: 1.0
    segmentCount_: 4
    layoutWidth_: parent ? parent.width : width
    tabWidths: layoutWidth_ / tabCount - 2 * pixelScaleFactor
    pickerButtonRadius: 0
    clipsCaptions_: false
    takesFocusOnClick_: true
    areaSpansRow_: false
    pressFeedback_: false
    toolTipOffsetX_: 0
    segmentTitles_: [segment0Title, segment1Title, segment2Title, segment3Title]
    segmentToolTips_: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip]
    selectedIndex_: segmentSelected
    onSegmentClicked_: triggered(index)
}
