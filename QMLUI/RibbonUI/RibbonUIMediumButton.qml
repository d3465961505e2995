import QtQuick 2.7

// A button of the older ribbon: an icon followed by a one-line label, as
// wide as the two, 38 high, with a selected look. A label left empty takes
// no room.
RibbonUIControl {
    id: ribbonUIMediumButton

    property string iconSource: ""
    property bool selected: false
    property color selectionColor: "#4d9adf"
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"

    width: (label === "" ? 0 : iconLabel.labelImplicitWidth + 8 * pixelScaleFactor) + iconLabel.iconPart
    height: 38 * pixelScaleFactor
    color: selected ? selectionColor : "transparent"

    RibbonUIIconLabel {
        id: iconLabel

        pixelScaleFactor: ribbonUIMediumButton.pixelScaleFactor
        iconSource: ribbonUIMediumButton.iconSource
        iconSize: 22
        text: ribbonUIMediumButton.label
        font: ribbonUIMediumButton.labelFont
        color: ribbonUIMediumButton.labelColor
    }

    RibbonUIDivisionBar {
        pixelScaleFactor: ribbonUIMediumButton.pixelScaleFactor
        color: ribbonUIMediumButton.divisionBarColor
        visible: ribbonUIMediumButton.showDivisionBar
    }

    MouseArea {
        id: buttonMouse

        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: ribbonUIMediumButton.clicked()
    }
}
