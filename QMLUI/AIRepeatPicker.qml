import QtQuick 2.7
import "imports/XAComponents"

// The repeat pop-over's form: a frame around the repeat-rule picker. It hands
// the task's rule to the picker and reports every rule the user builds.
Rectangle {
    id: aiRepeatPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string dtsrepeat: qtInputDTSRepeat
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID

    // The picker parses its input only when it changes; the preset passes
    // through a value no rule has, so every task starts from its own rule.
    readonly property string reparseSentinel: "-"

    function onPresetValuesCompleted() {
        dtsrepeat = qtInputDTSRepeat
        xaqmlrepeatdatepicker.dtsRepeatString = reparseSentinel
        xaqmlrepeatdatepicker.dtsRepeatString = dtsrepeat
    }

    function doOp(repeatString) {
        dtsrepeat = repeatString
        QtHandler.repeatStringUpdated(repeatString)
    }

    color: "transparent"

    PopOverFormFrame {
        direction: aiRepeatPicker.pickerDirection
        showHandle: aiRepeatPicker.pickerShowHandle
        marginScale: aiRepeatPicker.pixelScaleFactor
        color: "black"

        PopOverContentRectangle {
            id: contentRectangle

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: xaqmlrepeatdatepicker.height

            XAQMLRepeatDatePicker {
                id: xaqmlrepeatdatepicker

                objectName: "xaqmlrepeatdatepicker"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                enabled: true
                pixelScaleFactor: aiRepeatPicker.pixelScaleFactor
                onRepeatStringResultUpdated: aiRepeatPicker.doOp(dtsRepeatChanged)
            }
        }
    }
}
