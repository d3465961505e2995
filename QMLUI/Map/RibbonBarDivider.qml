import QtQuick 2.7

// The line between groups of a ribbon panel. It answers the sizing like a
// button that never narrows.
Rectangle {
    property bool showIconOnly: false
    property int fullWidth: 1
    property Item ribbon_: parent ? parent.ribbon : null

    width: 1
    height: parent && ribbon_ ? parent.height - 8 * ribbon_.pixelScaleFactor : 0
    y: parent ? (parent.height - height) / 2 : 0
    color: ribbon_ ? ribbon_.divisionLineColor : "transparent"
}
