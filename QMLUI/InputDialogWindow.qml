import QtQml 2.12
import QtQuick 2.7
import QtQuick.Dialogs 1.2
import "XADialogLogic.js" as Logic

// The modal dialog window of the text and rating input dialogs: the message
// dialog's frame with the dialog's own fields in it (`content`), its fonts,
// and the Info, Cancel and confirm buttons. Reports its buttons by signals,
// which the host forwards; a dialog that is not always ready to confirm says
// so in `canConfirm`.
Dialog {
    id: inputDialogWindow_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool editMode: false
    property string uid: ""
    property string text: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: ""
    property string confirmButtonLabel: ""
    property font titleFont
    property int titleFontSize: Logic.titleFontSize(buttonBarStyle) * pixelScaleFactor
    property font infoFont
    property int infoFontSize: buttonFontSize
    property font buttonFont
    property int buttonFontSize: Logic.bodyFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonBarStyle: Logic.styleNumber(XAGlobalsHandler.platformName, 3)
    property int _globalFontRenderType: Text.NativeRendering
    property bool canConfirm: true
    property int wideHeight: 188
    property int narrowHeight: 268
    // The field that takes the keys when the dialog opens.
    property Item focusItem: null
    readonly property alias frame: dialogContentFrame_
    readonly property alias buttonRow: dialogButtonRow
    default property alias content: dialogContentFrame_.content

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function loadFonts() {
        Logic.loadFonts(inputDialogWindow_, QtHandler)
    }

    visible: false
    // The dialog window takes the frame's size.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight
    onVisibleChanged: {
        console.debug(log_, "SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (!visible)
            return
        loadFonts()
        if (focusItem)
            focusItem.forceActiveFocus()
    }
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()
    contentItem: XADialogFrame {
        id: dialogContentFrame_

        pixelScaleFactor: inputDialogWindow_.pixelScaleFactor
        wideDisplaySize: inputDialogWindow_.wideDisplaySize
        wideHeight: inputDialogWindow_.wideHeight
        narrowHeight: inputDialogWindow_.narrowHeight
        iconSize: 64
        iconPath: inputDialogWindow_.iconPath
        text: inputDialogWindow_.text
        titleFont: inputDialogWindow_.titleFont
        renderType: _globalFontRenderType
        onAcceptKey: {
            console.debug(log_, "input dialog Keys.on" + keyName + "Pressed")
            if (canConfirm)
                inputDialogWindow_.accept()
        }
        onRejectKey: inputDialogWindow_.reject()
        // Closing the dialog window is a rejection.
        onWindowClosed: inputDialogWindow_.reject()

        XADialogButtonRow {
            id: dialogButtonRow

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: inputDialogWindow_.pixelScaleFactor
            wideDisplaySize: inputDialogWindow_.wideDisplaySize
            frameWidth: dialogContentFrame_.innerFrame.width
            infoLabel: infoButtonLabel
            cancelLabel: cancelButtonLabel
            confirmLabel: confirmButtonLabel
            confirmEnabled: canConfirm
            renderType: _globalFontRenderType
            infoRenderType: _globalFontRenderType
            onInfoClicked: inputDialogWindow_.click(StandardButton.Help)
            onCancelClicked: inputDialogWindow_.click(StandardButton.Abort)
            onConfirmClicked: {
                console.debug(log_, "confirmButton onClicked")
                inputDialogWindow_.accept()
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
