import QtQuick 2.7
import QtQuick.Window 2.2

// The dialogs a main window scene shows in windows of their own: the
// message dialog, which reports its buttons to the host itself, and the
// text input and rating dialogs, whose relays report each confirmation
// once (their accept handlers end in confirmButtonClicked), and close the
// dialog before the answer to help, which may open the next question.
Item {
    id: dialogWindows

    property Window window: null
    readonly property alias messageDialog: messageDialog_
    readonly property alias textInputDialog: textInputDialog_
    readonly property alias ratingInputDialog: ratingInputDialog_
    // The message and text input dialogs' text render type; the rating
    // dialog's follows the window's.
    property int textDialogsFontRenderType: Text.NativeRendering
    // The host's handlers, as the window holds them.
    readonly property var messageInputHandler: window ? window.messageInputHandler : null
    readonly property var messageRatingInputHandler: window ? window.messageRatingInputHandler : null
    readonly property real pixelScaleFactor_: window ? window.pixelScaleFactor : 1
    readonly property bool wideDisplaySize_: window ? window.width > 480 * pixelScaleFactor_ : true

    XADialog {
        id: messageDialog_

        objectName: "messageDialog_"
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: wideDisplaySize_
        _globalFontRenderType: textDialogsFontRenderType
    }

    XATextInputDialog {
        id: textInputDialog_

        objectName: "textInputDialog_"
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: wideDisplaySize_
        _globalFontRenderType: textDialogsFontRenderType
        onConfirmButtonClicked: {
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onRejected: {
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        onHelp: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputInfoButtonClicked()
        }
    }

    XARatingInputDialog {
        id: ratingInputDialog_

        objectName: "ratingInputDialog_"
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: wideDisplaySize_
        _globalFontRenderType: window ? window.fontRenderType : Text.NativeRendering
        onConfirmButtonClicked: {
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputConfirmButtonClicked()
        }
        onRejected: {
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputCancelButtonClicked()
        }
        onHelp: {
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputInfoButtonClicked()
        }
    }
}
