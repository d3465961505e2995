import QtQuick 2.7
import "Platform.js" as Platform

// The button that opens the context picker of a task or a project, for plain
// contexts ("@") or for one role letter. It reports every click; as a pop-over
// button it also asks the controller for the picker at its place.
Rectangle {
    id: contextPicker

    property alias font: contextPickerText.font
    property alias mouseArea: contextPickerMouseArea
    property bool showPickerAsPopover: true
    // True for a task (itemUID and, for an occurrence, its review date), false for a project (projectUID).
    property bool displayForItemModelIndex: true
    property string itemUID: ""
    property string itemReviewSQLDTS: ""
    property string projectUID: ""
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property var toolTip
    property real pixelScaleFactor: 1

    signal pickerRequested()

    // What a click does; a tap on a section's row does the same.
    function click() {
        pickerRequested()
        if (!showPickerAsPopover)
            return
        if (displayForItemModelIndex)
            QtHandler.displayContextPickerAt(displayOffsetX + x, displayOffsetY + y, contextPicker, contextType, true,
                                             itemUID, itemReviewSQLDTS)
        else
            QtHandler.displayProjectContextPickerAt(displayOffsetX + x, displayOffsetY + y, contextPicker, contextType,
                                                    true, projectUID)
    }

    width: 24
    height: 24
    color: "#4d9adf"

    Text {
        id: contextPickerText

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Platform.isIos(XAGlobalsHandler.platformName) ? 0 : -1 * contextPicker.pixelScaleFactor
        color: "white"
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
    }

    MouseArea {
        id: contextPickerMouseArea

        objectName: contextPicker.objectName + "MouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: mouse.accepted = true
        onClicked: contextPicker.click()
    }
}
