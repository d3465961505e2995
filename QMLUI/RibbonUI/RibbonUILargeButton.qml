import QtQuick 2.7

// The large button of the older ribbon, 46 by 78: an icon at the top and
// under it a centred label that wraps onto further lines, below the button
// if need be.
RibbonUIControl {
    id: ribbonUILargeButton

    property string iconSource: ""
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"

    width: 46 * pixelScaleFactor
    height: 78 * pixelScaleFactor

    Image {
        id: buttonIcon

        objectName: "buttonIcon"
        anchors.top: parent.top
        anchors.topMargin: 4 * ribbonUILargeButton.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32 * ribbonUILargeButton.pixelScaleFactor
        height: width
        source: ribbonUILargeButton.iconSource
        visible: ribbonUILargeButton.iconSource !== ""
    }

    Text {
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 56 * ribbonUILargeButton.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideMiddle
        font: ribbonUILargeButton.labelFont
        color: ribbonUILargeButton.labelColor
        text: ribbonUILargeButton.label
    }

    RibbonUIDivisionBar {
        pixelScaleFactor: ribbonUILargeButton.pixelScaleFactor
        color: ribbonUILargeButton.divisionBarColor
        visible: ribbonUILargeButton.showDivisionBar
    }

    MouseArea {
        id: buttonMouse

        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: ribbonUILargeButton.clicked()
    }
}
