import QtQuick 2.7
import "../Platform.js" as Platform

// A masked password field that reads and writes no preference. text always
// holds what is typed; assigning it replaces the field's content.
SettingsOptionTextInputRow {
    id: settingsMenuOption

    property string text: ""

    field.echoMode: Platform.isTouch(XAGlobalsHandler.platformName) ? TextInput.PasswordEchoOnEdit
                                                                    : TextInput.Password

    onTextChanged: {
        if (field.shownText !== text) {
            field.text = text
            field.showText()
        }
    }

    Connections {
        target: field
        function onShownTextChanged() {
            settingsMenuOption.text = field.shownText
        }
    }
}
