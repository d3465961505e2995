import QtQuick 2.7

// The note section of the project and context settings inspectors: whether
// the item has a note, the buttons that open and clear it, and a miniature
// of it. The controller opens the note editor and clears the note; the
// section shows what the last load brought.
Item {
    id: extInspectorNote

    property Item inspector: null
    // The project or context whose note this is.
    property bool forContext: false
    property string ownerUID: ""
    property bool hasNote: false
    property string note: ""
    // Tool tips of the label row and the clear button; none when empty.
    property string openToolTip: ""
    property string clearToolTip: ""
    property bool showNotePreview: false
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    function load() {
        extInspectorNoteLabelFrame.label.color = hasNote ? inspector.activatedTextColor : inspector.deactivatedTextColor
        extInspectorNoteLabelFrame.label.text = qsTr("Note")
        showNotePreview = hasNote
        extInspectorNotePreviewFrame.text = hasNote ? note : ""
    }

    function openNote() {
        QtHandler.endEdit(true)
        if (forContext)
            QtHandler.showCommentInspectorForContext(ownerUID)
        else
            QtHandler.showCommentInspectorForProject(ownerUID)
    }

    function clearNote() {
        QtHandler.endEdit(true)
        if (hasNote)
            QtHandler.clearCommentForProjectOrContext(ownerUID)
    }

    objectName: "extInspectorNote"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: (inspector ? inspector.labelLineHeight : 32) + (showNotePreview ? 100 * scale_ : 0)

    InspectorLabelLine {
        id: extInspectorNoteLabelFrame

        objectName: "extInspectorNoteLabelFrame"
        inspector: extInspectorNote.inspector
        iconName: "xaComment"
        labelName: "extInspectorNoteLabel"

        InspectorToolTipArea {
            inspector: extInspectorNote.inspector
            text: extInspectorNote.openToolTip
            scrolled: true
            offsetY: extInspectorNote.y
            onClicked: extInspectorNote.openNote()
        }

        InspectorToolTipButton {
            id: extInspectorNoteClearPicker

            objectName: "extInspectorNoteClearPicker"
            inspector: extInspectorNote.inspector
            // Beside the open button, which keeps its place once a note exists.
            anchors.right: extInspectorNotePicker.left
            anchors.rightMargin: 2 * extInspectorNote.scale_
            visible: extInspectorNote.hasNote
            caption: "X"
            onClicked: extInspectorNote.clearNote()
            toolTipText: extInspectorNote.clearToolTip
            toolTipOffsetX: extInspectorNoteLabelFrame.x
            toolTipOffsetY: extInspectorNote.y
        }

        InspectorPickerButton {
            id: extInspectorNotePicker

            objectName: "extInspectorNotePicker"
            inspector: extInspectorNote.inspector
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorNote.scale_
            caption: "..."
            onClicked: extInspectorNote.openNote()
        }
    }

    InspectorNoteMiniature {
        id: extInspectorNotePreviewFrame

        objectName: "extInspectorNotePreviewFrame"
        areaName: "extInspectorNotePreviewMouseArea"
        inspector: extInspectorNote.inspector
        anchors.top: extInspectorNoteLabelFrame.bottom
        color: "#90feffd3"
        visible: extInspectorNote.showNotePreview
        onClicked: extInspectorNote.openNote()
    }

    InspectorDivisionLine {
        inspector: extInspectorNote.inspector
    }
}
