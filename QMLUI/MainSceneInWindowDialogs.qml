import QtQuick 2.7
import QtQuick.Window 2.2

// The dialogs a main window scene draws inside its window (message, text
// input, rating) and its hidden My Day panel, stacked in that order over
// the window. Each relay closes its dialog before it reports, and reports
// only to a host that waits: one press is one answer.
Item {
    id: inWindowDialogs

    property Window window: null
    readonly property alias messageDialog: messageDialog_
    readonly property alias textInputDialog: textInputDialog_
    readonly property alias ratingInputDialog: ratingInputDialog_
    readonly property alias mydayOverlay: mydayOverlay_
    // The message dialog lies above everything else of the window.
    property bool messageDialogOnTop: false
    property bool startupPrepIsRunning: false
    property color mydayBaseColor: "#f2111111"
    property color mydayTextColor: "white"
    // The host's handlers, as the window holds them.
    readonly property var messageDialogHandler: window ? window.messageDialogHandler : null
    readonly property var messageInputHandler: window ? window.messageInputHandler : null
    readonly property var messageRatingInputHandler: window ? window.messageRatingInputHandler : null
    readonly property real pixelScaleFactor_: window ? window.pixelScaleFactor : 1

    anchors.fill: parent

    XADialogInplace {
        id: messageDialog_

        objectName: "messageDialog_"
        anchors.fill: parent
        z: messageDialogOnTop ? 2000 : 0
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: false
        onRejected: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (messageDialogHandler)
                messageDialogHandler.dialogInfoButtonClicked()
        }
    }

    XATextInputDialogInplace {
        id: textInputDialog_

        objectName: "textInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: false
        onRejected: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (messageInputHandler)
                messageInputHandler.inputInfoButtonClicked()
        }
    }

    // Its accepted is followed by confirmButtonClicked; one of them reports.
    XARatingInputDialogInplace {
        id: ratingInputDialog_

        objectName: "ratingInputDialog_"
        anchors.fill: parent
        pixelScaleFactor: pixelScaleFactor_
        wideDisplaySize: false
        onRejected: {
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (messageRatingInputHandler)
                messageRatingInputHandler.ratingInputInfoButtonClicked()
        }
    }

    // Nothing here shows it; a host reaches it by its name.
    XAMyDayOverlay {
        id: mydayOverlay_

        objectName: "mydayOverlay_"
        anchors.fill: parent
        pixelScaleFactor: pixelScaleFactor_
        baseColor: mydayBaseColor
        textColor: mydayTextColor
        showHideButton: !startupPrepIsRunning
        showLoadAnimation: startupPrepIsRunning
        visible: false
    }
}
