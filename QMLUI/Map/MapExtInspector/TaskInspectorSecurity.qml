import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The security section of the task inspector: the task's protection
// level and its picker in place.
Item {
    id: extInspectorSecurity

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property bool inPlacePickerVisible: false

    // Shows the values the controller wrote.
    function load() {
        taskInspector.setLabel_(extInspectorSecurityLabelFrame.label, taskInspector.protectionLevelHR,
                                taskInspector.protectionLevel !== 0)
        if (taskInspector.itemIsReadOnly)
            inPlacePickerVisible = false
        if (inPlacePickerVisible)
            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(taskInspector.protectionLevel)
    }

    // The level button, and a tap on the row: the in-place tumbler or the pop-over.
    function pickerRequested() {
        QtHandler.endEdit(true)
        if (taskInspector.itemIsReadOnly)
            return
        if (taskInspector.useInPlacePickers) {
            console.debug("TOGGLE SECURITY TUMBLER")
            inPlacePickerVisible = !inPlacePickerVisible
            if (inPlacePickerVisible) {
                extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(taskInspector.protectionLevel)
                taskInspector.scrollView.autoScrollToTop(extInspectorSecurity)
            }
            return
        }
        QtHandler.displayProtectionLevelPickerAt(extInspectorSecurity.x + extInspectorSecurityPicker.x,
                                                 taskInspector.mapY2Scroll_(extInspectorSecurity.y
                                                                            + extInspectorSecurityPicker.y),
                                                 taskInspector.itemUID, true, taskInspector.itemReviewSQLDTS)
    }

    height: taskInspector.labelLineHeight + (inPlacePickerVisible ? 220 * taskInspector.pixelScaleFactor : 0)
    focus: true

    InspectorLabelLine {
        id: extInspectorSecurityLabelFrame

        inspector: taskInspector
        iconName: "security"
        labelName: "extInspectorSecurityLabel"
        forwardsTap: true
        onTapped: {
            if (!taskInspector.itemIsReadOnly)
                extInspectorSecurity.pickerRequested()
        }

        InspectorPickerButton {
            id: extInspectorSecurityPicker

            inspector: taskInspector
            objectName: "extInspectorSecurityPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            iconName: "PickerTabSecurity14px"
            onClicked: extInspectorSecurity.pickerRequested()
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorSecurityPicker
            visible: extInspectorSecurity.inPlacePickerVisible && extInspectorSecurityPicker.visible
        }
    }

    Item {
        id: extInspectorSecurityInPlacePicker

        anchors.top: extInspectorSecurityLabelFrame.bottom
        anchors.topMargin: -1 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorSecurity.inPlacePickerVisible

        PickerSecurityLevel {
            id: extInspectorSecurityInPlacePickerTumbler

            objectName: "extInspectorSecurityInPlacePickerTumbler"
            anchors.fill: parent
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
        inset: 0
    }
}
