import QtQuick 2.7
import "Platform.js" as Platform

// One of the scope bar's two sidebar toggles: an arrow image and a label,
// which the bar hides when it is narrow. Desktop systems only.
Item {
    id: toggle

    // The scope bar, whose look the toggle takes; none while it loads alone.
    property Item bar: null
    readonly property real pixelScaleFactor: bar ? bar.pixelScaleFactor : 1
    readonly property string hidpi: bar ? bar.hidpi : ""
    readonly property bool markerIsWhite: bar ? bar.markerIsWhite : false
    readonly property int topBottomMargin: bar ? bar.topBottomMargin : 2
    readonly property int cornerRadius: bar ? bar.cornerRadius : 0
    readonly property font labelFont: bar ? bar.toggleFont : Qt.font({"pixelSize": 12})
    readonly property color labelColor: bar ? bar.labelColor : "black"
    readonly property color hoverColor: bar ? bar.ribbonHoverOverlayColor : "#dddddddd"
    readonly property int fontRenderType: bar ? bar.fontRenderType : Text.QtRendering
    property bool displayLabel: false
    // The library toggle shows its image left of the label, the calendar
    // toggle right of it.
    property bool imageFirst: true
    property string label
    property string imageSource

    signal clicked()

    width: toggleImage.width + 8 * toggle.pixelScaleFactor
           + (displayLabel ? toggleLabel.implicitWidth + 4 * toggle.pixelScaleFactor : 0)
    visible: bar ? !bar.touchPlatform : true

    Rectangle {
        id: highlight

        anchors.fill: parent
        anchors.leftMargin: 2 * toggle.pixelScaleFactor
        anchors.rightMargin: 2 * toggle.pixelScaleFactor
        anchors.topMargin: toggle.topBottomMargin
        anchors.bottomMargin: toggle.topBottomMargin
        radius: toggle.cornerRadius
        color: "transparent"
    }

    Image {
        id: toggleImage

        x: toggle.imageFirst || !toggle.displayLabel ? 4 * toggle.pixelScaleFactor
                                                     : toggleLabel.x + toggleLabel.width + 4 * toggle.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * toggle.pixelScaleFactor
        height: 19 * toggle.pixelScaleFactor
        source: toggle.imageSource.length > 0
                ? toggle.imageSource + (toggle.markerIsWhite ? "White" : "") + toggle.hidpi + ".png" : ""
    }

    Text {
        id: toggleLabel

        objectName: "toggleLabel"
        x: toggle.imageFirst ? toggleImage.x + toggleImage.width + 4 * toggle.pixelScaleFactor
                             : 4 * toggle.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        text: toggle.label
        font: toggle.labelFont
        color: toggle.labelColor
        renderType: toggle.fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        visible: toggle.displayLabel
    }

    MouseArea {
        anchors.fill: parent
        onPressed: highlight.color = toggle.hoverColor
        onCanceled: highlight.color = "transparent"
        onClicked: {
            toggle.clicked()
            highlight.color = "transparent"
        }
    }
}
