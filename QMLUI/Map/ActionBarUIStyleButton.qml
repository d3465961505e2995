import QtQuick 2.7

// The action bar's interface-style button: a colour swatch or a wallpaper
// thumbnail. Its tool tip shows after the pointer has rested 500 ms.
Item {
    id: barButtonBackground

    property int buttonType: 0
    property bool checkable: false
    property bool checked: false
    property bool enableToolTips: XAGlobalsHandler.platformName === "windows" || XAGlobalsHandler.platformName === "osx"
    property alias image: barButtonImage.source
    property alias color: barButtonColor.color

    signal buttonPressed()
    signal showToolTip()
    signal hideToolTip()

    objectName: "barButtonBackground"

    Rectangle {
        id: barButtonColor

        objectName: "barButtonColor"
        anchors.fill: parent
        anchors.margins: 1
        color: "white"
        opacity: barButtonBackground.enabled ? 1 : 0.5
        visible: barButtonBackground.buttonType === 0
    }

    Image {
        id: barButtonImage

        objectName: "barButtonImage"
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        smooth: true
        opacity: barButtonBackground.enabled ? 1 : 0.5
        visible: barButtonBackground.buttonType === 1
    }

    BarButtonMouseArea {
        tracksPointer: barButtonBackground.enableToolTips
        visible: barButtonBackground.enabled

        onMoved: barButtonBackground.hideToolTip()
        onRestedOn: barButtonBackground.showToolTip()
        onPressed: {
            console.log("ActionBarUIStyleButton::onPressed")
            barButtonBackground.buttonPressed()
        }
    }
}
