import QtQuick 2.7

// One line of the project settings inspector that holds a selector: the
// row's tool tip, optionally the project icon and a label, and the divider
// along the bottom; the selector is the row's child, on top of them.
Item {
    id: selectorRow

    property Item inspector
    property string toolTipText: ""
    property string label: ""
    property string labelObjectName: ""
    property bool iconShown: label.length > 0
    property real dividerInset: 0
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector ? inspector.labelLineHeight : 32

    InspectorToolTipArea {
        inspector: selectorRow.inspector
        text: selectorRow.toolTipText
        scrolled: true
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * selectorRow.scale_
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * selectorRow.scale_
        height: 24 * selectorRow.scale_
        visible: selectorRow.iconShown
        source: visible ? "pics/project" + (selectorRow.scale_ < 2 ? "" : "@2x") + ".png" : ""
    }

    Text {
        objectName: selectorRow.labelObjectName
        anchors.left: parent.left
        anchors.leftMargin: 44 * selectorRow.scale_
        anchors.right: parent.right
        anchors.rightMargin: 8 * selectorRow.scale_
        anchors.verticalCenter: parent.verticalCenter
        visible: selectorRow.label.length > 0
        font: selectorRow.inspector ? selectorRow.inspector.labelFont : Qt.font({"pixelSize": 13})
        renderType: selectorRow.inspector ? selectorRow.inspector._globalFontRenderType : Text.NativeRendering
        textFormat: Text.PlainText
        text: selectorRow.label
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: selectorRow.dividerInset
        anchors.right: parent.right
        height: 1 * selectorRow.scale_
        color: selectorRow.inspector ? selectorRow.inspector.divisionLineColor : "#c8c7cc"
    }
}
