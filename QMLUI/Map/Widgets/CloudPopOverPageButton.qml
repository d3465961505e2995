import QtQuick 2.7

// A button across the foot of a cloud pop-over's page, 42 high: the lower
// one 24 up from the page's bottom, the upper one (upper) 76 up.
CloudPopOverButton {
    id: cloudPopOverPageButton

    property real pixelScaleFactor: 1
    property bool upper: false

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: (upper ? 76 : 24) * pixelScaleFactor
    height: 42 * pixelScaleFactor
}
