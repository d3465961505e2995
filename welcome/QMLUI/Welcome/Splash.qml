import QtQuick 2.7

// The start-up window: logo, maker line, product label and one progress line.
// Start-up sets every property but hidpi and the render type; the defaults
// show only until it does.
Rectangle {
    id: splashFrame

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "orange"
    property string productLabel: "Quorvane"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()

    color: "white"
    border.width: 1
    border.color: "white"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: splashFrame.baseColor

        Image {
            id: startupProductLogo

            anchors.left: parent.left
            anchors.leftMargin: 8 * splashFrame.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * splashFrame.pixelScaleFactor
            width: 22 * splashFrame.pixelScaleFactor
            height: 22 * splashFrame.pixelScaleFactor
            source: "images/XAStartupCheck22px" + splashFrame.hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel

            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * splashFrame.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: splashFrame.startupCompanyFont
            renderType: splashFrame.globalFontRenderType
            text: "Zanderwick Ltd"
        }

        Text {
            id: startupProductLabel

            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: splashFrame.productLabelFont
            renderType: splashFrame.globalFontRenderType
            text: splashFrame.productLabel
        }

        Text {
            id: startupInfoLabel

            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            color: "white"
            font: splashFrame.startupInfoFont
            renderType: splashFrame.globalFontRenderType
            text: splashFrame.displayMessage
        }
    }
}
