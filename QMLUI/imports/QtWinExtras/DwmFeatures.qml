import QtQml 2.12

// Stands in for the Windows desktop composition service of QtWinExtras on
// other systems: composition is reported off, the glass margins are kept
// and have no effect.
QtObject {
    id: dwmFeatures

    property bool compositionEnabled: false
    property int topGlassMargin: 0
    property int leftGlassMargin: 0
    property int rightGlassMargin: 0
    property int bottomGlassMargin: 0
}
