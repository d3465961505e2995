import QtQuick 2.7

// What the older ribbon's buttons and section share: a scale factor of their
// own with its image suffix, and a label in the scene controller's light
// font, or in the default font where the scene has no controller.
Rectangle {
    id: ribbonUIControl

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.lightFont(labelFontSize)
                                                                           : Qt.application.font
    property color labelColor: "black"

    signal clicked()

    color: "transparent"
}
