import QtQuick 2.7

// The small "@" or RACI-letter button that asks the scene's controller to
// open, or close again, the context assignment picker beside it. It keeps no
// state: the controller knows whether the picker is open.
Rectangle {
    id: contextPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property bool attachedToPopover: false
    property var toolTip
    property var itemModelIndex
    property alias fontFamily: contextPickerText.font.family
    property alias fontSize: contextPickerText.font.pixelSize
    property alias fontBold: contextPickerText.font.bold
    property alias mouseArea: contextPickerMouseArea

    signal pickerRequested()

    function toolTipText_() {
        switch (contextType) {
        case "R":
            return qsTr("<b>RACI: Responsible</b><br/>Set the responsible for this task.")
        case "A":
            return qsTr("<b>RACI: Accountable</b><br/>Set the accountable for this task.")
        case "C":
            return qsTr("<b>RACI: Consulted</b><br/>Set the consulted for this task.")
        case "I":
            return qsTr("<b>RACI: Informed</b><br/>Set the informed for this task.")
        default:
            return qsTr("<b>Context</b><br/>Assign one or more contexts (people, locations, events).")
        }
    }

    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor
    color: "#4d9adf"

    Text {
        id: contextPickerText

        objectName: "contextPickerText"
        anchors.fill: parent
        font.family: "Open Sans"
        font.pixelSize: 16 * contextPicker.pixelScaleFactor
        font.bold: false
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
    }

    MouseArea {
        id: contextPickerMouseArea

        anchors.fill: parent
        hoverEnabled: true

        onPressed: {
            contextPicker.pickerRequested()
            QtHandler.displayContextPickerAt(contextPicker.contextType, contextPicker.displayOffsetX + contextPicker.x,
                                             contextPicker.displayOffsetY + contextPicker.y,
                                             contextPicker.attachedToPopover)
        }
        onEntered: contextPicker.toolTip.text = contextPicker.toolTipText_()
        onPositionChanged: {
            contextPicker.toolTip.mouseMovedXY(mouse.x + contextPicker.displayOffsetX + contextPicker.x,
                                               mouse.y + contextPicker.displayOffsetY + contextPicker.y)
            mouse.accepted = true
        }
        onExited: contextPicker.toolTip.mouseExited()
    }
}
