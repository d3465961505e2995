import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The project section of the task inspector: the task's project and the
// project picker in place.
Item {
    id: extInspectorProject

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property bool inPlacePickerVisible: false

    // Shows the values the controller wrote.
    function load() {
        taskInspector.setLabel_(extInspectorProjectLabelFrame.label, taskInspector.itemProjectName,
                                taskInspector.itemProjectUID.length > 0)
        if (taskInspector.itemIsReadOnly)
            inPlacePickerVisible = false
        if (inPlacePickerVisible)
            QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")
    }

    // The project button, and a tap on the row: the in-place list or the pop-over.
    function pickerRequested() {
        QtHandler.endEdit(true)
        if (taskInspector.useInPlacePickers) {
            console.debug("TOGGLE Project TUMBLER")
            inPlacePickerVisible = !inPlacePickerVisible
            if (inPlacePickerVisible) {
                QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")
                taskInspector.scrollView.autoScrollToTop(extInspectorProject)
            }
            return
        }
        console.debug("TRIGGER Project PICKER")
        QtHandler.displayProjectPickerAt(extInspectorProject.x + extInspectorProjectPicker.x,
                                         taskInspector.mapY2Scroll_(extInspectorProject.y
                                                                    + extInspectorProjectPicker.y),
                                         taskInspector.itemUID, taskInspector.itemProjectUID,
                                         taskInspector.itemReviewSQLDTS)
    }

    height: taskInspector.labelLineHeight + (inPlacePickerVisible ? 220 * taskInspector.pixelScaleFactor : 0)
    focus: true

    InspectorLabelLine {
        id: extInspectorProjectLabelFrame

        inspector: taskInspector
        iconName: "project"
        labelName: "extInspectorProjectLabel"
        forwardsTap: true
        onTapped: {
            if (!taskInspector.itemIsReadOnly)
                extInspectorProject.pickerRequested()
        }

        InspectorPickerButton {
            id: extInspectorProjectPicker

            inspector: taskInspector
            objectName: "extInspectorProjectPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            iconName: "PickerTabProject14px"
            onClicked: extInspectorProject.pickerRequested()
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorProjectPicker
            visible: extInspectorProject.inPlacePickerVisible && extInspectorProjectPicker.visible
        }
    }

    InspectorInPlacePickerArea {
        id: extInspectorProjectInPlacePicker

        inspector: taskInspector
        ruled: true
        anchors.top: extInspectorProjectLabelFrame.bottom
        visible: extInspectorProject.inPlacePickerVisible

        PickerProject {
            id: extInspectorProjectInPlacePickerSelector

            objectName: "extInspectorProjectInPlacePickerSelector"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * taskInspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            projectUID: taskInspector.itemProjectUID
            itemUID: taskInspector.itemUID
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize

            // The picker has asked for the move already; the field follows at once.
            onTriggered: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                QtHandler.dataChangedByIndex(taskInspector.itemUID, "", "aiprojects_uid",
                                             selectedProjectUID, taskInspector.itemReviewSQLDTS)
            }
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
        inset: 0
    }
}
