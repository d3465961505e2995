import QtQuick 2.7

// The red Delete button a swipe uncovers at a deck row's or tile's right
// edge; its host places it and says what a press deletes.
Rectangle {
    id: delete_button_

    property real pixelScaleFactor: 1

    signal deletePressed()

    color: "red"
    visible: false

    Text {
        anchors.fill: delete_button_
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 17 * delete_button_.pixelScaleFactor
        color: "white"
        text: qsTr("Delete")
    }

    MouseArea {
        anchors.fill: delete_button_
        onPressed: delete_button_.deletePressed()
    }
}
