import QtQuick 2.7
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic
import "XAInplaceDialogStyle.js" as Style

// The in-window dialog that asks for one line of text: the message dialog's
// frame with a text field under the title, placed in the upper part of the
// window. The field is not checked: an empty text can be confirmed.
XAInplaceDialog {
    id: messageTextInputDialog_

    property bool editMode: false
    property string uid: ""
    property string informativeText: ""
    property alias inputField: dialogInput
    property alias inputValue: dialogInput.text

    // Offered to the hosts, which relay them; the dialog itself emits only
    // help, rejected and accepted.
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function zeroPad(num, places) {
        return DateCalendar.zeroPad(num, places)
    }

    infoButtonLabel: ""
    confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    buttonBarHeight: Style.inputBarHeight(buttonBarStyle) * pixelScaleFactor
    traceName: "XATextInputDialogInplace"
    messageDialogRules: false
    focusItem: dialogInput
    frameCentred: false
    frameHeight: titleLabel.implicitHeight + dialogInputFrame.height + dialogInformationLabel.implicitHeight
                 + (3 * 12 + 12 + 8) * pixelScaleFactor + (platformName === "winrt" ? 2 * innerMargin : 0)
                 + buttonBar.height

    Rectangle {
        id: dialogInputFrame

        objectName: "dialogInputFrame"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleLabel.bottom
        anchors.margins: 12 * pixelScaleFactor
        height: dialogInput.implicitHeight + 4 * pixelScaleFactor
        color: "transparent"
        border.width: 1 * pixelScaleFactor
        border.color: "#b9d4fe"
        radius: buttonBarStyle === 1 || buttonBarStyle === 4 ? 2 * pixelScaleFactor : 0

        TextInput {
            id: dialogInput

            objectName: "dialogInput"
            anchors.fill: parent
            anchors.margins: 2 * pixelScaleFactor
            font: infoFont
            cursorVisible: true
            selectByMouse: true
            selectionColor: "#b9d4fe"
            selectedTextColor: "black"
        }
    }

    Text {
        id: dialogInformationLabel

        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInputFrame.bottom
        anchors.margins: 12 * pixelScaleFactor
        text: informativeText
        textFormat: Text.PlainText
        font: infoFont
        wrapMode: Text.WordWrap
        horizontalAlignment: textAlignment
    }
}
