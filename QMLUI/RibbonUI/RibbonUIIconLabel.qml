import QtQuick 2.7

// A ribbon button's icon, 4 from its left edge and centred, followed by its
// one-line label; without an icon the label starts where the icon would.
Item {
    id: iconLabel

    property real pixelScaleFactor: 1
    property string iconSource: ""
    property real iconSize: 22
    property alias text: buttonLabel.text
    property alias font: buttonLabel.font
    property alias color: buttonLabel.color
    // Below 0 the label's box is as wide as its text; otherwise the box ends
    // this far from the right edge and cuts the text off there.
    property real labelRightMargin: -1
    // The width the icon takes with its margins.
    readonly property real iconPart: buttonIcon.visible ? buttonIcon.width + 8 * pixelScaleFactor
                                                        : 4 * pixelScaleFactor
    readonly property alias labelImplicitWidth: buttonLabel.implicitWidth

    anchors.fill: parent

    Image {
        id: buttonIcon

        objectName: "buttonIcon"
        anchors.left: parent.left
        anchors.leftMargin: 4 * iconLabel.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: iconLabel.iconSize * iconLabel.pixelScaleFactor
        height: width
        source: iconLabel.iconSource
        visible: iconLabel.iconSource !== ""
    }

    Text {
        id: buttonLabel

        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.leftMargin: iconLabel.iconPart
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: iconLabel.labelRightMargin < 0 ? implicitWidth
                                              : parent.width - iconLabel.iconPart - iconLabel.labelRightMargin
        clip: iconLabel.labelRightMargin >= 0
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
