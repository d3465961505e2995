import QtQuick 2.7
import "../Platform.js" as Platform
import ".."

// Opens the backup folder, or copies the database into it at once. The
// Backup Now button shows unselected while a copy runs.
SettingsOptionButtonRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Backup")
    buttonCount: 2

    MapExtInspectorInlineButton {
        objectName: "revealBackupButton"

        function reload() {
        }

        keyboardStop_: true
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        visible: Platform.isWindowedDesktop(XAGlobalsHandler.platformName)
        segmentTitle: qsTr("Reveal")
        segmentSelected: true

        onVisibleChanged: if (visible) reload()
        onTriggered: QtPreferencesHandler.revealBackupPath()
    }
    MapExtInspectorInlineButton {
        id: backupNowButton

        objectName: "backupNowButton"

        function reload() {
            segmentSelected = true
        }

        keyboardStop_: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Backup Now")
        segmentSelected: false

        onVisibleChanged: if (visible) reload()
        onTriggered: {
            segmentSelected = false
            QtPreferencesHandler.backupDatabase()
            actionFinished()
            reload()
        }
    }
}
