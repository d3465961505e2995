import QtQuick 2.7

// A people role of the task inspector: its caption and, to its right, the
// role's pills. The inspector stacks the rows of the roles that have pills.
Rectangle {
    id: roleRow

    property Item inspector: null
    property string caption: ""
    property string role: ""
    property string labelName: ""
    property string pillRowName: "extInspectorRACI_" + role + "_PillRect"
    property real pillRowTopMargin: 2 * scale_
    property real pillRowHeight: 13 * scale_
    property bool clipsPills: false
    property alias text: caption_.text
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 15 * scale_
    color: "transparent"

    InspectorPreviewLine {
        id: caption_

        objectName: roleRow.labelName
        inspector: roleRow.inspector
        visible: true
        text: roleRow.caption
    }

    // Filled with pills by the controller.
    Row {
        objectName: roleRow.pillRowName
        anchors.top: parent.top
        anchors.topMargin: roleRow.pillRowTopMargin
        anchors.left: parent.left
        anchors.leftMargin: 72 * roleRow.scale_
        anchors.right: parent.right
        height: roleRow.pillRowHeight
        clip: roleRow.clipsPills
    }
}
