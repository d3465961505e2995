import QtQuick 2.7

// A line of information text under a heading: smaller, indented once more
// and wrapped at word boundaries.
PanelSectionHeader {
    labelFontSize: 15 * pixelScaleFactor
    textIndent_: leftSpacing
    wrapMode_: Text.WordWrap
}
