import QtQuick 2.7

// A list picker of the container that opens under one of the ribbon bar's
// buttons and points to it; as many lines as its list unless it says.
ContainerListPicker {
    id: ribbonListPicker

    // The ribbon bar's button, by the name of its inset and width there
    // ("ribbonSort": ribbonSortInset, ribbonSortWidth).
    property string button: ""
    readonly property Item ribbonBar_: mapLayoutItem.section_("mapExtRibbonBar")

    lineCount: model ? model.length : 0
    y: ribbonBar_.y + ribbonBar_.height
    pointToX: mapLayoutItem.section_("menu_content_").slideInAdjustX + ribbonBar_[button + "Inset"]
              + ribbonBar_[button + "Width"] / 2
}
