import QtQuick 2.7
import ".."
import "../Settings"

// The print command: one button filling the right half of the row.
SettingsOptionButtonRow {
    id: settingsMenuOption

    signal actionFinished()

    catcherKeepsComposedEvents_: true

    MapExtInspectorInlineButton {
        id: printNowButton

        objectName: "printNowButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: buttonWidth
        height: lineHeight
        segmentTitle: qsTr("Print Now")
        segmentSelected: true

        onTriggered: actionFinished()
    }
}
