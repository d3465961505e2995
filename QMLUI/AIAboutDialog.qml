import QtQuick 2.7
import "Map/Information"
import "Map/Platform.js" as Platform

// The About window: the backstage's About panel on its own, without its
// back button.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: true
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: Platform.isMac(XAGlobalsHandler.platformName) ? "white" : "#4394fd"

    InfoPanelAbout {
        id: infoPanelAbout

        anchors.fill: parent
        pixelScaleFactor: maincomponent.pixelScaleFactor
        backButtonBackgroundColor: maincomponent.backButtonBackgroundColor
        backButtonDarkTheme: maincomponent.backButtonForOptionsDarkTheme
        backButtonLabel: qsTr("About this App")
        showBackstageButton: false
        wideLayoutMode: maincomponent.wideLayoutMode

        // The window stays open.
        onHideBackstage: console.log("HIDE BACKSTAGE")
    }
}
