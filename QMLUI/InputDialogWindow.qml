import QtQuick 2.7
import QtQuick.Dialogs 1.2

// The modal dialog window of the text and rating input dialogs: the message
// dialog's frame with the dialog's own fields in it (`content`), its fonts,
// and the Info, Cancel and confirm buttons. Reports its buttons by signals,
// which the host forwards; a dialog that is not always ready to confirm says
// so in `canConfirm`.
ModalDialogWindow {
    id: inputDialogWindow_

    property bool editMode: false
    property string uid: ""
    property bool canConfirm: true
    property int wideHeight: 188
    property int narrowHeight: 268
    readonly property alias buttonRow: dialogButtonRow
    default property alias content: dialogContentFrame_.content

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    frame: dialogContentFrame_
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
            console.debug(inputDialogWindow_.logCategory, "input dialog Keys.on" + keyName + "Pressed")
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
                console.debug(inputDialogWindow_.logCategory, "confirmButton onClicked")
                inputDialogWindow_.accept()
            }
        }
    }
}
