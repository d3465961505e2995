import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// One row of a repeat picker's lists: a check box ("Dark" or "White") and
// the entry's name, with a dark line below where the rows are divided. The
// row takes a click anywhere, or only on its check box.
Item {
    id: repeatCheckRow

    property real pixelScaleFactor: 1
    property bool checked: false
    property string text: ""
    property font font: Qt.font({ pixelSize: 12 * pixelScaleFactor })
    property color textColor: "white"
    property string checkBox: "White"
    property bool divided: true
    property bool rowTakesClick: false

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
            source: RepeatRule.checkBoxImage(repeatCheckRow.checkBox, repeatCheckRow.checked,
                                             RepeatRule.hidpiSuffix(pixelScaleFactor))

            MouseArea {
                anchors.fill: parent
                enabled: !repeatCheckRow.rowTakesClick
                onClicked: repeatCheckRow.clicked()
            }
        }
    }

    Text {
        anchors.left: nodeOpenElement.right
        anchors.leftMargin: 25 * pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottom: parent.bottom
        text: repeatCheckRow.text
        font: repeatCheckRow.font
        color: repeatCheckRow.textColor
    }

    MouseArea {
        anchors.fill: parent
        enabled: repeatCheckRow.rowTakesClick
        onClicked: repeatCheckRow.clicked()
    }

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 1 * pixelScaleFactor
        color: "#303030"
        visible: repeatCheckRow.divided
    }
}
