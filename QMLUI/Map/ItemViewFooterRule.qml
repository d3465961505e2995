import QtQuick 2.7

// A rule across a map node's footer above a row of its values, one scaled
// pixel high, reaching the node's edges where the node is drawn edge to edge
// and otherwise short of them; its node sets how high it stands.
Rectangle {
    // The node it belongs to; none while the rule loads alone.
    property Item node: null
    // How far short of the left edge it stops unless drawn edge to edge.
    property real leftInset: 1
    readonly property real scale_: node ? node.pixelScaleFactor : 1
    readonly property bool edgeToEdge_: node ? node.isEdgeToEdge_ : false

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: edgeToEdge_ ? 0 : leftInset
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: edgeToEdge_ ? 0 : scale_
    anchors.bottom: parent ? parent.bottom : undefined
    height: scale_
}
