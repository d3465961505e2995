import QtQuick 2.7

// Square picture button of the task view's action bar, with an optional title
// beside the picture and a second picture and title while checked.
Item {
    id: barButtonBackground

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool enableToolTips: XAGlobalsHandler.platformName === "windows" || XAGlobalsHandler.platformName === "osx"
    property int style: 1
    property bool checkable: false
    property bool checked: false
    property string image: ""
    property string title: ""
    property string imageChecked: ""
    property string titleChecked: ""

    signal buttonPressed()
    signal showToolTip()
    signal hideToolTip()

    objectName: "barButtonBackground"
    width: height
    clip: true

    Image {
        id: barButtonImage

        objectName: "barButtonImage"
        width: (XAGlobalsHandler.platformName === "android" ? 28
                : XAGlobalsHandler.platformName === "ios" ? 22 : 18) * barButtonBackground.pixelScaleFactor
        height: width
        anchors.verticalCenter: parent.verticalCenter
        x: barButtonTitle.visible ? 0 : (barButtonBackground.width - width) / 2
        fillMode: Image.PreserveAspectCrop
        opacity: barButtonBackground.enabled ? 1 : 0.5
        source: barButtonBackground.checked ? barButtonBackground.imageChecked : barButtonBackground.image
    }

    Text {
        id: barButtonTitle

        objectName: "barButtonTitle"
        x: barButtonImage.width + 4 * barButtonBackground.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        opacity: barButtonBackground.enabled ? 1 : 0.5
        visible: barButtonBackground.style === 0
        text: barButtonBackground.checked ? barButtonBackground.titleChecked : barButtonBackground.title
    }

    BarButtonMouseArea {
        tracksPointer: barButtonBackground.enableToolTips
        visible: barButtonBackground.enabled

        onMoved: barButtonBackground.hideToolTip()
        onRestedOn: barButtonBackground.showToolTip()
        onClicked: barButtonBackground.buttonPressed()
    }
}
