import QtQuick 2.7

// A button across the foot of a cloud pop-over's page, 42 high: the lower
// one 24 up from the page's bottom, the upper one (upper) 76 up, or as far
// up as its form sets (bottomInset).
CloudPopOverButton {
    id: cloudPopOverPageButton

    property real pixelScaleFactor: 1
    property bool upper: false
    property real bottomInset: upper ? 76 : 24

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: bottomInset * pixelScaleFactor
    height: 42 * pixelScaleFactor
}
