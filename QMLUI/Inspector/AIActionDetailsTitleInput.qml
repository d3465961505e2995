import QtQuick 2.7
import "../Map"

// The title bar of the older task detail inspector: the completion
// checkbox, the title edited in place and the flag. It writes nothing: an
// edit that changed the title is reported once by titleUpdated (the shared
// edit protocol of the inspectors' titles), Escape puts the title back, and
// the checkbox and the flag report their new state while the task may be
// edited. A title the host writes is shown, never reported back.
MapExtInspectorTitleEditing {
    id: maincomponent

    property string itemTitle: qsTr("untitled %1").arg(new Date().toLocaleTimeString(Qt.locale(), Locale.LongFormat))
    property bool itemCompleted: false
    property bool itemIsFlagged: false
    // The host's tool-tip object: a string text, mouseMovedXY(x, y) and mouseExited().
    property var toolTip

    signal completedTriggered()
    signal setFlagged(bool isFlagged)

    // The title the host writes becomes what Escape puts back, and is no edit.
    function showTitle_() {
        itemTitleInput.defaultText = itemTitle
        restoreDefault_()
    }

    titleEditor_: itemTitleInput
    logName_: "AIActionDetailsTitleInput"
    // Any kept text that differs from the title is reported, an empty one too.
    blankIsCancel_: false
    keepsDefault_: false
    reportsDefault_: false
    width: parent ? parent.width : 0
    height: 49

    onItemTitleChanged: showTitle_()
    Component.onCompleted: showTitle_()

    Rectangle {
        id: background

        anchors.fill: parent
        color: "#ebebeb"

        AIActionDetailsTitleToggle {
            id: itemCompletedImage

            objectName: "itemCompletedImage"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12
            checked: maincomponent.itemCompleted
            onSource: "pics/DetailCheckboxTaskOn14.png"
            offSource: "pics/DetailCheckboxTaskOff14.png"
            togglesOnPress: true
            isEditable: maincomponent.isEditable
            tipText: qsTr("<b>Complete</b><br/>Mark this task as completed.")
            toolTip: maincomponent.toolTip
            tipSpace: maincomponent.parent

            onToggled: {
                maincomponent.itemCompleted = !maincomponent.itemCompleted
                maincomponent.completedTriggered()
            }
        }

        ItemViewTextInput {
            id: itemTitleInput

            property string defaultText: ""

            objectName: "itemTitleInput"
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11
            anchors.left: itemCompletedImage.right
            anchors.leftMargin: 44
            anchors.right: parent.right
            anchors.rightMargin: 46
            pixelScaleFactor: 1
            editable: maincomponent.isEditable
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: 15
            smooth: true
            textColor: "black"
            activatedColor: "white"
            deactivatedColor: "transparent"
            clip: true
        }

        AIActionDetailsTitleToggle {
            id: itemFlaggedImage

            objectName: "itemFlaggedImage"
            anchors.top: parent.top
            anchors.topMargin: -1
            anchors.right: parent.right
            anchors.rightMargin: 12
            checked: maincomponent.itemIsFlagged
            onSource: "pics/ActionFlagTitlebarNewOn.png"
            offSource: "pics/ActionFlagTitlebarNewOff.png"
            isEditable: maincomponent.isEditable
            tipText: qsTr("<b>Flag</b><br/>Mark this task as important.")
            toolTip: maincomponent.toolTip
            tipSpace: maincomponent.parent

            onToggled: {
                maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                maincomponent.setFlagged(maincomponent.itemIsFlagged)
            }
        }
    }
}
