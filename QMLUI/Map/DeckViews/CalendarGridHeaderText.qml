import QtQuick 2.7

// One text of a calendar day heading: the heading's colours and render type,
// cut at its right edge rather than elided.
Text {
    textFormat: Text.PlainText
    clip: true
    wrapMode: Text.NoWrap
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignLeft
    color: fontColor
    style: fontStyle
    styleColor: fontStyleColor
    renderType: sectionHeaderFontRenderType
}
