import QtQuick 2.7

// One preset button of the date picker with presets: a black 100 by 22 box
// with a white frame and bold white text, white with black text while
// pressed. A click hands the button's value on.
Rectangle {
    id: datePresetButton

    property alias text: label.text
    property color textColor: "white"
    property int value: 1

    signal chosen(int value)

    width: 100
    height: 22
    color: "black"
    border.color: "white"
    border.width: 1
    radius: 3
    smooth: true

    Text {
        id: label

        anchors.fill: parent
        color: datePresetButton.textColor
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        smooth: true
    }

    MouseArea {
        anchors.fill: parent

        onPressed: {
            datePresetButton.color = "white"
            datePresetButton.textColor = "black"
        }
        onReleased: {
            datePresetButton.color = "black"
            datePresetButton.textColor = "white"
        }
        onClicked: datePresetButton.chosen(datePresetButton.value)
    }
}
