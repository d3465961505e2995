import QtQuick 2.7
import QtQuick.Controls 1.4

// The keyboard shortcut help over the whole container: the page in a
// scrolling frame on a shade; a click anywhere or Escape closes it.
Rectangle {
    id: helpOverlay

    property string helpText: ""
    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering

    signal closeRequested()

    color: "#a0000000"
    // Escape closes the page, as it closes pickers.
    focus: true
    Keys.onEscapePressed: helpOverlay.closeRequested()

    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: false
        preventStealing: true
        hoverEnabled: true
        onPressed: log_.trace("MapExtContainer helpOverlay_ pressed")
        onClicked: helpOverlay.closeRequested()
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: helpOverlayContentFrame_

        objectName: "helpOverlayContentFrame_"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 96 * helpOverlay.pixelScaleFactor
        anchors.bottomMargin: 96 * helpOverlay.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640 * helpOverlay.pixelScaleFactor
        color: "white"
        border.color: "#d9d9d9"
        border.width: 1 * helpOverlay.pixelScaleFactor
        clip: true

        ScrollView {
            anchors.fill: parent
            anchors.margins: 8 * helpOverlay.pixelScaleFactor
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

            Text {
                objectName: "helpOverlayText_"
                width: 600
                color: "black"
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                text: helpOverlay.helpText
                renderType: helpOverlay.fontRenderType
            }
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
