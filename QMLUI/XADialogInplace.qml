import QtQuick 2.7

// The message dialog a main window scene draws inside its own window: a
// one-line title, a wrapped informative text and up to three buttons, over
// the shaded and blocked scene, centred in the window.
XAInplaceDialog {
    id: messageDialog_

    property string informativeText: ""
    readonly property int buttonCount: buttonBar.buttonCount

    objectName: "messageDialog_"
    frameHeight: titleLabel.implicitHeight + dialogInformationLabel.implicitHeight + 3 * 12 * pixelScaleFactor
                 + (platformName === "ios" ? 8 * pixelScaleFactor : 2 * innerMargin) + buttonBar.height

    Text {
        id: dialogInformationLabel

        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleLabel.bottom
        anchors.margins: 12 * pixelScaleFactor
        text: informativeText
        textFormat: Text.PlainText
        font: infoFont
        wrapMode: Text.WordWrap
        horizontalAlignment: textAlignment
    }
}
