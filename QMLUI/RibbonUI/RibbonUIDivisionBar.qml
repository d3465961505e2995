import QtQuick 2.7

// The thin bar along the right edge of a ribbon button or section: 1 wide,
// from 2 below the top to the bottom, or to 2 above it with insetBottom.
Rectangle {
    id: divisionBar

    property real pixelScaleFactor: 1
    property bool insetBottom: false

    objectName: "divisionBar"
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 2 * pixelScaleFactor
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: insetBottom ? 2 * pixelScaleFactor : 0
    width: 1 * pixelScaleFactor
}
