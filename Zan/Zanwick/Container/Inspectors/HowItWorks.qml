import QtQuick 2.7

// The paged introduction of the introduction layer. For now its interface
// alone; its pages come with the tutorial.
Rectangle {
    id: howItWorks

    property real pixelScaleFactor: 1
    property int currentPage: 1
    property int totalPages: 7

    signal closeRequested()

    color: "#303030"
}
