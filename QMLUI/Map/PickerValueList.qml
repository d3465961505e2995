import QtQuick 2.7
import "Platform.js" as Platform

// The one value list of an in-place picker, opened under the button whose
// value it edits; pickerType names that value.
PickerForStringList {
    id: pickerValueList

    property string pickerType: ""
    // The picker it lists the values of: its scale, and where the list's
    // parent stands above it (pickerParentYAdjust).
    property Item picker: null

    // Opens the list of the model's values of that type, listWidth scaled
    // pixels wide, pointing at topx, topy of the picker.
    function open(listModel, type, listWidth, topx, topy) {
        model = listModel
        resetSelection()
        pickerType = type
        width = listWidth * picker.pixelScaleFactor
        var top = topy + picker.pickerParentYAdjust
        x = topx
        y = top
        pointToX = topx + width / 2
        pointToY = top
        QtHandler.endEdit(true)
        visible = true
    }

    // A value button's click: the list of its entry (see PickerValueRow)
    // opens under it with the entry's row marked, or the open list closes.
    function toggleUnder(button, entry, topy) {
        if (visible) {
            visible = false
            return
        }
        open(entry.list(), entry.type, entry.listWidth, button.mapToItem(picker, 0, button.height).x, topy)
        setSelectedForIndex(entry.selected())
    }

    y: 0
    z: 10
    title: Platform.isAndroid(XAGlobalsHandler.platformName) ? qsTr("Select") : ""
    lineCount: model === undefined ? 0 : Math.min(model.length, 5)
    pointToX: 0
    pointToY: 0
    visible: false
}
