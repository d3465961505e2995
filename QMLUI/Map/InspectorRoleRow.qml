import QtQuick 2.7

// A people role of the task inspector: its caption and, to its right, the
// role's pills. The inspector stacks the rows of the roles that have pills.
Rectangle {
    id: roleRow

    property Item inspector: null
    property string caption: ""
    property string role: ""
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 15 * scale_
    color: "transparent"

    InspectorPreviewLine {
        inspector: roleRow.inspector
        visible: true
        text: roleRow.caption
    }

    // Filled with pills by the controller.
    Row {
        objectName: "extInspectorRACI_" + roleRow.role + "_PillRect"
        anchors.top: parent.top
        anchors.topMargin: 2 * roleRow.scale_
        anchors.left: parent.left
        anchors.leftMargin: 72 * roleRow.scale_
        anchors.right: parent.right
        height: 13 * roleRow.scale_
    }
}
