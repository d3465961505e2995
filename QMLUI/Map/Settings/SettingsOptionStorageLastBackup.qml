import QtQuick 2.7

// When the database was last backed up. The time as stored can be longer
// than a narrow backstage is wide: the line then takes a smaller size.
SettingsOptionInformationRow {
    function readLine() {
        captionText.text = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", "Never")
    }

    captionText.fontSizeMode: Text.HorizontalFit
    captionText.minimumPixelSize: 8 * pixelScaleFactor
}
