import QtQuick 2.7
import "Platform.js" as Platform

// A ribbon panel's command button: icon, label and optional drop marker.
// The panel's sizing reads fullWidth and writes showIconOnly.
Item {
    id: smallButton

    property real pixelScaleFactor: 1
    property string label: ""
    property string iconSource: ""
    property bool selected: false
    property bool showIconOnly: false
    property bool showDropMenuButton: false
    // The label's own width, its text elided to it; below 0 the text's
    // natural width. A label whose text follows the selection keeps the
    // buttons after it in place.
    property real labelWidth: -1
    property bool dropMarkerIsWhite: false
    property color labelColor: "black"
    property color overBackColor: "#dddddddd"
    property color clickedBackColor: "#0068d8"
    property color deselectedBackColor: "transparent"
    property color selectedBackColor: Platform.isTouch(platformName_) ? "#804d9adf" : "#4d9adf"

    property string platformName_: XAGlobalsHandler.platformName
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string dropMarkerColorTag: dropMarkerIsWhite ? "White" : ""
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: XAGlobalsHandler.lightFont(labelFontSize)
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property color activeBackColor: selected ? selectedBackColor : deselectedBackColor
    property int iconOnlyWidth: (buttonIcon.visible ? buttonIcon.width : 0)
                                + (showDropMenuButton ? dropMenuIcon.width + 16 * pixelScaleFactor : 16 * pixelScaleFactor)
    property int fullWidth: iconOnlyWidth + (label !== "" ? Math.ceil(labelWidth >= 0 ? labelWidth : buttonLabel.implicitWidth)
                                                            + 16 * pixelScaleFactor : 0)
    property int cornerRadius_: Platform.isMac(platformName_) || Platform.isIos(platformName_) ? 2 * pixelScaleFactor : 0

    signal clicked()

    // The drawn icon size follows the size text in the icon's file name.
    function iconSize_() {
        var name = iconSource.substring(1)
        var sizes = [["20px", 20], ["24px", 24], ["18px", 18], ["32px", 16]]
        for (var i = 0; i < sizes.length; ++i) {
            if (name.indexOf(sizes[i][0]) >= 0)
                return sizes[i][1] * pixelScaleFactor
        }
        return 22 * pixelScaleFactor
    }

    height: 48 * pixelScaleFactor
    width: implicitWidth
    implicitWidth: showIconOnly && iconSource !== "" ? iconOnlyWidth : fullWidth
    opacity: enabled ? 1 : 0.42

    Rectangle {
        id: backgroundOverlay_

        anchors.fill: parent
        anchors.margins: 2 * smallButton.pixelScaleFactor
        anchors.bottomMargin: 3 * smallButton.pixelScaleFactor
        color: smallButton.activeBackColor
        radius: smallButton.cornerRadius_
    }

    Rectangle {
        id: hoverOverlay_

        anchors.fill: parent
        anchors.margins: 1 * smallButton.pixelScaleFactor
        anchors.bottomMargin: 2 * smallButton.pixelScaleFactor
        color: "transparent"
        radius: smallButton.cornerRadius_
    }

    Image {
        id: buttonIcon

        anchors.left: parent.left
        anchors.leftMargin: 8 * smallButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: smallButton.iconSize_()
        height: width
        source: smallButton.iconSource
        visible: smallButton.iconSource !== ""
    }

    Text {
        id: buttonLabel

        anchors.left: parent.left
        anchors.leftMargin: buttonIcon.visible ? buttonIcon.width + 16 * smallButton.pixelScaleFactor
                                               : 8 * smallButton.pixelScaleFactor
        anchors.right: dropMenuIcon.visible ? dropMenuIcon.left : parent.right
        anchors.rightMargin: 8 * smallButton.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        text: smallButton.label
        color: smallButton.labelColor
        font: smallButton.labelFont
        renderType: smallButton.fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        // Only a label of its own width: a natural one never needs it, and
        // its width follows its text.
        elide: smallButton.labelWidth >= 0 ? Text.ElideRight : Text.ElideNone
        visible: !(smallButton.showIconOnly && smallButton.iconSource !== "")
    }

    Image {
        id: dropMenuIcon

        anchors.right: parent.right
        anchors.rightMargin: 8 * smallButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * smallButton.pixelScaleFactor
        height: width
        source: visible ? "qrc:/IC2/icons2/scopeBarExpandList" + smallButton.dropMarkerColorTag + smallButton.hidpi + ".png"
                        : ""
        visible: smallButton.showDropMenuButton
    }

    MouseArea {
        id: buttonMouse

        anchors.fill: parent
        hoverEnabled: true
        onEntered: hoverOverlay_.color = smallButton.overBackColor
        onExited: {
            log_.trace("RibbonBarSmallButton buttonMouse onExited")
            hoverOverlay_.color = "transparent"
        }
        onPressed: hoverOverlay_.color = smallButton.clickedBackColor
        onReleased: hoverOverlay_.color = "transparent"
        onClicked: {
            mouse.accepted = true
            if (smallButton.enabled)
                smallButton.clicked()
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
