import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// The drag grip at the row's left edge: three lines that show while the
// pointer is over a row that may be dragged, darker while it is over them.
Rectangle {
    id: dragHandleIndicator_

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    property bool dragHandleActive: false
    property color indicatorColor: dragHandleActive ? hoveredIndicatorColor : regularIndicatorColor
    property color hoveredIndicatorColor: "#444444"
    property color regularIndicatorColor: "#aaaaaa"

    // The row's hover shows the grip; it stays while the pointer is on it.
    function followRowHover(hovered) {
        if (hovered)
            visible = true
        else if (!dragHandleActive)
            visible = false
    }

    width: 10 * row.pixelScaleFactor
    height: 7 * row.pixelScaleFactor
    color: "transparent"
    visible: false

    // Made when the grip first shows.
    Loader {
        anchors.fill: parent
        active: dragHandleIndicator_.visible

        sourceComponent: Item {
            Repeater {
                model: 3

                Rectangle {
                    y: index * (dragHandleIndicator_.height - 1) / 2
                    width: dragHandleIndicator_.width
                    height: 1
                    color: dragHandleIndicator_.indicatorColor
                }
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: Qt.OpenHandCursor

                onEntered: dragHandleIndicator_.dragHandleActive = true
                onExited: dragHandleIndicator_.dragHandleActive = false
            }
        }
    }
}
