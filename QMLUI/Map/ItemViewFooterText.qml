import QtQuick 2.7

// One value of a map node's footer (duration, progress, the dates): a
// centred line 15 high standing on the footer's foot, in the node's footer
// font; its node places it and sets its margin, width and text.
Text {
    // The node it belongs to; none while the text loads alone.
    property Item node: null
    readonly property real scale_: node ? node.pixelScaleFactor : 1

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: scale_
    height: 15 * scale_
    horizontalAlignment: Text.AlignHCenter
    clip: true
    color: node ? node.bodyTextColor_ : "black"
    textFormat: Text.PlainText
    font: node ? node.layoutFooterFont : Qt.font({"pixelSize": 12})
    renderType: node ? node._globalFontRenderType : Text.NativeRendering
}
