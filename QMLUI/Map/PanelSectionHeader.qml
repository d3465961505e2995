import QtQuick 2.7

// A heading row of a backstage information page. With an empty label it is
// an empty gap (PanelSectionSpacer); PanelSectionInfo is its text variant.
Rectangle {
    id: settingsMenuOption

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property int labelFontSize: 17 * pixelScaleFactor
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    // The indent of the text inside its box and whether it wraps: the
    // information rows set them.
    property int textIndent_: 0
    property int wrapMode_: Text.NoWrap
    // Whether the row takes the mouse events over it; the settings panels'
    // headers leave them to the scroll view.
    property bool takesMouse_: true

    objectName: "settingsMenuOption"
    width: parent ? parent.width : 0
    height: compactLineHeight
    color: "transparent"

    // The row takes every mouse event over it.
    MouseArea {
        anchors.fill: parent
        enabled: takesMouse_
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel

        objectName: "settingsLabel"
        anchors.left: parent.left
        anchors.leftMargin: leftSpacing
        anchors.right: parent.right
        anchors.rightMargin: rightSpacing
        anchors.top: parent.top
        height: compactLineHeight
        color: "transparent"

        Text {
            id: settingsLabelTitle

            objectName: "settingsLabelTitle"
            anchors.fill: parent
            anchors.leftMargin: textIndent_
            font: labelFont
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: wrapMode_
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: label
        }
    }
}
