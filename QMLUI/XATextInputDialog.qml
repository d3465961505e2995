import QtQuick 2.7
import QtQuick.Controls 1.4
import "imports/XAComponents"
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic

// The modal dialog that asks for one line of text; reports its buttons by
// signals, which the host forwards.
InputDialogWindow {
    id: messageDialog_

    property string informativeText: ""
    property alias inputField: dialogInput
    property alias inputValue: dialogInput.text

    function zeroPad(num, places) {
        return DateCalendar.zeroPad(num, places)
    }

    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    buttonBarStyle: Logic.styleNumber(XAGlobalsHandler.platformName, 5)
    focusItem: dialogInput

    TextField {
        id: dialogInput

        objectName: "dialogInput"
        x: frame.textLeft
        y: frame.titleLabel.y + frame.titleLabel.height + 12 * pixelScaleFactor
        width: frame.textWidth
        font: infoFont
    }

    TextEditMenuArea {
        field: dialogInput
    }

    Text {
        id: dialogInformationLabel

        textFormat: Text.PlainText
        x: frame.textLeft
        y: dialogInput.y + dialogInput.height + 12 * pixelScaleFactor
        width: frame.textWidth
        wrapMode: Text.WordWrap
        text: informativeText
        font: infoFont
        renderType: _globalFontRenderType
    }
}
