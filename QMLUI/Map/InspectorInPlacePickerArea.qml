import QtQuick 2.7

// Where a task inspector section shows its in-place pickers: from just
// under its label (or preview) down to the section's foot, over the
// division line. The section places its top; each picker fills the area.
Item {
    id: pickerArea

    property Item inspector: null
    // A rule along its top from the labels' edge on, for a picker that draws none.
    property bool ruled: false

    anchors.topMargin: -1 * (inspector ? inspector.pixelScaleFactor : 1)
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 1

    Rectangle {
        objectName: "pickerAreaRule"
        anchors.top: pickerArea.top
        anchors.left: pickerArea.left
        anchors.leftMargin: 38 * (pickerArea.inspector ? pickerArea.inspector.pixelScaleFactor : 1)
        anchors.right: pickerArea.right
        height: 1
        color: pickerArea.inspector ? pickerArea.inspector.divisionLineColor : "transparent"
        visible: pickerArea.ruled
    }
}
