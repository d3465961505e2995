import QtQml 2.12
import QtQuick 2.7

// The edit protocol of the inspectors' title inputs around their one-line
// editor (titleEditor_, an ItemViewTextInput with a defaultText): an edit
// starts on a click or when the editor gets the focus and ends on Return or
// focus loss (kept) or Escape (put back). Only typed text counts as a
// change, and a blank title is a cancel; a kept change is reported once
// through titleUpdated and becomes the new default.
Item {
    id: maincomponent

    property Item titleEditor_: null
    // The name the log lines carry.
    property string logName_: "MapExtInspectorTitleInput"
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    // Set while the title is put back, so that restoring is no user edit.
    property bool restoring_: false
    // Whether a blank text ends the edit as a cancel, and whether a kept
    // text becomes the new default (a host that binds the default feeds the
    // stored value back instead).
    property bool blankIsCancel_: true
    property bool keepsDefault_: true
    // Whether a kept text that is the default again (typed back) is reported.
    property bool reportsDefault_: true
    // Whether the log lines may carry the text (not for passwords).
    property bool logsText_: true

    signal titleUpdated(string title)

    // A debug line in the scenes' log.
    function trace_(line) {
        console.debug(log_, line)
    }

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug(log_, logName_ + " startEdit()")
        if (isEditing)
            return
        titleEditor_.activateControl(true)
        isEditing = true
        isSelected = true
    }

    function endEdit(success) {
        console.debug(log_, logName_ + " endEdit(success) " + success)
        if (!isEditing) {
            console.debug(log_, "NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        // Ended first: the editor's focus loss below comes back here.
        isEditing = false
        isSelected = false
        var typed = titleEditor_.text
        if (success && isModified && (!blankIsCancel_ || typed.trim().length > 0)
                && (reportsDefault_ || typed !== titleEditor_.defaultText)) {
            isModified = false
            if (keepsDefault_)
                titleEditor_.defaultText = typed
            titleUpdated(typed)
        } else if (!success || isModified) {
            if (!success)
                console.debug(log_, "RELOAD DEFAULT TEXT " + (logsText_ ? titleEditor_.defaultText : ""))
            restoreDefault_()
        }
        isModified = false
        if (titleEditor_.isActive)
            titleEditor_.deactivateControl()
    }

    // Shows the default again without counting it as an edit.
    function restoreDefault_() {
        restoring_ = true
        titleEditor_.text = titleEditor_.defaultText
        restoring_ = false
    }

    function deactivateEdit() {
        console.debug(log_, logName_ + " deactivateEdit()")
        endEdit(true)
        if (titleEditor_.isActive)
            titleEditor_.deactivateControl()
    }

    function hasSelectedText() {
        return titleEditor_.hasSelectedText()
    }

    function selectedText() {
        return titleEditor_.selectedText()
    }

    function deleteSelectedText() {
        titleEditor_.deleteSelectedText()
    }

    function pasteText(text) {
        titleEditor_.pasteText(text)
    }

    function undo() {
        titleEditor_.undo()
    }

    function redo() {
        titleEditor_.redo()
    }

    function isUndoAvailable() {
        return titleEditor_.isUndoAvailable()
    }

    function isRedoAvailable() {
        return titleEditor_.isRedoAvailable()
    }

    function selectAll() {
        titleEditor_.selectAll()
    }

    Connections {
        target: maincomponent.titleEditor_

        // Only typing marks the title modified: loads and restores do not.
        function onInputTextChanged() {
            if (maincomponent.titleEditor_.isActive && !maincomponent.restoring_)
                maincomponent.isModified = true
        }
        function onReturnPressed() {
            maincomponent.endEdit(true)
        }
        function onEscapePressed() {
            maincomponent.endEdit(false)
        }
        function onFocusLost() {
            console.debug(log_, maincomponent.logName_ + " onFocusLost")
            maincomponent.endEdit(true)
        }
        function onFocusReceived() {
            console.debug(log_, "Focus Received with " + (maincomponent.logsText_ ? maincomponent.titleEditor_.defaultText : ""))
            maincomponent.startEdit()
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
