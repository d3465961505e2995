import QtQuick 2.7

// A list picker of the container that opens upwards over the project
// dock's footer, pointing to its menu button or to its wheel button.
ContainerListPicker {
    id: footerListPicker

    property bool pointsToWheelButton: false
    readonly property Item dock_: mapLayoutItem.section_("projectDock_")
    readonly property Item footer_: mapLayoutItem.section_("menu_content_")

    lineCount: model ? model.length : 0
    y: dock_.y + dock_.height - footer_.footerHeight - height
    pointToX: footer_.footerInset + (pointsToWheelButton ? footer_.wheelButtonInset + footer_.wheelButtonWidth / 2
                                                         : footer_.footerWidth / 2)
    direction: 1
}
