import QtQuick 2.7

// Where a task inspector section shows its in-place pickers: from just
// under its label (or preview) down to the section's foot, over the
// division line. The section places its top; each picker fills the area.
Item {
    id: pickerArea

    property Item inspector: null

    anchors.topMargin: -1 * (inspector ? inspector.pixelScaleFactor : 1)
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 1
}
