import QtQuick 2.7
import ".."

// Stores what the password fields above hold.
SettingsOptionButtonRow {
    id: settingsMenuOption

    signal actionFinished()

    buttonCount: 2

    MapExtInspectorInlineButton {
        objectName: "savePasswordButton"

        function reload() {
        }

        keyboardStop_: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Set new Password")
        segmentSelected: true

        onTriggered: {
            actionFinished()
            reload()
        }
    }
}
