import QtQuick 2.7

// The content of the project colour sheet. For now its interface alone;
// its colour rows come with the colour chooser.
Rectangle {
    id: colorSelectionView

    property real pixelScaleFactor: 1

    function setPixelScaleFactor(factor) {
        pixelScaleFactor = factor
    }

    anchors.fill: parent
    color: "#303030"
}
