import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The people (RACI) section of the task inspector: its line, the pills
// of each role and the people picker in place.
Item {
    id: extInspectorRACI

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    // How many roles have pills; written when a task is loaded.
    property int raciLines: 0
    property bool inPlacePickerVisible: false
    // The role the in-place picker and the triangle belong to.
    property int inPlacePickerActive: 0
    readonly property var roles_: ["R", "A", "C", "I"]
    readonly property var roleButtons_: [extInspectorRACI_R_Picker, extInspectorRACI_A_Picker,
                                         extInspectorRACI_C_Picker, extInspectorRACI_I_Picker]

    // Shows the values the controller wrote.
    function load() {
        raciLines = [taskInspector.raci_R_PillCount, taskInspector.raci_A_PillCount, taskInspector.raci_C_PillCount,
                     taskInspector.raci_I_PillCount].filter(function (count) { return count > 0 }).length
        taskInspector.setLabel_(extInspectorRACILabelFrame.label, qsTranslate("MapExtInspector", "People"),
                                raciLines > 0)
        stackPreviewLines()
        if (taskInspector.itemIsReadOnly)
            inPlacePickerVisible = false
        if (extInspectorRACIInPlacePicker.visible)
            resetPickerList(extInspectorRACIInPlacePickerSelector.contextType)
    }

    function resetPickerList(role) {
        QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector", role)
    }

    // A role button was clicked; as a pop-over button it asks for its picker itself.
    function roleRequested(index) {
        QtHandler.endEdit(true)
        if (taskInspector.itemIsReadOnly || !taskInspector.useInPlacePickers)
            return
        console.debug("TOGGLE RACI " + roles_[index] + " PICKER")
        taskInspector.toggleInPlacePicker_(extInspectorRACI, index)
        resetPickerList(roles_[index])
    }

    function labelTapped() {
        if (taskInspector.itemIsReadOnly)
            return
        if (!taskInspector.useInPlacePickers) {
            if (QtHandler.isAnyPickerVisible())
                QtHandler.closeAllPickers()
            else
                extInspectorRACI_R_Picker.click()
            return
        }
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            inPlacePickerActive = 0
        taskInspector.scrollView.autoScrollToTop(extInspectorRACI)
        if (inPlacePickerActive === 0)
            resetPickerList("R")
    }

    // The lines of the roles with pills, 16 apart in role order.
    function stackPreviewLines() {
        var lines = [extInspectorRACI_R_PreviewLine, extInspectorRACI_A_PreviewLine,
                     extInspectorRACI_C_PreviewLine, extInspectorRACI_I_PreviewLine]
        var counts = [taskInspector.raci_R_PillCount, taskInspector.raci_A_PillCount,
                      taskInspector.raci_C_PillCount, taskInspector.raci_I_PillCount]
        var offset = 0
        for (var i = 0; i < lines.length; ++i) {
            if (counts[i] > 0) {
                lines[i].anchors.topMargin = offset
                offset += 16 * taskInspector.pixelScaleFactor
            }
        }
    }

    height: taskInspector.labelLineHeight
            + (inPlacePickerVisible ? 220 : raciLines > 0 ? 4 + 16 * raciLines : 0)
              * taskInspector.pixelScaleFactor
    focus: true

    InspectorLabelLine {
        id: extInspectorRACILabelFrame

        inspector: taskInspector
        iconName: "raci"
        labelName: "extInspectorRACILabel"
        forwardsTap: true
        onTapped: extInspectorRACI.labelTapped()

        InspectorRoleButton {
            id: extInspectorRACI_I_Picker

            objectName: "extInspectorRACI_I_Picker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            inspector: taskInspector
            section: extInspectorRACI
            roleIndex: 3
            contextType: "I"
            displayOffsetY: taskInspector.mapY2Scroll_(extInspectorRACI.y)
        }

        InspectorRoleButton {
            id: extInspectorRACI_C_Picker

            objectName: "extInspectorRACI_C_Picker"
            anchors.right: extInspectorRACI_I_Picker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            inspector: taskInspector
            section: extInspectorRACI
            roleIndex: 2
            contextType: "C"
            displayOffsetY: taskInspector.mapY2Scroll_(extInspectorRACI.y)
        }

        InspectorRoleButton {
            id: extInspectorRACI_A_Picker

            objectName: "extInspectorRACI_A_Picker"
            anchors.right: extInspectorRACI_C_Picker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            inspector: taskInspector
            section: extInspectorRACI
            roleIndex: 1
            contextType: "A"
            displayOffsetY: taskInspector.mapY2Scroll_(extInspectorRACI.y)
        }

        InspectorRoleButton {
            id: extInspectorRACI_R_Picker

            objectName: "extInspectorRACI_R_Picker"
            anchors.right: extInspectorRACI_A_Picker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            inspector: taskInspector
            section: extInspectorRACI
            roleIndex: 0
            contextType: "R"
            displayOffsetY: taskInspector.mapY2Scroll_(extInspectorRACI.y)
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorRACI.roleButtons_[extInspectorRACI.inPlacePickerActive]
            visible: extInspectorRACI.inPlacePickerVisible
        }
    }

    Item {
        id: extInspectorRACIPreviewFrame

        anchors.top: extInspectorRACILabelFrame.bottom
        anchors.topMargin: -4 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * taskInspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * taskInspector.pixelScaleFactor
        visible: extInspectorRACI.raciLines > 0 && !extInspectorRACI.inPlacePickerVisible

        InspectorRoleRow {
            id: extInspectorRACI_R_PreviewLine

            inspector: taskInspector
            caption: qsTranslate("MapExtInspector", "Responsible:")
            role: "R"
            visible: taskInspector.raci_R_PillCount > 0
        }

        InspectorRoleRow {
            id: extInspectorRACI_A_PreviewLine

            inspector: taskInspector
            caption: qsTranslate("MapExtInspector", "Accountable:")
            role: "A"
            visible: taskInspector.raci_A_PillCount > 0
        }

        InspectorRoleRow {
            id: extInspectorRACI_C_PreviewLine

            inspector: taskInspector
            caption: qsTranslate("MapExtInspector", "Consulted:")
            role: "C"
            visible: taskInspector.raci_C_PillCount > 0
        }

        InspectorRoleRow {
            id: extInspectorRACI_I_PreviewLine

            inspector: taskInspector
            caption: qsTranslate("MapExtInspector", "Informed:")
            role: "I"
            visible: taskInspector.raci_I_PillCount > 0
        }
    }

    Item {
        id: extInspectorRACIInPlacePicker

        anchors.top: extInspectorRACILabelFrame.bottom
        anchors.topMargin: -1 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorRACI.inPlacePickerVisible

        InspectorPickerTopLine {
            inspector: taskInspector
        }

        PickerContext {
            id: extInspectorRACIInPlacePickerSelector

            objectName: "extInspectorRACIInPlacePickerSelector"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * taskInspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contextType: extInspectorRACI.roles_[extInspectorRACI.inPlacePickerActive]
            pixelScaleFactor: taskInspector.pixelScaleFactor
            _globalFontRenderType: taskInspector._globalFontRenderType
            labelFontSize: taskInspector.labelFontSize
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
