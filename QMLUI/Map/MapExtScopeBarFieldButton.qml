import QtQuick 2.7

// A button of the scope bar's field (the two scopes and the names of the
// chosen one) in the bar's look.
MapExtScopeBarButton {
    // The scope bar; none while the button loads alone.
    property Item bar: null

    pixelScaleFactor: bar ? bar.pixelScaleFactor : 1
    fontRenderType: bar ? bar.fontRenderType : XAGlobalsHandler.uiFeatureRenderStyle()
    titleFont: bar ? bar.titleFont : fontSource_.lightFont(titleFontSize)
    markerIsWhite: bar ? bar.markerIsWhite : touchPlatform || uiStyle === 1
    desktopStyle: bar ? bar.desktopStyle : false
    uiStyle: bar ? bar.uiStyle : 0
}
