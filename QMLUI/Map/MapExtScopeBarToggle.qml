import QtQuick 2.7
import "Platform.js" as Platform

// One of the scope bar's two sidebar toggles: an arrow image and a label,
// which the bar hides when it is narrow. Desktop systems only.
Item {
    id: toggle

    // The scope bar's look.
    property real pixelScaleFactor: 1
    property string hidpi: ""
    property bool markerIsWhite: false
    property int topBottomMargin: 2
    property int cornerRadius: 0
    property font labelFont
    property color labelColor: "black"
    property color hoverColor: "#dddddddd"
    property int fontRenderType: Text.QtRendering
    property bool displayLabel: false
    // The library toggle shows its image left of the label, the calendar
    // toggle right of it.
    property bool imageFirst: true
    property string label
    property string imageSource

    signal clicked()

    width: toggleImage.width + 8 * toggle.pixelScaleFactor
           + (displayLabel ? toggleLabel.implicitWidth + 4 * toggle.pixelScaleFactor : 0)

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
