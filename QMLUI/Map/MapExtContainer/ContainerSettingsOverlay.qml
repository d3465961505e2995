import QtQuick 2.7
import ".."
import "../StandaloneHost.js" as StandaloneHost

// A settings inspector overlay of the container (project, context or
// dashboard settings), in the container's scale, fonts and colours.
MapExtSettingsOverlay {
    id: containerSettingsOverlay

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)

    width: mapLayoutItem.inspectorWidth
    platformName: mapLayoutItem.platformName_
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    hidpi: mapLayoutItem.hidpi
    showNavigationBar: mapLayoutItem.showNavigationBarForInspectors
    titleFont: mapLayoutItem.frameLabelFont
    titleColor: mapLayoutItem.navBarLabelColor
    fontRenderType: mapLayoutItem.fontRenderType
    divisionLineColor: mapLayoutItem.divisionLineColor
}
