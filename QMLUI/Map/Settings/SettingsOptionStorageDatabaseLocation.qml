import QtQuick 2.7

// The path of the database file in use; a long path keeps its end in view.
SettingsOptionInformationRow {
    captionText.elide: Text.ElideLeft

    function readLine() {
        captionText.text = QtPreferencesHandler.pathForActiveDatabaseFile()
    }
}
