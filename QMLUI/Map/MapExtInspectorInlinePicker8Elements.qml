import QtQuick 2.7

// A selector of eight segments in two rows of four, with a height of its
// own; the host keeps segmentSelected on its value. Pointer positions are
// reported from the selector's top, in both rows.
MapExtInspectorSegmentSelector {
    id: maincomponent

    property int segmentSelected: 0
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment5Title: "5"
    property string segment6Title: "6"
    property string segment7Title: "7"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    property string segment4ToolTip: "4"
    property string segment5ToolTip: "5"
    property string segment6ToolTip: "6"
    property string segment7ToolTip: "7"
    property int lineHeight: 48 * pixelScaleFactor

    signal triggered(int newSegment)

    pixelScaleFactor: 1.0
    height: 2 * lineHeight
    tabCount: 4
    pickerButtonSize: 20 * pixelScaleFactor
    segmentCount_: 8
    rowHeight_: lineHeight
    segmentTitles_: [segment0Title, segment1Title, segment2Title, segment3Title,
        segment4Title, segment5Title, segment6Title, segment7Title]
    segmentToolTips_: [segment0ToolTip, segment1ToolTip, segment2ToolTip, segment3ToolTip,
        segment4ToolTip, segment5ToolTip, segment6ToolTip, segment7ToolTip]
    selectedIndex_: segmentSelected
    onSegmentClicked_: triggered(index)
}
