import QtQuick 2.7

// A command button of a ribbon panel, themed by the panel Row's ribbon. The
// icon file name is the base, the ribbon's colour tag, the size and the scale.
RibbonBarSmallButton {
    property string iconBase: ""
    property string iconSizeText: "20px"
    property Item ribbon_: parent ? parent.ribbon : null

    height: parent ? parent.height : 0
    pixelScaleFactor: ribbon_ ? ribbon_.pixelScaleFactor : 1
    labelColor: ribbon_ ? ribbon_.ribbonLabelColor : "black"
    overBackColor: ribbon_ ? ribbon_.ribbonHoverOverlayColor : "#dddddddd"
    dropMarkerIsWhite: ribbon_ ? ribbon_.markerIsWhite : false
    iconSource: iconBase === "" || !ribbon_ ? "" : iconBase + ribbon_.iconColorTag + iconSizeText + hidpi + ".png"
}
