import QtQuick 2.7

// The line along the top of a task inspector section's in-place picker.
Rectangle {
    property Item inspector: null

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 38 * (inspector ? inspector.pixelScaleFactor : 1)
    anchors.right: parent ? parent.right : undefined
    height: 1
    color: inspector ? inspector.divisionLineColor : "#c8c7cc"
}
