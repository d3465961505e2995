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
    property real dividerInset: 0

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector.labelLineHeight

    InspectorToolTipArea {
        inspector: selectorRow.inspector
        toolTip: inspector.toolTipHolder
        text: selectorRow.toolTipText
        scrolled: true
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * selectorRow.inspector.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * selectorRow.inspector.pixelScaleFactor
        height: 24 * selectorRow.inspector.pixelScaleFactor
        visible: selectorRow.label.length > 0
        source: visible ? "pics/project" + selectorRow.inspector.hidpi + ".png" : ""
    }

    Text {
        objectName: selectorRow.labelObjectName
        anchors.left: parent.left
        anchors.leftMargin: 44 * selectorRow.inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * selectorRow.inspector.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: selectorRow.label.length > 0
        font: selectorRow.inspector.labelFont
        renderType: selectorRow.inspector._globalFontRenderType
        textFormat: Text.PlainText
        text: selectorRow.label
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: selectorRow.dividerInset
        anchors.right: parent.right
        height: 1 * selectorRow.inspector.pixelScaleFactor
        color: selectorRow.inspector.divisionLineColor
    }
}
