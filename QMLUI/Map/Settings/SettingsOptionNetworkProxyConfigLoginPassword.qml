import QtQuick 2.7
import "../Platform.js" as Platform

// The password the manual proxy asks for. It is never read back into the
// scene: while one is stored the field shows a fixed mask, and only a newly
// typed password is stored; clearing the field removes it.
SettingsOptionTextInputRow {
    id: settingsMenuOption

    readonly property string storedMask: "********"

    function reload() {
        field.text = QtPreferencesHandler.hasProxyPassword() ? storedMask : ""
        field.defaultText = field.text
    }

    label: qsTr("Proxy Password")
    field.echoMode: Platform.isTouch(XAGlobalsHandler.platformName) ? TextInput.PasswordEchoOnEdit
                                                                    : TextInput.Password

    onTitleKept: {
        if (title !== storedMask) {
            QtPreferencesHandler.setStringForSettings("networkManualProxyConnectionPassword", title)
            QtPreferencesHandler.defaultNetworkSettingsChanged()
        }
        reload()
    }
}
