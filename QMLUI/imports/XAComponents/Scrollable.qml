import QtQuick 2.7

// A clipped view that scrolls whatever is declared inside it, with a thin
// vertical and horizontal bar over its edges. The user sizes it and sets
// contentWidth and contentHeight to what the content covers. Plain pixels.
Rectangle {
    id: scrollableRoot

    default property alias children: scrollableContents.children
    property int scrollbarWidth: 7
    property bool hideScrollBarsWhenStopped: true
    property alias contentWidth: scrollable.contentWidth
    property alias contentHeight: scrollable.contentHeight
    property alias flickableDirection: scrollable.flickableDirection
    property alias moving: scrollable.moving
    property alias movingHorizontally: scrollable.movingHorizontally
    property alias movingVertically: scrollable.movingVertically
    property alias flicking: scrollable.flicking
    property alias flickingHorizontally: scrollable.flickingHorizontally
    property alias flickingVertically: scrollable.flickingVertically

    clip: true

    Flickable {
        id: scrollable

        objectName: "scrollable"
        anchors.fill: parent

        Item {
            id: scrollableContents

            objectName: "scrollableContents"
            anchors.fill: parent
        }
    }

    ScrollBar {
        objectName: "verticalScrollBar"
        flickable: scrollable
        vertical: true
        scrollbarWidth: scrollableRoot.scrollbarWidth
        hideScrollBarsWhenStopped: scrollableRoot.hideScrollBarsWhenStopped
    }

    ScrollBar {
        objectName: "horizontalScrollBar"
        flickable: scrollable
        vertical: false
        scrollbarWidth: scrollableRoot.scrollbarWidth
        hideScrollBarsWhenStopped: scrollableRoot.hideScrollBarsWhenStopped
    }
}
