import QtQuick 2.7

// A picker button of a section's label line: at the line's right end, or
// left of the button `after` it; hidden for a read-only task unless the
// section still offers it there (`readOnlyShown`).
InspectorPickerButton {
    property Item after: null
    property bool readOnlyShown: false

    anchors.right: after ? after.left : parent ? parent.right : undefined
    anchors.rightMargin: (after ? 2 : 8) * (inspector ? inspector.pixelScaleFactor : 1)
    visible: readOnlyShown || !(inspector && inspector.itemIsReadOnly)
}
