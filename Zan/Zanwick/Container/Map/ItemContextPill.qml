import QtQuick 2.7
import "../../Shell"
import "ItemViewZan.js" as NodeLogic

// The small label a task node shows for each assignment of its task: a
// context, or a person in one of the RACI roles (the role letter first). A
// click asks the controller to remove the assignment; the pill itself
// changes nothing until the controller retires it. Hovered, it shows only
// the mark of that removal. Drawn in fixed pixels.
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
    color: area_.containsMouse ? NodeLogic.nodeColors.pillHover : NodeLogic.nodeColors.pill
    radius: 7
    clip: true

    Text {
        id: pillTypeText

        anchors.left: pill.left
        anchors.leftMargin: 5
        anchors.verticalCenter: pill.verticalCenter
        width: 7
        color: NodeLogic.nodeColors.pillRole
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: 10
        textFormat: Text.PlainText
        text: pill.pillType
        visible: !area_.containsMouse
    }

    // Black at rest, also after the pointer has left the pill.
    Text {
        id: pillText

        objectName: "pillText"
        anchors.left: pill.left
        anchors.leftMargin: pill.pillType === "" ? 7 : 14
        anchors.verticalCenter: pill.verticalCenter
        color: NodeLogic.nodeColors.pillText
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: 10
        textFormat: Text.PlainText
        text: pill.pillSubject
        visible: !area_.containsMouse
    }

    Text {
        id: deleteText

        objectName: "deleteText"
        anchors.centerIn: pill
        color: NodeLogic.nodeColors.pillRemove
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
