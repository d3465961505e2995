import QtQuick 2.7
import "../Map"

// The compact note input of the forms: the rich-text editor in a frame,
// its notes ribbon shown while both ribbonBarVisible and its other name
// toolbarVisible allow, and a zoom button in its corner on request. A note
// pushed in through itemComment is reported back by updated like an edit.
Item {
    id: maincomponent


    property real pixelScaleFactor: 1.0
    property string itemComment: ""
    property alias placeholder: commentField.placeholder
    property alias text: commentField.text
    property bool ribbonBarVisible: true
    property alias toolbarVisible: maincomponent.ribbonBarVisible
    property bool zoomButtonVisible: false
    property bool isModified: false

    signal updated(string newComment)
    signal focusRequested()
    signal zoomRequested()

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

        Image {
            id: zoomButton

            objectName: "zoomButton"
            anchors.right: parent.right
            anchors.rightMargin: 4 * maincomponent.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * maincomponent.pixelScaleFactor
            width: 16 * maincomponent.pixelScaleFactor
            height: 16 * maincomponent.pixelScaleFactor
            source: "pics/NoteZoomButton16" + (maincomponent.pixelScaleFactor < 2 ? "" : "@2x") + ".png"
            visible: maincomponent.zoomButtonVisible
            smooth: true

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: maincomponent.zoomRequested()
            }
        }
    }
}
