import QtQuick 2.7
import "RibbonBarSizing.js" as Sizing

// The Row of one ribbon panel: its buttons and dividers edge to edge, sized
// anew whenever its width or visibility changes.
Row {
    id: panelRow

    // The ribbon whose theme the buttons and dividers take.
    property Item ribbon

    function adjustRibbonSize() {
        Sizing.adjustRibbonSize(panelRow)
    }

    function resetAdjustedRibbon() {
        Sizing.resetAdjustedRibbon(panelRow)
    }

    function barWidth() {
        return Sizing.barWidth(panelRow)
    }

    function fullbarWidth() {
        return Sizing.fullbarWidth(panelRow)
    }

    anchors.fill: parent
    spacing: 0
    onWidthChanged: adjustRibbonSize()
    onVisibleChanged: adjustRibbonSize()
}
