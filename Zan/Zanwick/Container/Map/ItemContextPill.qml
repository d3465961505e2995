import QtQuick 2.7
import "../../Shell"

// The small label a task node shows for each assignment of its task: a
// context, or a person in one of the RACI roles (the role letter first). A
// click asks the controller to remove the assignment; the pill itself
// changes nothing until the controller retires it. Drawn in fixed pixels.
Rectangle {
    id: pill

    property string pillSubject: ""
    property string pillUID: ""
    property string pillType: ""
    property string itemUID: ""

    function remove() {
        log_.trace("REMOVE PILL")
        visible = false
        destroy()
    }

    height: 13
    width: pillText.paintedWidth + (pillType === "" ? 14 : 21)
    color: area_.containsMouse ? "#a4bdec" : "#99a4bdec"
    radius: 7
    clip: true

    Text {
        id: pillTypeText

        anchors.left: pill.left
        anchors.leftMargin: 5
        anchors.verticalCenter: pill.verticalCenter
        width: 7
        color: "#6d95e2"
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: 10
        textFormat: Text.PlainText
        text: pill.pillType
    }

    // Black at rest, also after the pointer has left the pill.
    Text {
        id: pillText

        objectName: "pillText"
        anchors.left: pill.left
        anchors.leftMargin: pill.pillType === "" ? 7 : 14
        anchors.verticalCenter: pill.verticalCenter
        color: area_.containsMouse ? "#44444444" : "black"
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: 10
        textFormat: Text.PlainText
        text: pill.pillSubject
    }

    Text {
        id: deleteText

        objectName: "deleteText"
        anchors.centerIn: pill
        color: "#7f98c7"
        font.family: "Open Sans"
        font.bold: true
        font.pixelSize: 14
        text: "X"
        visible: area_.containsMouse
    }

    MouseArea {
        id: area_

        anchors.fill: pill
        hoverEnabled: true
        onClicked: QtHandler.removeContextForTypeFromItem(pill.pillUID, pill.pillType, pill.itemUID)
    }

    EditionLog {
        id: log_
    }
}
