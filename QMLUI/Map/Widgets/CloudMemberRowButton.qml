import QtQuick 2.7

// A button standing at the right end of a cloud member row, the row's full
// height less its bottom rule: 62 wide, its label in white "Open Sans" 13.
CloudPopOverButton {
    id: cloudMemberRowButton

    property real pixelScaleFactor: 1
    // How far its right edge stands in from the row's.
    property real rightInset: 1

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: rightInset * pixelScaleFactor
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 1 * pixelScaleFactor
    width: 62 * pixelScaleFactor
    clip: true
    font.family: "Open Sans"
    font.pixelSize: 13 * pixelScaleFactor
}
