import QtQuick 2.7

// The bar under an in-place picker's wheels or calendar: "Clear" at the
// left, "Set" at the right.
Item {
    id: pickerButtonBar

    property real pixelScaleFactor: 1
    // The rule along the top; none unless the host gives it a colour.
    property color lineColor: "transparent"
    property font font
    property color clearColor: "#444444"
    property color setColor: "#444444"

    signal clearClicked()
    signal setClicked()

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: pickerButtonBar.lineColor
    }

    PickerTextButton {
        id: clearButton

        objectName: "clearButton"
        anchors.left: parent.left
        width: 80 * pickerButtonBar.pixelScaleFactor
        height: parent.height
        text: qsTr("Clear")
        font: pickerButtonBar.font
        color: pickerButtonBar.clearColor
        onClicked: pickerButtonBar.clearClicked()
    }

    PickerTextButton {
        id: setButton

        objectName: "setButton"
        anchors.right: parent.right
        width: 80 * pickerButtonBar.pixelScaleFactor
        height: parent.height
        text: qsTr("Set")
        font: pickerButtonBar.font
        color: pickerButtonBar.setColor
        onClicked: pickerButtonBar.setClicked()
    }
}
