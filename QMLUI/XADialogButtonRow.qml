import QtQuick 2.7
import QtQuick.Layouts 1.1
import "imports/XAComponents"

// The plain right-aligned button row of the text input and rating dialogs:
// Info, a spacer, Cancel and the default confirm button, each shown while
// its label is not empty.
RowLayout {
    id: dialogButtonRow

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: true
    property alias infoLabel: infoButton.text
    property alias cancelLabel: cancelButton.text
    property alias confirmLabel: confirmButton.text
    property alias confirmEnabled: confirmButton.enabled
    property alias infoRenderType: infoButton._globalFontRenderType
    property int renderType: Text.NativeRendering
    // Width of the dialog's inner frame, for the spacer on mobile platforms.
    property real frameWidth: 0
    property string platformName: XAGlobalsHandler.platformName
    readonly property bool mobile_: platformName === "android" || platformName === "ios"

    signal infoClicked()
    signal cancelClicked()
    signal confirmClicked()

    height: (mobile_ ? 42 : 26) * pixelScaleFactor

    XADialogButton {
        id: infoButton

        objectName: "infoButton"
        keyboardStop: true
        visible: text !== ""
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        onClicked: dialogButtonRow.infoClicked()
    }

    Rectangle {
        id: infoButtonSpacer

        objectName: "infoButtonSpacer"
        height: 12 * pixelScaleFactor
        color: "transparent"
        visible: infoButton.text !== ""
        Layout.preferredWidth: mobile_ ? Math.max(frameWidth - 16 * pixelScaleFactor - cancelButton.implicitWidth
                                                  - confirmButton.implicitWidth - infoButton.implicitWidth, 0)
                                       : 32 * pixelScaleFactor
    }

    XADialogButton {
        id: cancelButton

        objectName: "cancelButton"
        keyboardStop: true
        visible: text !== ""
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.renderType
        onClicked: dialogButtonRow.cancelClicked()
    }

    XADialogButton {
        id: confirmButton

        objectName: "confirmButton"
        keyboardStop: true
        visible: text !== ""
        isDefault: true
        pixelScaleFactor: dialogButtonRow.pixelScaleFactor
        wideDisplaySize: dialogButtonRow.wideDisplaySize
        _globalFontRenderType: dialogButtonRow.renderType
        onClicked: dialogButtonRow.confirmClicked()
    }
}
