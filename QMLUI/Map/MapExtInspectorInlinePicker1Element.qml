import QtQuick 2.7

// A one-segment selector: a toggle whose segment is highlighted while
// segmentSelected is true. A click reports triggered(0) whatever it shows.
MapExtInspectorSegmentSelector {
    id: maincomponent

    property bool segmentSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property int _globalFontRenderType: Text.NativeRendering

    signal triggered(int newSegment)

    segmentCount_: 1
    segmentTitles_: [segmentTitle]
    segmentToolTips_: [segmentToolTip]
    selectedIndex_: segmentSelected ? 0 : -1
    captionRenderType_: _globalFontRenderType
    onSegmentClicked_: triggered(index)
}
