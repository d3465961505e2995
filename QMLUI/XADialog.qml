import QtQuick 2.7
import QtQuick.Dialogs 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.2
import QtQuick.Layouts 1.1
import "imports/XAComponents"

// The modal message dialog: icon, title line, body text and up to three
// buttons (Info left, Cancel and OK right). Reports the ending button to the
// main window's messageDialogHandler.
ModalDialogWindow {
    id: messageDialog_

    property string informativeText: ""
    property color divisionLineColor: buttonBarStyle === 1 ? "#bbc1c2" : "#353535"
    property int buttonBarHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 56 : 36) * pixelScaleFactor
    property int buttonHeight: (buttonBarStyle === 1 ? 43 : buttonBarStyle === 2 ? 48 : 26) * pixelScaleFactor

    objectName: "messageDialog_"
    frame: dialogContentFrame_
    // The default button has the keyboard at each showing; without it the
    // frame, whose keys still answer.
    focusItem: confirmButton.text !== "" ? confirmButton : dialogContentFrame_
    infoButtonLabel: qsTr("Info")
    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: qsTr("OK")
    onRejected: {
        if (messageDialogHandler)
            messageDialogHandler.dialogCancelButtonClicked()
    }
    onAccepted: {
        if (messageDialogHandler)
            messageDialogHandler.dialogConfirmButtonClicked()
    }
    // Closed before the answer: the answer may open the next message.
    onHelp: {
        messageDialog_.close()
        if (messageDialogHandler)
            messageDialogHandler.dialogInfoButtonClicked()
    }
    contentItem: XADialogFrame {
        id: dialogContentFrame_

        pixelScaleFactor: messageDialog_.pixelScaleFactor
        wideDisplaySize: messageDialog_.wideDisplaySize
        innerMargin: buttonBarStyle === 1 ? 0 : 8
        iconPath: messageDialog_.iconPath
        text: messageDialog_.text
        titleFont: messageDialog_.titleFont
        titleAlignment: buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
        renderType: _globalFontRenderType
        onAcceptKey: messageDialog_.accept()
        onRejectKey: messageDialog_.reject()
        // Closing the dialog window is a rejection.
        onWindowClosed: messageDialog_.reject()

        Text {
            id: dialogInformationLabel

            textFormat: Text.PlainText
            x: dialogContentFrame_.textLeft
            y: dialogContentFrame_.titleLabel.y + dialogContentFrame_.titleLabel.height + 12 * pixelScaleFactor
            width: dialogContentFrame_.textWidth
            wrapMode: Text.WordWrap
            text: informativeText
            font: infoFont
            renderType: _globalFontRenderType
        }

        Rectangle {
            id: buttonBar

            readonly property int buttonCount: (infoButton.text !== "" ? 1 : 0) + (cancelButton.text !== "" ? 1 : 0)
                                               + (confirmButton.text !== "" ? 1 : 0)
            // No button, no share: the bar then has nothing to divide.
            readonly property int buttonWidth: buttonCount > 0 ? Math.floor((width - (buttonCount - 1)) / buttonCount) : 0

            objectName: "buttonBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: buttonBarHeight
            color: buttonBarStyle === 2 ? "white" : "transparent"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: divisionLineColor
                visible: buttonBarStyle === 1
            }

            RowLayout {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.verticalCenter: parent.verticalCenter
                height: buttonHeight

                MessageDialogButton {
                    id: infoButton

                    objectName: "infoButton"
                    text: infoButtonLabel
                    dialog: messageDialog_
                    bar: buttonBar
                    onClicked: messageDialog_.click(StandardButton.Help)
                }

                Rectangle {
                    width: 1
                    Layout.fillHeight: true
                    color: divisionLineColor
                    visible: buttonBarStyle === 1 && infoButton.visible && (cancelButton.visible || confirmButton.visible)
                }

                Rectangle {
                    id: infoButtonSpacer

                    objectName: "infoButtonSpacer"
                    height: 12 * pixelScaleFactor
                    color: "transparent"
                    visible: infoButton.text !== "" && buttonBarStyle !== 1
                    Layout.preferredWidth: {
                        if (XAGlobalsHandler.platformName !== "android")
                            return 32 * pixelScaleFactor
                        var free = dialogContentFrame_.innerFrame.width - 16 * pixelScaleFactor - cancelButton.implicitWidth
                                - confirmButton.implicitWidth - infoButton.implicitWidth
                        return Math.max(free, 0)
                    }
                }

                MessageDialogButton {
                    id: cancelButton

                    objectName: "cancelButton"
                    text: cancelButtonLabel
                    dialog: messageDialog_
                    bar: buttonBar
                    onClicked: messageDialog_.click(StandardButton.Abort)
                }

                Rectangle {
                    width: 1
                    Layout.fillHeight: true
                    color: divisionLineColor
                    visible: buttonBarStyle === 1 && cancelButton.visible && confirmButton.visible
                }

                MessageDialogButton {
                    id: confirmButton

                    objectName: "confirmButton"
                    text: confirmButtonLabel
                    isDefault: true
                    dialog: messageDialog_
                    bar: buttonBar
                    onClicked: messageDialog_.click(StandardButton.Ok)
                }
            }
        }
    }
}
