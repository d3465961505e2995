import QtQuick 2.7
import "../Platform.js" as Platform
import ".."

// The Storage settings: the database file in use and its backups.
BackstagePanel {
    SettingsOptionSectionHeader {
        label: qsTr("Database")
    }
    SettingsOptionStorageDatabase {
        visible: Platform.isWindowedDesktop(XAGlobalsHandler.platformName)
        onActionFinished: currentDatabaseLocation.reload()
    }
    SettingsOptionStorageDatabaseLocation {
        id: currentDatabaseLocation
    }
    SettingsOptionSectionHeader {
        label: qsTr("Backup Database")
    }
    SettingsOptionStorageBackup {
        onActionFinished: lastBackupInfo.reload()
    }
    SettingsOptionStorageLastBackup {
        id: lastBackupInfo
    }
}
