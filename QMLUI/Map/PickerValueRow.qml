import QtQuick 2.7

// A row of an in-place picker's value buttons, each a third of the row
// wide, one for each line of `entries`: `name` its object name, `value()`
// across its middle, `caption()` along its bottom, `shown()` whether it
// shows; a click opens the picker's `valueList` at `listTop` with the
// controller's `list()` of values of `type`, `listWidth` wide, row
// `selected()` marked. The buttons take the look of their `picker`.
Row {
    id: valueRow

    property Item picker: null
    property var entries: []
    property Item valueList: null
    property real listTop: 0
    readonly property int buttonWidth_: Math.floor((width - 2 * spacing) / 3)

    spacing: 8 * (picker ? picker.pixelScaleFactor : 1)

    Repeater {
        // By count: a model of the entries themselves would lose their functions.
        model: valueRow.entries.length

        PickerReviewDateButton {
            id: valueButton

            readonly property var entry_: valueRow.entries[index]

            objectName: entry_.name
            width: valueRow.buttonWidth_
            height: valueRow.height
            picker: valueRow.picker
            mainLabel: entry_.value()
            infoLabel: entry_.caption ? entry_.caption() : ""
            visible: entry_.shown ? entry_.shown() : true
            onClicked: valueRow.valueList.toggleUnder(valueButton, entry_, valueRow.listTop)
        }
    }
}
