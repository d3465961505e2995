import QtQuick 2.7
import "../imports/XAComponents/RepeatRule.js" as RepeatRule

// One row of the in-place repeat picker's lists: a dark check box and the
// entry's name; a click anywhere on the row chooses it.
Item {
    id: pickerRepeatCheckRow

    property real pixelScaleFactor: 1
    property bool checked: false
    property string text: ""
    property font font
    property color textColor: "black"

    signal clicked()

    height: 22 * pixelScaleFactor

    Item {
        id: nodeOpenElement

        anchors.left: parent.left
        anchors.leftMargin: 10 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        height: 20 * pixelScaleFactor

        Image {
            objectName: "checkBox"
            anchors.top: parent.top
            anchors.topMargin: 2 * pixelScaleFactor
            width: 16 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            source: RepeatRule.checkBoxImage("Dark", pickerRepeatCheckRow.checked,
                                             RepeatRule.hidpiSuffix(pixelScaleFactor))
        }
    }

    Text {
        anchors.left: nodeOpenElement.right
        anchors.leftMargin: 25 * pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottom: parent.bottom
        text: pickerRepeatCheckRow.text
        font: pickerRepeatCheckRow.font
        color: pickerRepeatCheckRow.textColor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pickerRepeatCheckRow.clicked()
    }
}
