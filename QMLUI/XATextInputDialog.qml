import QtQml 2.12
import QtQuick 2.7
import QtQuick.Dialogs 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "imports/XAComponents"
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic

// The modal dialog that asks for one line of text; reports its buttons by
// signals, which the host forwards.
Dialog {
    id: messageDialog_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool editMode: false
    property string uid: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property alias inputField: dialogInput
    property alias inputValue: dialogInput.text
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    property font titleFont
    property int titleFontSize: Logic.titleFontSize(buttonBarStyle) * pixelScaleFactor
    property font infoFont
    property int infoFontSize: buttonFontSize
    property font buttonFont
    property int buttonFontSize: Logic.bodyFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonBarStyle: Logic.styleNumber(XAGlobalsHandler.platformName, 5)
    property int _globalFontRenderType: Text.NativeRendering

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function loadFonts() {
        Logic.loadFonts(messageDialog_, QtHandler)
    }

    function zeroPad(num, places) {
        return DateCalendar.zeroPad(num, places)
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
        dialogInput.forceActiveFocus()
    }
    onAccepted: {
        console.debug(log_, "XAAddContextDialog onAccepted")
        confirmButtonClicked()
    }
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()
    contentItem: XADialogFrame {
        id: dialogContentFrame_

        pixelScaleFactor: messageDialog_.pixelScaleFactor
        wideDisplaySize: messageDialog_.wideDisplaySize
        iconSize: 64
        iconPath: messageDialog_.iconPath
        text: messageDialog_.text
        titleFont: messageDialog_.titleFont
        renderType: _globalFontRenderType
        onAcceptKey: {
            console.debug(log_, "XAAddContextDialog Keys.on" + keyName + "Pressed")
            messageDialog_.accept()
        }
        onRejectKey: messageDialog_.reject()
        // Closing the dialog window is a rejection.
        onWindowClosed: messageDialog_.reject()

        TextField {
            id: dialogInput

            objectName: "dialogInput"
            x: dialogContentFrame_.textLeft
            y: dialogContentFrame_.titleLabel.y + dialogContentFrame_.titleLabel.height + 12 * pixelScaleFactor
            width: dialogContentFrame_.textWidth
            font: infoFont
        }

        TextEditMenuArea {
            field: dialogInput
        }

        Text {
            id: dialogInformationLabel

            textFormat: Text.PlainText
            x: dialogContentFrame_.textLeft
            y: dialogInput.y + dialogInput.height + 12 * pixelScaleFactor
            width: dialogContentFrame_.textWidth
            wrapMode: Text.WordWrap
            text: informativeText
            font: infoFont
            renderType: _globalFontRenderType
        }

        XADialogButtonRow {
            id: dialogButtonRow

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: messageDialog_.pixelScaleFactor
            wideDisplaySize: messageDialog_.wideDisplaySize
            frameWidth: dialogContentFrame_.innerFrame.width
            infoLabel: infoButtonLabel
            cancelLabel: cancelButtonLabel
            confirmLabel: confirmButtonLabel
            renderType: _globalFontRenderType
            onInfoClicked: messageDialog_.click(StandardButton.Help)
            onCancelClicked: messageDialog_.click(StandardButton.Abort)
            onConfirmClicked: {
                console.debug(log_, "confirmButton onClicked")
                messageDialog_.accept()
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
