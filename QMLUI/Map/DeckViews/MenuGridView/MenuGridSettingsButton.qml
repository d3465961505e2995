import QtQuick 2.7
import ".."
import "../../StandaloneHost.js" as StandaloneHost

// The gear beside the bottom bar, under the left tab bar: it opens the
// backstage.
Rectangle {
    id: settings_button_

    // The library deck it belongs to; standing alone, a frame of its own.
    property Item libraryDeck: StandaloneHost.make(Qt.resolvedUrl("MenuGridFrame.qml"), this)

    height: (libraryDeck.desktopStyle ? 36 : 48) * libraryDeck.pixelScaleFactor - 1
    color: "transparent"
    scale: settings_ma_.pressed ? 1.2 : 1
    visible: libraryDeck.showTabBarOnLeft

    Image {
        anchors.centerIn: parent
        width: libraryDeck.imageSizeForButton
        height: libraryDeck.imageSizeForButton
        source: (libraryDeck.markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear"
                                           : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                + libraryDeck.imageSizeTag + libraryDeck.hidpi + ".png"
    }

    MouseArea {
        id: settings_ma_

        anchors.fill: parent
        onClicked: {
            libraryDeck.endEdit()
            libraryDeck.showBackstage()
        }
    }
}
