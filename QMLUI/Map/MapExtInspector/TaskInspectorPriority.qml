import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The priority line of the task inspector.
Item {
    id: extInspectorPriority

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)

    // Shows the values the controller wrote.
    function load() {
        extInspectorPriorityPicker.itemPriority = taskInspector.itemPriority
    }

    height: taskInspector.labelLineHeight

    MapExtInspectorInlineMouseArea {
        anchors.fill: parent
        pixelScaleFactor: taskInspector.pixelScaleFactor
        onSwipedRight: taskInspector._requestSlideOut()
    }

    AIActionDetailsPriorityInput {
        id: extInspectorPriorityPicker

        objectName: "extInspectorPriorityPicker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: taskInspector.labelLineHeight
        focus: true
        pixelScaleFactor: taskInspector.pixelScaleFactor
        darkBackgroundStyle: taskInspector.inspectorDarkUIStyle
        isEditable: !taskInspector.itemIsReadOnly

        onTriggered: {
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            QtHandler.dataChangedByIndex(taskInspector.itemUID, "", "priority", newPriority,
                                         taskInspector.itemReviewSQLDTS)
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
        inset: 0
    }
}
