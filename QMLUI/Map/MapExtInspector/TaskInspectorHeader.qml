import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The title header of the task inspector: the task's title input with its
// completion box and flag, over a dividing line.
Item {
    id: extInspectorHeader

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    readonly property alias titleInput: extInspectorTitleInput

    // Shows the values the controller wrote.
    function load() {
        extInspectorTitleInput.itemTitle = taskInspector.itemTitle
        extInspectorTitleInput.defaultText = taskInspector.itemTitle
        extInspectorTitleInput.itemCompleted = taskInspector.itemCompleted
        extInspectorTitleInput.itemIsFlagged = (taskInspector.itemIsFlagged & 1) === 1
    }

    height: extInspectorTitleInput.height + 1

    MapExtInspectorTitleInput {
        id: extInspectorTitleInput

        objectName: "extInspectorTitleInput"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
        pixelScaleFactor: taskInspector.pixelScaleFactor
        backgroundColor: taskInspector.titleInputBackgroundColor
        labelColor: taskInspector.titleInputLabelColor
        font: taskInspector.titleFont
        isEditable: !taskInspector.itemIsReadOnly
        _globalFontRenderType: taskInspector._globalFontRenderType

        onIsEditingChanged: {
            QtHandler.closeAllPickers()
            taskInspector.isEditing = isEditing
        }
        onTitleUpdated: {
            if (taskInspector.itemIsLoading || title === taskInspector.itemTitle)
                return
            QtHandler.dataChangedByIndex(taskInspector.itemUID, "", "name", title, taskInspector.itemReviewSQLDTS)
        }
        onSetFlagged: {
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            if (!taskInspector.itemIsLoading)
                QtHandler.setFlaggedForItem(taskInspector.itemUID, isFlagged, taskInspector.itemReviewSQLDTS)
        }
        onCompletedTriggered: {
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            if (!taskInspector.itemIsLoading)
                QtHandler.toggleCompletedForIndex(taskInspector.itemUID, taskInspector.itemReviewSQLDTS)
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: taskInspector.divisionLineColor
    }
}
