import QtQuick 2.7

// The repeat pop-over's repeat rule picker: the shared picker in its own
// look, white on dark over the whole picker. Its form presets the task's
// rule and hands every rule a click builds to the controller at once.
RepeatRulePicker {
    id: xaqlmlRepeatDatePicker

    function kindNames() {
        return [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
    }

    width: 250 * pixelScaleFactor
    height: 364 * pixelScaleFactor
}
