import QtQuick 2.7

// A member-type tile of the share pop-over's invitation form: selected while
// the chosen type is its own, "#0354bd" while the mouse button is held down.
Rectangle {
    id: cloudMemberTypeTile

    property int value: 0
    property bool selected: false
    property real pixelScaleFactor: 1
    property alias text: tileText.text
    property alias font: tileText.font
    property alias renderType: tileText.renderType

    signal clicked()

    anchors.top: parent ? parent.top : undefined
    width: 148 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    color: tileArea.pressed ? "#0354bd" : selected ? "#335291d2" : "#f8f8f8"
    border.width: 1 * pixelScaleFactor
    border.color: selected ? "#5291d2" : "#d4d4d4"

    Text {
        id: tileText

        anchors.fill: parent
        color: "black"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: tileArea

        anchors.fill: parent
        onClicked: cloudMemberTypeTile.clicked()
    }
}
