import QtQuick 2.7

// The root of the inspectors. It relays the controller's title editing and
// its text-edit protocol to the panel's title input (titleInput), which runs
// the edit itself; a title typed but not yet ended is kept on review, as
// Return would keep it. A press on the panel's empty parts ends every edit
// and closes the pickers, and so does scrolling its column (scrollView);
// presses and the wheel never reach the view behind the panel.
Rectangle {
    id: inspectorPanel

    property Item titleInput: null
    property Item scrollView: null

    function editTitle() {
        titleInput.edit()
    }

    function deactivateEdit() {
        titleInput.endEdit(true)
    }

    function reviewAllDataForChanges() {
        if (titleInput.isModified)
            titleInput.endEdit(true)
    }

    function hasSelectedText() {
        return titleInput.hasSelectedText()
    }

    function selectedText() {
        return titleInput.selectedText()
    }

    function deleteSelectedText() {
        titleInput.deleteSelectedText()
    }

    function pasteText(text) {
        titleInput.pasteText(text)
    }

    function undo() {
        titleInput.undo()
    }

    function redo() {
        titleInput.redo()
    }

    function isUndoAvailable() {
        return titleInput.isUndoAvailable()
    }

    function isRedoAvailable() {
        return titleInput.isRedoAvailable()
    }

    function selectAll() {
        titleInput.selectAll()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
        }
        onWheel: wheel.accepted = true
    }

    Connections {
        target: inspectorPanel.scrollView ? inspectorPanel.scrollView.flickableItem : null

        function onContentYChanged() {
            QtHandler.closeAllPickers()
        }
    }
}
