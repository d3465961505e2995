import QtQuick 2.7

// A filled button of an attachment tile, its caption centred (wrapped when
// it does not fit on one line); held down, fill and caption swap colours.
Rectangle {
    id: attachmentTileButton

    property color fillColor: "#c0c0c0"
    property color textColor: "black"
    property alias text: buttonCaption.text
    property int fontPixelSize: 13

    signal clicked()

    color: buttonArea.pressed ? textColor : fillColor
    clip: true

    Text {
        id: buttonCaption

        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        color: buttonArea.pressed ? attachmentTileButton.fillColor : attachmentTileButton.textColor
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: attachmentTileButton.fontPixelSize
    }

    MouseArea {
        id: buttonArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: attachmentTileButton.clicked()
    }
}
