import QtQuick 2.7

// A text field over one network preference: it shows the stored text, and a
// kept edit is stored exactly as typed and applied at once.
SettingsOptionTextInputRow {
    id: settingsMenuOption

    property string preferenceKey

    function reload() {
        field.text = QtPreferencesHandler.getStringFromSettings(preferenceKey, "")
        field.defaultText = field.text
    }

    onTitleKept: {
        QtPreferencesHandler.setStringForSettings(preferenceKey, title)
        QtPreferencesHandler.defaultNetworkSettingsChanged()
        reload()
    }
}
