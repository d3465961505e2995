import QtQuick 2.7
import QtQuick.Window 2.2

// The note panel of the older task detail inspector: the task's priority,
// its note with a zoom button and its colour marker, one under the other.
// The selectors take clicks while the panel is editable. Each choice and
// each edit of the note is reported as a signal; the selectors show the
// host's values only, so a choice shows once the host writes it back, and
// what the host writes is never reported. The host decides what the zoom
// button opens.
Item {
    id: maincomponent

    property string itemComment: ""
    property alias itemPriority: priorityInput.itemPriority
    property int itemColor: 0
    property int itemAttachmentCount: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }
    // Set while the host's note or colour goes into its control.
    property bool showing_: false

    signal priorityTriggered(int newPriority)
    signal colorTriggered(int newColor)
    signal commentUpdated(string newComment)
    signal commentFocusRequested()
    signal zoomRequested()

    // Typing no longer goes into the note: the item inside it that holds
    // the focus gives it up. The note itself stays as it is.
    function deactivateEdit() {
        var holder = null
        for (var item = Window.activeFocusItem; item && item !== commentInput; item = item.parent) {
            if (item.focus)
                holder = item
        }
        if (item && holder)
            holder.focus = false
        commentInput.focus = false
    }

    function showComment_() {
        showing_ = true
        commentInput.itemComment = itemComment
        showing_ = false
    }

    function showColor_() {
        showing_ = true
        colorInput.itemColor = itemColor
        showing_ = false
    }

    onItemCommentChanged: showComment_()
    onItemColorChanged: showColor_()
    Component.onCompleted: {
        showComment_()
        showColor_()
    }

    Rectangle {
        id: background

        anchors.fill: parent
        color: "transparent"

        AIActionDetailsPriorityInput {
            id: priorityInput

            objectName: "priorityInput"
            anchors.top: parent.top
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            height: 21
            isEditable: maincomponent.isEditable

            onTriggered: maincomponent.priorityTriggered(newPriority)
        }

        AIActionDetailsCommentInput {
            id: commentInput

            anchors.top: priorityInput.bottom
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            height: 200
            zoomButtonVisible: true
            toolbarVisible: false

            onUpdated: {
                if (!maincomponent.showing_)
                    maincomponent.commentUpdated(newComment)
            }
            onZoomRequested: maincomponent.zoomRequested()
            onFocusRequested: maincomponent.commentFocusRequested()
        }

        AIActionDetailsColorInput {
            id: colorInput

            objectName: "colorInput"
            anchors.top: commentInput.bottom
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            height: 200
            isEditable: maincomponent.isEditable

            // The colour input keeps a clicked colour itself; it shows the
            // host's again until the host writes the new one.
            onTriggered: {
                if (maincomponent.showing_)
                    return
                maincomponent.colorTriggered(newColor)
                maincomponent.showColor_()
            }
        }
    }
}
