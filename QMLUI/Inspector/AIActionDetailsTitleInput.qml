import QtQuick 2.7
import QtQml 2.12
import "../Map"

// The title bar of the older task detail inspector: the completion
// checkbox, the title edited in place and the flag. It writes nothing: an
// edit that changed the title is reported once by titleUpdated, Escape puts
// the title back, and the checkbox and the flag report their new state
// while the task may be edited. A title the host writes is shown, never
// reported back.
Item {
    id: maincomponent

    property string itemTitle: qsTr("untitled %1").arg(new Date().toLocaleTimeString(Qt.locale(), Locale.LongFormat))
    property bool itemCompleted: false
    property bool itemIsFlagged: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    // The host's tool-tip object: a string text, mouseMovedXY(x, y) and mouseExited().
    property var toolTip
    // Set while the title goes into the editor, which is no edit of the user.
    property bool showing_: false

    signal completedTriggered()
    signal setFlagged(bool isFlagged)
    signal titleUpdated(string title)

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug(log_, "QML++++++++ startEdit()")
        itemTitleInput.setFocus()
        itemTitleInput.activateControl(true)
    }

    // The editor's focus loss during the deactivation comes back here once
    // the edit has ended, and then finds nothing to end.
    function endEdit(success) {
        console.debug(log_, "QML++++++++ endEdit()")
        if (!isEditing)
            return
        isEditing = false
        if (!success)
            showTitle_()
        else if (isModified && itemTitleInput.text !== itemTitle)
            titleUpdated(itemTitleInput.text)
        isModified = false
        itemTitleInput.deactivateControl()
    }

    function deactivateEdit() {
        itemTitleInput.deactivateEdit()
    }

    function showTitle_() {
        showing_ = true
        itemTitleInput.text = itemTitle
        showing_ = false
    }

    width: parent ? parent.width : 0
    height: 49

    onItemTitleChanged: showTitle_()
    Component.onCompleted: showTitle_()

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }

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

            property string defaultText: maincomponent.itemTitle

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

            onInputTextChanged: {
                if (!maincomponent.showing_)
                    maincomponent.isModified = true
            }
            onReturnPressed: maincomponent.endEdit(true)
            onFocusLost: maincomponent.endEdit(true)
            onEscapePressed: maincomponent.endEdit(false)
            onFocusReceived: {
                console.debug(log_, "Focus Received")
                maincomponent.isSelected = true
                activateControl(true)
                maincomponent.isEditing = true
            }
            onSelectReceived: {
                if (maincomponent.isSelected)
                    activateControl()
                else
                    maincomponent.isSelected = true
            }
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
