import QtQuick 2.7

// A start-up picture: a panel in the base colour with the product mark and
// the maker line at its top left, the product name in its middle and the
// progress message at its bottom left. Pictures that a start-up scene lays
// over the product name, under the message, go in as children. The host
// sets every property but hidpi and the render type.
Rectangle {
    id: startupFrame

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor
    property string productLabel: "Quorvane"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    // How far the panel lies inside the frame's edges.
    property real panelInset: 0
    default property alias pictures: pictureLayer.data

    Rectangle {
        id: introPage

        objectName: "introPage"
        anchors.fill: parent
        anchors.margins: startupFrame.panelInset
        color: startupFrame.baseColor

        Image {
            id: startupProductLogo

            objectName: "startupProductLogo"
            anchors.left: parent.left
            anchors.leftMargin: 8 * startupFrame.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * startupFrame.pixelScaleFactor
            width: 22 * startupFrame.pixelScaleFactor
            height: 22 * startupFrame.pixelScaleFactor
            source: "images/XAStartupCheck22px" + startupFrame.hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel

            objectName: "startupCompanyLabel"
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * startupFrame.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: startupFrame.startupCompanyFont
            renderType: startupFrame.globalFontRenderType
            text: "Zanderwick Ltd"
        }

        Text {
            id: startupProductLabel

            objectName: "startupProductLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: startupFrame.productLabelFont
            renderType: startupFrame.globalFontRenderType
            text: startupFrame.productLabel
        }

        Item {
            id: pictureLayer

            anchors.fill: parent
        }

        // Its margins stay the same at every scale.
        Text {
            id: startupInfoLabel

            objectName: "startupInfoLabel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            color: "white"
            font: startupFrame.startupInfoFont
            renderType: startupFrame.globalFontRenderType
            text: startupFrame.displayMessage
        }
    }
}
