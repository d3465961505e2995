import QtQuick 2.7

// When the database was last backed up.
SettingsOptionInformationRow {
    function readLine() {
        captionText.text = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", "Never")
    }
}
