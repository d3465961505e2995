import QtQuick 2.7

// The small button of the older ribbon: an icon followed by a one-line
// label, 26 high, dimmed and deaf to clicks while disabled. Its width always
// counts the label's 8 of room, also for an empty label.
RibbonUIControl {
    id: ribbonUISmallButton

    property string iconSource: ""
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"

    width: iconLabel.labelImplicitWidth + 8 * pixelScaleFactor + iconLabel.iconPart
    height: 26 * pixelScaleFactor
    opacity: enabled ? 1 : 0.7

    RibbonUIIconLabel {
        id: iconLabel

        pixelScaleFactor: ribbonUISmallButton.pixelScaleFactor
        iconSource: ribbonUISmallButton.iconSource
        iconSize: 18
        text: ribbonUISmallButton.label
        font: ribbonUISmallButton.labelFont
        color: ribbonUISmallButton.labelColor
    }

    // The same bar as the medium and large buttons'.
    RibbonUIDivisionBar {
        pixelScaleFactor: ribbonUISmallButton.pixelScaleFactor
        color: ribbonUISmallButton.divisionBarColor
        visible: ribbonUISmallButton.showDivisionBar
    }

    MouseArea {
        id: buttonMouse

        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: {
            if (ribbonUISmallButton.enabled)
                ribbonUISmallButton.clicked()
        }
    }
}
