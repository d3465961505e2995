import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The note section of the task inspector: its line and the note's preview.
Item {
    id: extInspectorNote

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property bool showNotePreview: false
    property bool previewIsEditable: false

    // Shows the values the controller wrote.
    function load() {
        taskInspector.setLabel_(extInspectorNoteLabelFrame.label, qsTranslate("MapExtInspector", "Note"),
                                taskInspector.itemHasNote)
        showNotePreview = taskInspector.itemHasNote
        previewIsEditable = taskInspector.itemNoteInplaceEditEnabled
        extInspectorNoteMiniature.text = taskInspector.itemHasNote ? taskInspector.itemNote : ""
    }

    // Opens the note window; the row and the miniature lead here too.
    function openNote() {
        QtHandler.endEdit(true)
        QtHandler.showCommentInspectorForItem(taskInspector.itemUID)
    }

    height: taskInspector.labelLineHeight + (showNotePreview ? 100 * taskInspector.pixelScaleFactor : 0)

    InspectorLabelLine {
        id: extInspectorNoteLabelFrame

        inspector: taskInspector
        iconName: "xaComment"
        labelName: "extInspectorNoteLabel"
        forwardsTap: true
        onTapped: {
            extInspectorNote.openNote()
        }

        InspectorPickerButton {
            id: extInspectorNoteClearPicker

            inspector: taskInspector
            objectName: "extInspectorNoteClearPicker"
            // Beside the open button, which keeps its place once a note exists.
            anchors.right: extInspectorNotePicker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            visible: taskInspector.itemHasNote
            color: taskInspector.itemHasNote ? "#4d9adf" : "#c8c7cc"
            caption: "X"
            onClicked: {
                QtHandler.endEdit(true)
                if (taskInspector.itemHasNote)
                    QtHandler.clearCommentForItem(taskInspector.itemUID)
            }
        }

        InspectorPickerButton {
            id: extInspectorNotePicker

            inspector: taskInspector
            objectName: "extInspectorNotePicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            caption: "..."
            onClicked: extInspectorNote.openNote()
        }
    }

    InspectorNoteMiniature {
        id: extInspectorNoteMiniature

        objectName: "extInspectorNoteMiniature"
        areaName: "extInspectorNoteMiniatureMouseArea"
        inspector: taskInspector
        anchors.top: extInspectorNoteLabelFrame.bottom
        color: "#d0feffd3"
        editable: extInspectorNote.previewIsEditable
        visible: extInspectorNote.showNotePreview
        onClicked: extInspectorNote.openNote()
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
