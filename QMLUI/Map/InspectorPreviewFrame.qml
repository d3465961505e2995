import QtQuick 2.7

// The preview lines' frame under a task inspector section's label: one line
// 14 high per entry, shown while there are entries and the section's
// in-place picker is closed. The section places its top.
Item {
    id: previewFrame

    property Item inspector: null
    property int entries: 0
    property bool pickerShown: false
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    anchors.topMargin: -4 * scale_
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 44 * scale_
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 8 * scale_
    height: (entries * 14 + 4) * scale_
    visible: entries > 0 && !pickerShown
}
