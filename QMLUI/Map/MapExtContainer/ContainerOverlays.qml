import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The help overlay and the backstage, over the whole container.
Item {
    id: containerOverlays

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // Its parts that the container and its other parts read.
    readonly property alias helpOverlayComponent_: helpOverlayComponent_
    readonly property alias helpOverlayLoader_: helpOverlayLoader_
    readonly property alias mapExtRibbonBackstageLoader_: mapExtRibbonBackstageLoader_

    Loader {
        id: helpOverlayLoader_

        property string helpText: ""

        objectName: "helpOverlayLoader_"
        anchors.fill: parent
        asynchronous: false
    }

    Component {
        id: helpOverlayComponent_

        MapExtHelpOverlay {
            id: helpOverlay_

            objectName: "helpOverlay_"
            anchors.fill: parent
            helpText: helpOverlayLoader_.helpText
            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
            fontRenderType: mapLayoutItem.fontRenderType

            onCloseRequested: mapLayoutItem.unloadHelpOverlay()
        }
    }

    MapExtBackstageLoader {
        id: mapExtRibbonBackstageLoader_

        objectName: "mapExtRibbonBackstageLoader_"
        anchors.fill: parent
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        statusBarTopInset: mapLayoutItem.statusBarTopInset
    }
}
