import QtQuick 2.7
import "Platform.js" as Platform

// The one value list of an in-place picker, opened under the button whose
// value it edits; pickerType names that value.
PickerForStringList {
    id: pickerValueList

    property string pickerType: ""

    y: 0
    z: 10
    title: Platform.isAndroid(XAGlobalsHandler.platformName) ? qsTr("Select") : ""
    lineCount: model === undefined ? 0 : Math.min(model.length, 5)
    pointToX: 0
    pointToY: 0
    visible: false
}
