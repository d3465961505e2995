import QtQuick 2.7

// A section of the older ribbon, 96 high: a caption along its bottom, cut in
// the middle when too wide, and a bar along its right edge. The items a scene
// places in it keep the places the scene gives them. A click on its free
// area emits nothing; a scene may still emit clicked() itself.
RibbonUIControl {
    id: ribbonUISection

    property bool showDivisionBar: true
    property color divisionBarColor: "#e6e6e6"

    labelFontSize: 11 * pixelScaleFactor
    labelColor: "#444444"
    height: 96 * pixelScaleFactor

    Text {
        objectName: "sectionCaption"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * ribbonUISection.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        font: ribbonUISection.labelFont
        color: ribbonUISection.labelColor
        text: ribbonUISection.label
    }

    RibbonUIDivisionBar {
        pixelScaleFactor: ribbonUISection.pixelScaleFactor
        insetBottom: true
        color: ribbonUISection.divisionBarColor
        visible: ribbonUISection.showDivisionBar
    }
}
