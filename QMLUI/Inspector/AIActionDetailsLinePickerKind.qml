import QtQuick 2.7

// One picker kind of a detail line: its placeholder or value and its icon.
// A press takes the focus and reports the icon's position; the value changes
// only when the host writes it.
Item {
    id: pickerKind

    property real pixelScaleFactor: 1.0
    property string placeholder: ""
    property string value: ""
    property alias iconSource: icon.source
    property real iconSize: 14 * pixelScaleFactor
    property real iconRightMargin: 2 * pixelScaleFactor

    signal pressedAt(int x, int y)

    anchors.fill: parent

    Text {
        objectName: pickerKind.objectName + "Placeholder"
        anchors.left: parent.left
        anchors.leftMargin: 2 * pickerKind.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 18 * pickerKind.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: pickerKind.placeholder
        font.family: "Open Sans"
        font.pixelSize: 12 * pickerKind.pixelScaleFactor
        color: "#737373"
        visible: pickerKind.value === ""
    }

    Text {
        id: valueText

        objectName: pickerKind.objectName + "Text"
        anchors.left: parent.left
        anchors.leftMargin: 2 * pickerKind.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 18 * pickerKind.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        text: pickerKind.value
        font.family: "Open Sans"
        font.pixelSize: 12 * pickerKind.pixelScaleFactor
        color: "black"
        clip: true
        visible: pickerKind.value !== ""
    }

    Image {
        id: icon

        objectName: pickerKind.objectName + "PickerIcon"
        anchors.right: parent.right
        anchors.rightMargin: pickerKind.iconRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: pickerKind.iconSize
        height: pickerKind.iconSize
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            valueText.forceActiveFocus()
            pickerKind.pressedAt(icon.x, icon.y)
        }
    }
}
