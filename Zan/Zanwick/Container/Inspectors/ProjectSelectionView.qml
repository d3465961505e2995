import QtQuick 2.7

// The content of the "move to project" sheet. For now its interface alone;
// its rows come with the project chooser.
Rectangle {
    id: projectSelectionView

    property real pixelScaleFactor: 1

    function setPixelScaleFactor(factor) {
        pixelScaleFactor = factor
    }

    anchors.fill: parent
    color: "#303d4b"
}
