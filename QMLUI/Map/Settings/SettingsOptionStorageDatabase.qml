import QtQuick 2.7
import ".."

// Creates a new database file, opens the folder of the one in use, or
// switches to another; the file dialogs and the switch are the preference
// object's. actionFinished follows every creation and choice, cancelled or not.
SettingsOptionButtonRow {
    id: settingsMenuOption

    signal actionFinished()

    label: qsTr("Database")
    buttonCount: 3

    MapExtInspectorInlineButton {
        objectName: "createDatabaseButton"
        keyboardStop_: true
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Create...")
        segmentSelected: true

        onTriggered: {
            QtPreferencesHandler.createDatabaseFile()
            actionFinished()
        }
    }
    MapExtInspectorInlineButton {
        objectName: "revealDatabaseButton"
        keyboardStop_: true
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Reveal")
        segmentSelected: true

        onTriggered: QtPreferencesHandler.revealDatabaseFile()
    }
    MapExtInspectorInlineButton {
        objectName: "selectDatabaseButton"
        keyboardStop_: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Select...")
        segmentSelected: true

        onTriggered: {
            QtPreferencesHandler.selectDatabaseFile()
            actionFinished()
        }
    }
}
