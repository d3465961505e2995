import QtQuick 2.7

// The About panel of the backstage. Only its interface so far: the panel
// itself comes with the settings and about panels.
Item {
    id: infoPanelAbout

    property real pixelScaleFactor: 1
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: false
    property string backButtonLabel: qsTr("BACK")
    property bool showBackstageButton: true
    property bool wideLayoutMode: true

    signal hideBackstage()
}
