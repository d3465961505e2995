import QtQuick 2.7

// The first-run welcome overlay. This holds the interface the container uses
// and its close action.
Rectangle {
    id: firstRunOverlay_

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property bool wideLayoutMode: false

    function close() {
        if (!QtHandler)
            return
        QtHandler.hideStartHerePicker()
        QtHandler.disableFirstRun()
    }

    objectName: "firstRunOverlay_"
    color: "#cc000000"

    // The task view beneath takes no clicks, hover or wheel turns.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
    }

    Text {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * firstRunOverlay_.pixelScaleFactor
        anchors.right: firstRunOverlayCloseButton_.left
        anchors.rightMargin: 12 * firstRunOverlay_.pixelScaleFactor
        height: 32 * firstRunOverlay_.pixelScaleFactor
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "white"
        text: qsTr("Show again from Help > Assistant")
        renderType: firstRunOverlay_._globalFontRenderType
    }

    Rectangle {
        id: firstRunOverlayCloseButton_

        objectName: "firstRunOverlayCloseButton_"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * firstRunOverlay_.pixelScaleFactor
        width: 92 * firstRunOverlay_.pixelScaleFactor
        height: 32 * firstRunOverlay_.pixelScaleFactor
        color: "#1370d9"

        Text {
            anchors.centerIn: parent
            color: "white"
            text: qsTr("Close")
            renderType: firstRunOverlay_._globalFontRenderType
        }

        MouseArea {
            anchors.fill: parent
            onClicked: firstRunOverlay_.close()
        }
    }
}
