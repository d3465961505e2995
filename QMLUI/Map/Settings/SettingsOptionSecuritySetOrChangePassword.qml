import QtQuick 2.7
import ".."

// Starts setting or changing the universal password; the title says which.
SettingsOptionButtonRow {
    id: settingsMenuOption

    property alias segment1Enabled: settingsButton1.enabled
    property alias segment1Selected: settingsButton1.segmentSelected

    signal actionFinished()

    function reload() {
        settingsButton1.reload()
    }

    function takeKeyFocus() {
        settingsButton1.forceActiveFocus()
    }

    label: qsTr("Universal Password")
    buttonCount: 2

    MapExtInspectorInlineButton {
        id: settingsButton1

        objectName: "settingsButton1"

        function reload() {
            segmentTitle = QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
                    ? qsTr("Change Password") : qsTr("Set Password")
        }

        keyboardStop_: true
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentSelected: true

        onVisibleChanged: if (visible) reload()
        onTriggered: {
            actionFinished()
            reload()
        }
    }
}
