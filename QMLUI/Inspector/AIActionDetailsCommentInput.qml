import QtQuick 2.7
import "../Map"

// The compact note input of the forms: the rich-text editor in a frame, with
// no toolbar. A note pushed in through itemComment is reported back by
// updated like an edit.
Item {
    id: maincomponent


    property real pixelScaleFactor: 1.0
    property string itemComment: ""
    property alias placeholder: commentField.placeholder
    property alias text: commentField.text
    property bool ribbonBarVisible: true
    property bool isModified: false

    signal updated(string newComment)
    signal focusRequested()

    // The keys go to the editor's text area, not to the editor's frame.
    function activateFocus() {
        commentField.activateFocus()
        focusRequested()
    }

    objectName: "CommentInput"

    // Notes may be protected: the log gets their length, never their text.
    onItemCommentChanged: {
        log_.trace("QML onItemCommentChanged: length " + itemComment.length)
        commentField.text = itemComment
    }

    MapExtContainerLog {
        id: log_
    }

    Rectangle {
        id: detailsPanel

        anchors.fill: parent
        color: "transparent"

        HTMLEditorItem {
            id: commentField

            objectName: "commentField"
            pixelScaleFactor: maincomponent.pixelScaleFactor
            toolbarVisible: false
            showBorderFrame: true
            ribbonBarVisible: maincomponent.ribbonBarVisible

            onEditorTextChanged: {
                log_.trace("QML AIActionDetailsCommentInput onEditorTextChanged")
                maincomponent.updated(commentField.text)
                maincomponent.isModified = true
            }
        }
    }
}
