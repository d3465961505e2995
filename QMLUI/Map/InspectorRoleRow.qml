import QtQuick 2.7

// A people role of the task inspector: its caption and the role's pills.
Item {
    id: roleRow

    property Item inspector: null
    property string caption: ""
    property string role: ""
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: visible ? roleCaption.height + rolePills.height + 2 * scale_ : 0

    InspectorPreviewLine {
        id: roleCaption

        inspector: roleRow.inspector
        anchors.leftMargin: 44 * roleRow.scale_
        height: 16 * roleRow.scale_
        visible: true
        text: roleRow.caption
    }

    InspectorPillRow {
        id: rolePills

        objectName: "extInspectorRACI_" + roleRow.role + "_PillRect"
        anchors.top: roleCaption.bottom
        pixelScaleFactor: roleRow.scale_
    }
}
