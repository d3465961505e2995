import QtQuick 2.7

// One of the three round macOS window buttons; its symbol shows while the
// pointer is over the button group.
Rectangle {
    id: macButton

    property real pixelScaleFactor: 1
    property color activeColor: "#dddddd"
    // The window is active: the button shows its colour, else grey.
    property bool windowActive: true
    property bool symbolShown: false
    property alias symbolSource: symbol_.source

    signal triggered()

    width: 12 * pixelScaleFactor
    height: 12 * pixelScaleFactor
    radius: 6 * pixelScaleFactor
    color: windowActive ? activeColor : "#dddddd"

    Image {
        id: symbol_

        anchors.fill: macButton
        visible: macButton.symbolShown
    }

    MouseArea {
        id: press_

        anchors.fill: macButton
        acceptedButtons: Qt.LeftButton
        onPressed: macButton.triggered()
    }
}
