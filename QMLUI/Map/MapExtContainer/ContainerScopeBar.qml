import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The frame of the scope bar under the ribbon: shown for good on a tall
// desktop window, for a while after the ribbon's search button otherwise.
Item {
    id: mapExtScopeBarFrame_

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")
    readonly property Item scopeBarPicker: mapLayoutItem.section_("scopeBarPicker")
    // Its parts that the container and its other parts read.
    readonly property alias mapExtScopeBar: mapExtScopeBar

    property bool showPermanently: Platform.isTouch(mapLayoutItem.platformName_) ? false
                                   : mapLayoutItem.height > mapLayoutItem.compactStyleThreshold
    property bool showTemporary: false

    visible: showPermanently || showTemporary
    height: (mapLayoutItem.optimizeForTouch ? 38 : mapLayoutItem.desktopStyle ? 24 : 34)
            * mapLayoutItem.pixelScaleFactor

    MapExtScopeBar {
        id: mapExtScopeBar

        objectName: "mapExtScopeBar"
        anchors.fill: parent
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        desktopStyle: mapLayoutItem.desktopStyle
        optimizeForTouch: mapLayoutItem.optimizeForTouch
        uiStyle: menu_content_.uiStyle
        backgroundColor: Platform.isTouch(mapLayoutItem.platformName_) ? "transparent"
                         : uiStyle === 0 ? "#f6f6fa"
                         : uiStyle === 1 ? "#252525"
                         : Platform.isMac(mapLayoutItem.platformName_) ? "#d2cfd2" : "#ededed"

        onShowScopePicker: {
            scopeBarPicker.model = QtHandler.scopePickerList()
            scopeBarPicker.resetSelection()
            scopeBarPicker.visible = true
        }
    }
}
