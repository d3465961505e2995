import QtQuick 2.7

// One card of the first-run introduction: a white-framed picture with a
// centred title and description below it.
Item {
    id: tagItem_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string tagTitle: qsTr("CTRL-Click for Context Menu")
    property string tagDescription: qsTr("Quick access to task related actions and to set review dates")
    property string tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/contextmenu.png"
    property font titleFont
    property font descriptionFont
    property int imageWidth: 266 * pixelScaleFactor
    property int imageHeight: 266 * pixelScaleFactor
    property int borderWidth: 6 * pixelScaleFactor
    property int _globalFontRenderType: Text.NativeRendering

    width: tagFrame_.width
    height: 340 * pixelScaleFactor

    Rectangle {
        id: tagFrame_

        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: tagItem_.imageWidth + 2 * tagItem_.pixelScaleFactor
        height: tagItem_.imageHeight + 2 * tagItem_.pixelScaleFactor
        color: "transparent"
        border.width: tagItem_.pixelScaleFactor
        border.color: "white"
        clip: true

        Image {
            id: tagImage_

            anchors.fill: parent
            anchors.margins: tagItem_.borderWidth
            // Decoded beside the scene: the cards come up without a wait.
            asynchronous: true
            source: tagItem_.tagImagePath
        }
    }

    Item {
        anchors.top: tagFrame_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * tagItem_.pixelScaleFactor

        Text {
            id: tagFrameTitle_

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 32 * tagItem_.pixelScaleFactor
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font: tagItem_.titleFont
            renderType: tagItem_._globalFontRenderType
            text: tagItem_.tagTitle
        }

        Text {
            id: tagFrameDescription

            anchors.top: tagFrameTitle_.bottom
            anchors.topMargin: 12 * tagItem_.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            font: tagItem_.descriptionFont
            renderType: tagItem_._globalFontRenderType
            text: tagItem_.tagDescription
        }
    }
}
