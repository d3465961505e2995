import QtQuick 2.7

// The line along the bottom of a task inspector section.
Rectangle {
    id: divisionLine

    property Item inspector: null
    property real inset: 38 * (inspector ? inspector.pixelScaleFactor : 1)

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: inset
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: 1
    color: inspector ? inspector.divisionLineColor : "#c8c7cc"
}
