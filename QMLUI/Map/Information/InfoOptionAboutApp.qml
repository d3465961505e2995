import QtQuick 2.7

// The About panel's band: the product name large in the middle, the logo and
// the maker's name at the top left and the version at the bottom left, white
// on the product's signature colour.
Rectangle {
    id: infoAboutOption

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label
    property int labelFontSize: 17 * pixelScaleFactor
    property font labelFont: fontSource_.lightFont(labelFontSize)
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor

    // Without a task view controller the band is white and names nothing.
    readonly property bool hasHandler_: !!QtHandler
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    // The band's own edge distances are plain pixels.
    readonly property int versionInset_: 12

    objectName: "infoAboutOption"
    width: parent ? parent.width : 0
    height: 160 * pixelScaleFactor
    color: "transparent"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: true
        preventStealing: false

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: aboutBand

        objectName: "aboutBand"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height
        color: hasHandler_ ? QtHandler.getAppSignatureColorCode() : "white"

        Image {
            id: startupProductLogo

            objectName: "startupProductLogo"
            x: 8 * pixelScaleFactor
            y: 8 * pixelScaleFactor
            width: 22 * pixelScaleFactor
            height: 22 * pixelScaleFactor
            source: "qrc:/welcome/QMLUI/Welcome/images/XAStartupCheck22px" + hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel

            objectName: "startupCompanyLabel"
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: fontSource_.lightFont(16 * pixelScaleFactor)
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: "Zanderwick Ltd"
        }

        Text {
            id: productLabel

            // Smaller on narrower bands.
            property var pixelSize: infoAboutOption.width > 540 * pixelScaleFactor ? 64 * pixelScaleFactor
                                  : infoAboutOption.width > 320 * pixelScaleFactor ? 48 * pixelScaleFactor
                                  : 38 * pixelScaleFactor

            objectName: "productLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: fontSource_.lightFont(pixelSize)
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: hasHandler_ ? QtHandler.getFullAppName() : ""
        }

        Text {
            id: versionLabel

            objectName: "versionLabel"
            anchors.left: parent.left
            anchors.leftMargin: versionInset_
            anchors.bottom: parent.bottom
            anchors.bottomMargin: versionInset_
            color: "white"
            font: fontSource_.lightFont(16 * pixelScaleFactor)
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: hasHandler_ ? QtHandler.getFullVersionString() : ""
        }
    }
}
