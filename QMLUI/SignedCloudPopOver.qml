import QtQuick 2.7
import "Map" as Map
import "Map/Widgets" as Widgets

// An older cloud pop-over in plain pixels: its pages in the white signed
// frame, on its window's side and handle, an alert strip over them, and
// debug lines under logName. Keys the pop-over gets go on to its window.
CloudPopOverForm {
    id: signedCloudPopOver

    property string logName: ""
    default property alias pages: signatureFrame.pages
    property alias alertStrip: inputAlertRect
    property alias sceneLog: log_

    Keys.enabled: true
    Keys.onPressed: {
        log_.trace("QML::" + logName + "::Keys.onPressed: " + event.text)
        event.accepted = false
    }

    // The pop-overs' debug lines; off unless the category is switched on.
    Map.MapExtContainerLog {
        id: log_

        name: "quorvane.cloudscenes"
    }

    // What the shared frame and strip read of their pop-over: plain pixels.
    Item {
        id: plainPixels_

        property real pixelScaleFactor: 1
        property int fontRenderType: Text.NativeRendering
        property font signatureFont: Qt.font({family: "Open Sans", pixelSize: 16, bold: true})
        property font messageFont: Qt.font({family: "Open Sans", pixelSize: 13})
    }

    PopOverFormFrame {
        direction: signedCloudPopOver.pickerDirection
        showHandle: signedCloudPopOver.pickerShowHandle
        color: "white"

        Widgets.PopOverSignatureFrame {
            id: signatureFrame

            popOver: plainPixels_
            signature: qsTr("ZANDERWICK SKARNEL4")
            overlays: Widgets.PopOverAlertStrip {
                id: inputAlertRect

                objectName: "inputAlertRect"
                popOver: plainPixels_
                bottomInset: 130
            }
        }
    }
}
