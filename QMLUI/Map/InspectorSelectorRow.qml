import QtQuick 2.7

// One line of the project settings inspector that holds a selector: the
// row's tool tip, optionally the project icon and a label, and the divider
// along the bottom; the selector is the row's child, on top of them. The row
// wires its selector (selector): a choice first ends the edits and closes
// the pickers through the inspector's choiceMade_(), and unless that refuses
// it, the row reports it as chosen and shows it on the selector; the
// selector's tool tips go to the inspector's tool tip.
Item {
    id: selectorRow

    property Item inspector
    property string toolTipText: ""
    property string label: ""
    property string labelObjectName: ""
    property bool iconShown: label.length > 0
    property real dividerInset: 0
    property Item selector: null
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    signal chosen(int value)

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

    Connections {
        target: selectorRow.selector

        function onTriggered(value) {
            if (!selectorRow.inspector.choiceMade_())
                return
            selectorRow.chosen(value)
            selectorRow.selector.segmentSelected = value
        }
        function onTooltipTextChanged(tooltip) {
            selectorRow.inspector.toolTipHolder.text = tooltip
        }
        function onTooltipMousePositionChanged(x, y) {
            selectorRow.inspector.toolTipMovedInColumn_(x + selectorRow.x, y + selectorRow.y)
        }
        function onTooltipMouseExited() {
            selectorRow.inspector.toolTipHolder.mouseExited()
        }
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
