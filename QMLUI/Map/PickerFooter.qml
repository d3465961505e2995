import QtQuick 2.7

// The bottom bar of an in-place picker: Clear at the left, Set at the right.
Item {
    id: pickerFooter

    property real pixelScaleFactor: 1
    property color lineColor: "#444444"
    property font font
    property color clearColor: "black"
    property color setColor: "#4d9ade"

    signal clearClicked()
    signal setClicked()

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: pickerFooter.lineColor
    }

    Item {
        id: pickerFooterClear

        objectName: "pickerFooterClear"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 80 * pickerFooter.pixelScaleFactor

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: pickerFooter.font
            color: pickerFooter.clearColor
            text: qsTr("Clear")
        }

        MouseArea {
            anchors.fill: parent
            onClicked: pickerFooter.clearClicked()
        }
    }

    Item {
        id: pickerFooterSet

        objectName: "pickerFooterSet"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 80 * pickerFooter.pixelScaleFactor

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: pickerFooter.font
            color: pickerFooter.setColor
            text: qsTr("Set")
        }

        MouseArea {
            anchors.fill: parent
            onClicked: pickerFooter.setClicked()
        }
    }
}
