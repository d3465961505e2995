import QtQuick 2.7

// A page of the cloud pop-overs that holds one fixed message, its first line
// bold; the message is the program's own styled text.
Item {
    id: cloudPopOverMessagePage

    property alias text: messageText.text
    property alias font: messageText.font
    property alias renderType: messageText.renderType

    Rectangle {
        anchors.fill: parent
        color: "transparent"

        Text {
            id: messageText

            anchors.fill: parent
            textFormat: Text.StyledText
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            clip: true
        }
    }
}
