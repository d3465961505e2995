import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The context section of the task inspector: its line, the task's
// context pills and the context picker in place.
Item {
    id: extInspectorContext

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property bool inPlacePickerVisible: false

    // Shows the values the controller wrote.
    function load() {
        taskInspector.setLabel_(extInspectorContextLabelFrame.label, qsTranslate("MapExtInspector", "Context"),
                                taskInspector.contextPillCount > 0)
        if (taskInspector.itemIsReadOnly)
            inPlacePickerVisible = false
        if (extInspectorContextInPlacePicker.visible)
            extInspectorContextInPlacePickerSelector.reloadContextListForCurrentFilter()
    }

    height: taskInspector.labelLineHeight
            + (inPlacePickerVisible ? 220 : taskInspector.contextPillCount > 0 ? 18 : 0)
              * taskInspector.pixelScaleFactor

    focus: true

    InspectorLabelLine {
        id: extInspectorContextLabelFrame

        inspector: taskInspector
        iconName: "xaContext"
        labelName: "extInspectorContextLabel"
        forwardsTap: true
        onTapped: {
            if (!taskInspector.itemIsReadOnly)
                extInspectorContextDefaultPicker.click()
        }

        MapExtInspectorContextPicker {
            id: extInspectorContextDefaultPicker

            objectName: "extInspectorContextDefaultPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: taskInspector.pickerButtonSize
            height: taskInspector.pickerButtonSize
            font: taskInspector.pickerButtonFont
            radius: taskInspector.pickerButtonRadius
            pixelScaleFactor: taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            itemUID: taskInspector.itemUID
            itemReviewSQLDTS: taskInspector.itemReviewSQLDTS
            displayOffsetX: extInspectorContext.x
            displayOffsetY: taskInspector.mapY2Scroll_(extInspectorContext.y)
            showPickerAsPopover: !taskInspector.useInPlacePickers

            // In-place mode opens the picker in the section; the
            // pop-over is asked for by the button itself.
            onPickerRequested: {
                QtHandler.endEdit(true)
                if (taskInspector.itemIsReadOnly || !taskInspector.useInPlacePickers)
                    return
                console.debug("TOGGLE CONTEXT PICKER")
                if (!extInspectorContext.inPlacePickerVisible)
                    extInspectorContextInPlacePickerSelector.resetFilterAndReload()
                extInspectorContext.inPlacePickerVisible = !extInspectorContext.inPlacePickerVisible
                taskInspector.scrollView.autoScrollToTop(extInspectorContext)
            }
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorContextDefaultPicker
            visible: extInspectorContext.inPlacePickerVisible
        }
    }

    // Filled with pills by the controller.
    Row {
        id: extInspectorContextPillRect

        objectName: "extInspectorContextPillRect"
        anchors.top: extInspectorContextLabelFrame.bottom
        anchors.topMargin: -4 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * taskInspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
        height: 16 * taskInspector.pixelScaleFactor
        spacing: 4 * taskInspector.pixelScaleFactor
        visible: taskInspector.contextPillCount > 0 && !extInspectorContext.inPlacePickerVisible
    }

    Item {
        id: extInspectorContextInPlacePicker

        anchors.top: extInspectorContextPillRect.visible ? extInspectorContextPillRect.bottom
                                                          : extInspectorContextLabelFrame.bottom
        anchors.topMargin: -1 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorContext.inPlacePickerVisible

        InspectorPickerTopLine {
            inspector: taskInspector
        }

        PickerContext {
            id: extInspectorContextInPlacePickerSelector

            objectName: "extInspectorContextInPlacePickerSelector"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * taskInspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: taskInspector.pixelScaleFactor
            _globalFontRenderType: taskInspector._globalFontRenderType
            labelFontSize: taskInspector.labelFontSize
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
