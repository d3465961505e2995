import QtQuick 2.7

// A role button of a project settings people section: the context picker
// button of one role letter, which only reports its clicks to the section.
MapExtInspectorContextPicker {
    id: roleButton

    property Item section: null
    property int roleIndex: 0
    readonly property Item inspector_: section ? section.inspector : null

    objectName: section ? section.partPrefix + "_" + contextType + "_Picker" : ""
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: inspector_ ? inspector_.pickerButtonSize : 20
    height: width
    radius: inspector_ ? inspector_.pickerButtonRadius : 0
    font: inspector_ ? inspector_.pickerButtonFont : Qt.font({"pixelSize": 13})
    pixelScaleFactor: inspector_ ? inspector_.pixelScaleFactor : 1
    contextType: section ? section.letters[roleIndex] : ""
    displayForItemModelIndex: false
    projectUID: inspector_ ? inspector_.projectUID : ""
    showPickerAsPopover: false
    toolTip: inspector_ ? inspector_.toolTipHolder : null

    onPickerRequested: {
        if (section)
            section.roleRequested(roleIndex)
    }
}
