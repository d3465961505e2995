import QtQuick 2.7
import "../Map"

// The full note editor of the forms: the rich-text editor with its ribbon,
// under the names the note window and the settings inspectors use. Wheel
// turns over the note never reach the view behind it.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string itemComment: ""
    property alias text: commentField.text
    property bool showToolbar: true
    property alias readOnly: commentField.readOnly
    property alias _isLoading: commentField._isLoading
    property bool isModified: false

    signal updated(string newComment)

    function activateFocus() {
        commentField.activateFocus()
    }

    function setFontSize(size) {
        console.debug("AIActionDetailsCommentEditor setFontSize " + size)
        commentField.setFontSize(size)
    }

    function setFontFamily(family) {
        console.debug("AIActionDetailsCommentEditor setFontFamily " + family)
        commentField.setFontFamily(family)
    }

    function updateRibbonUIForSelection() {
        console.debug("AIActionDetailsCommentEditor updateRibbonUIForSelection")
        commentField.updateRibbonUIForSelection()
    }

    function setupInputForEmptyComment() {
        commentField.setupInputForEmptyComment()
    }

    objectName: "CommentEditor"

    onItemCommentChanged: {
        console.debug("QML onItemCommentChanged: length " + itemComment.length)
        commentField.text = itemComment
    }

    Rectangle {
        id: detailsPanel

        anchors.fill: parent
        color: "transparent"

        Item {
            id: backgroundImageMiddle

            anchors.fill: parent

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                propagateComposedEvents: false
                onWheel: wheel.accepted = true
            }

            HTMLEditorItem {
                id: commentField

                objectName: "commentField"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                toolbarVisible: maincomponent.showToolbar
                ribbonBarVisible: maincomponent.showToolbar

                onEditorTextChanged: {
                    maincomponent.updated(commentField.text)
                    maincomponent.isModified = true
                }
            }
        }
    }
}
