import QtQuick 2.7

// An upright line between two values of a map node's footer, 17 high,
// standing on the footer's foot; its node places it across.
Rectangle {
    // The node it belongs to; none while the line loads alone.
    property Item node: null
    readonly property real scale_: node ? node.pixelScaleFactor : 1

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: node ? (node.isEdgeToEdge_ ? 0 : scale_) : 0
    width: scale_
    height: 17 * scale_
    color: "black"
}
