import QtQuick 2.7

// A text that acts as a button of the in-place pickers; upright, or turned
// to read from bottom to top along a picker's left strip.
Item {
    id: pickerTextButton

    property alias text: buttonText.text
    property alias font: buttonText.font
    property alias color: buttonText.color
    property bool vertical: false

    signal clicked()

    Text {
        id: buttonText

        anchors.centerIn: parent
        rotation: pickerTextButton.vertical ? -90 : 0
        smooth: !pickerTextButton.vertical
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pickerTextButton.clicked()
    }
}
