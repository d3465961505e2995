import QtQuick 2.7

// The title line of the quick-add window. It keeps Escape (which empties it)
// and Return (which only ends the edit) for itself.
FocusScope {
    id: quickAddTitleInput

    property alias text: input.text
    property string placeholder: ""
    property real pixelScaleFactor: 1

    signal clicked()

    Rectangle {
        anchors.fill: parent
        color: "white"
        border.color: input.activeFocus ? "#4d9adf" : "#d9d9d9"
        border.width: 1
    }

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        text: quickAddTitleInput.placeholder
        color: "#b8b8b8"
        font: input.font
        visible: input.text === ""
    }

    TextInput {
        id: input

        objectName: "titleTextInput"
        anchors.fill: parent
        anchors.leftMargin: 6 * quickAddTitleInput.pixelScaleFactor
        anchors.rightMargin: 6 * quickAddTitleInput.pixelScaleFactor
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        selectByMouse: true
        focus: true
        font.family: "Open Sans"
        font.pixelSize: 14 * quickAddTitleInput.pixelScaleFactor

        Keys.onEscapePressed: text = ""
        Keys.onReturnPressed: input.deselect()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            input.forceActiveFocus()
            quickAddTitleInput.clicked()
            mouse.accepted = false
        }
    }
}
