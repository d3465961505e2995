import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// One row of the repeat pop-over's lists: a white check box, the entry's
// name and a dark line below. Only the check box takes the click.
Item {
    id: repeatCheckRow

    property real pixelScaleFactor: 1
    property bool checked: false
    property string text: ""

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
            source: RepeatRule.checkBoxImage("White", repeatCheckRow.checked,
                                             RepeatRule.hidpiSuffix(pixelScaleFactor))

            MouseArea {
                anchors.fill: parent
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
        color: "white"
        font.bold: false
        font.pixelSize: 12 * pixelScaleFactor
        smooth: true
    }

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 1 * pixelScaleFactor
        color: "#303030"
    }
}
