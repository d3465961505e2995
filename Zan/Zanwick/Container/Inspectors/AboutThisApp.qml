import QtQuick 2.7

// The paged About of the about layer. For now its interface alone; its
// pages come with the About panel.
Rectangle {
    id: aboutThisApp

    property real pixelScaleFactor: 1
    property int currentPage: 1
    property int totalPages: 2

    signal closeRequested()

    color: "#303030"
}
