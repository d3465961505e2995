import QtQuick 2.7

// One of the three flat Windows window buttons: its own colour under the
// pointer, and a white symbol there where the button shows a dark one at rest.
Rectangle {
    id: winButton

    property real pixelScaleFactor: 1
    property color restingColor: "transparent"
    property color hoverColor: "#294ea3"
    // The icon set the symbol is taken from: white under the pointer.
    property string hoverIconSet: "qrc:/ISD/QMLUI/Map/IconSetDark/"
    property alias symbolSource: symbol_.source
    readonly property bool hovered: hover_.containsMouse

    signal triggered()

    height: 20 * pixelScaleFactor
    color: hovered ? hoverColor : restingColor

    Image {
        id: symbol_

        anchors.centerIn: winButton
        width: 12 * winButton.pixelScaleFactor
        height: 10 * winButton.pixelScaleFactor
    }

    MouseArea {
        id: hover_

        anchors.fill: winButton
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        onEntered: winButton.hoverIconSet = "qrc:/ISW/QMLUI/Map/IconSetWhite/"
        onExited: winButton.hoverIconSet = "qrc:/ISD/QMLUI/Map/IconSetDark/"
        onPressed: winButton.triggered()
    }
}
