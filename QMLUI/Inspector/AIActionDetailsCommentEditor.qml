import QtQuick 2.7
import "../Map"

// The full note editor of the forms: the rich-text editor with its ribbon,
// under the names the note window and the settings inspectors use. Wheel
// turns over the note never reach the view behind it. An edit is reported
// (as the whole note in HTML) once typing rests, or at once when the host
// asks with reportPendingEdit: a keystroke does not serialise the note. A
// long note is reported only when the host asks: serialising it would hold
// up the typing that goes on.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string itemComment: ""
    property alias text: commentField.text
    property bool showToolbar: true
    property alias readOnly: commentField.readOnly
    property alias _isLoading: commentField._isLoading
    property bool isModified: false
    readonly property bool hasPendingEdit: pendingEdit_
    // About a tenth of a millisecond a thousand characters to serialise.
    readonly property int longNoteCharacters: 100000
    property bool pendingEdit_: false

    signal updated(string newComment)

    function reportPendingEdit() {
        if (!pendingEdit_)
            return
        reportTimer.stop()
        pendingEdit_ = false
        updated(commentField.text)
    }

    // A note pushed in replaces whatever edit waited to be reported.
    function discardPendingEdit() {
        reportTimer.stop()
        pendingEdit_ = false
    }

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

    Timer {
        id: reportTimer

        interval: 400
        onTriggered: {
            if (commentField.length <= maincomponent.longNoteCharacters)
                maincomponent.reportPendingEdit()
        }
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
                    maincomponent.isModified = true
                    maincomponent.pendingEdit_ = true
                    reportTimer.restart()
                }
            }
        }
    }
}
