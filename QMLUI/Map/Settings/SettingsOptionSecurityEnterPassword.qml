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
            field.defaultText = text
            field.text = text
            field.showText()
        }
    }
    // Escape takes back only the edit under way: the password kept before it stays.
    onTitleKept: field.defaultText = title

    Connections {
        target: field
        function onShownTextChanged() {
            settingsMenuOption.text = field.shownText
        }
    }
}
