import QtQuick 2.7
import QtQuick.Window 2.7

// The content frame the three scene dialogs share: the frame with its key
// handling, the inner frame with the icon and the title line. A dialog
// places its own items into the inner frame and anchors them to `titleLabel`
// and the text column edges.
Rectangle {
    id: dialogContentFrame_

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property int wideHeight: 188
    property int narrowHeight: 268
    property int innerMargin: 8
    property int iconSize: 72
    property string iconPath: ""
    property alias text: dialogTitleLabel.text
    property alias titleFont: dialogTitleLabel.font
    property alias titleAlignment: dialogTitleLabel.horizontalAlignment
    property int renderType: Text.NativeRendering
    property string platformName: XAGlobalsHandler.platformName
    readonly property bool mobile_: platformName === "android" || platformName === "ios"
    readonly property alias innerFrame: dialogContentInnerFrame_
    readonly property alias titleLabel: dialogTitleLabel
    readonly property alias icon: dialogIcon
    // Left and right edge of the text column, in the inner frame.
    readonly property real textLeft: (dialogIcon.visible ? dialogIcon.x + dialogIcon.width : 0) + 12 * pixelScaleFactor
    readonly property real textWidth: dialogContentInnerFrame_.width - textLeft - 12 * pixelScaleFactor
    default property alias content: dialogContentInnerFrame_.data

    signal acceptKey(string keyName)
    signal rejectKey()
    // The dialog window was closed through the window system.
    signal windowClosed()

    implicitWidth: (wideDisplaySize ? 480 : 320) * pixelScaleFactor
    implicitHeight: (wideDisplaySize ? wideHeight : narrowHeight) * pixelScaleFactor
    color: mobile_ ? "white" : "transparent"
    focus: true
    Keys.enabled: true
    Keys.onReturnPressed: acceptKey("Return")
    Keys.onEnterPressed: acceptKey("Enter")
    Keys.onEscapePressed: rejectKey()
    Keys.onBackPressed: rejectKey()

    Connections {
        target: dialogContentFrame_.Window.window

        function onClosing(close) {
            dialogContentFrame_.windowClosed()
        }
    }

    Rectangle {
        id: dialogContentContainer_

        anchors.fill: parent
        anchors.topMargin: platformName === "osx" ? -1 : 0
        color: "transparent"
        border.width: 0
        border.color: "#848384"

        Rectangle {
            id: dialogContentInnerFrame_

            anchors.fill: parent
            anchors.margins: innerMargin * pixelScaleFactor
            color: "transparent"
            clip: true

            Image {
                id: dialogIcon

                x: 12 * pixelScaleFactor
                y: 12 * pixelScaleFactor
                width: iconSize * pixelScaleFactor
                height: iconSize * pixelScaleFactor
                source: iconPath
                visible: !mobile_
            }

            Text {
                id: dialogTitleLabel

                textFormat: Text.PlainText
                x: textLeft
                y: 12 * pixelScaleFactor
                width: textWidth
                elide: Text.ElideRight
                maximumLineCount: 1
                renderType: dialogContentFrame_.renderType
            }
        }
    }
}
