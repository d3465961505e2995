import QtQuick 2.7

// A role button of the task inspector's people section: the context picker
// button for one role letter, placed in the section's label line.
MapExtInspectorContextPicker {
    id: roleButton

    property Item inspector: null
    property Item section: null
    // Where the role stands among R, A, C and I.
    property int roleIndex: 0

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    width: inspector ? inspector.pickerButtonSize : 20
    height: width
    radius: inspector ? inspector.pickerButtonRadius : 0
    font: inspector ? inspector.pickerButtonFont : Qt.font({"pixelSize": 13})
    pixelScaleFactor: inspector ? inspector.pixelScaleFactor : 1
    visible: inspector ? !inspector.itemIsReadOnly : false
    itemUID: inspector ? inspector.itemUID : ""
    itemReviewSQLDTS: inspector ? inspector.itemReviewSQLDTS : ""
    displayOffsetX: section ? section.x : 0
    showPickerAsPopover: inspector ? !inspector.useInPlacePickers : true

    onPickerRequested: {
        if (section)
            section.roleRequested(roleIndex)
    }
}
