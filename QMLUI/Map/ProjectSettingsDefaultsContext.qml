import QtQml 2.12
import QtQuick 2.7

// The default context section of the project settings inspector: the plain
// contexts a new task of the project gets, as pills, and the context picker
// that links them, in place below the header.
Item {
    id: extInspectorDefaultsContext

    property Item inspector: null
    property bool inPlacePickerVisible: false
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1
    readonly property int pillCount_: inspector ? inspector.defaultsContextPillCount : 0
    readonly property string selectorName_: "extProjectInspectorDefaultsContextInPlacePickerSelector"

    function load() {
        extInspectorDefaultsContextLabel.color = pillCount_ > 0 ? inspector.activatedTextColor
                                                                : inspector.deactivatedTextColor
        extInspectorDefaultsContextLabel.text = qsTr("Context")
        if (inPlacePickerVisible)
            QtHandler.resetContextModelForSelector(selectorName_, "", "", false)
    }

    function pickerRequested() {
        QtHandler.endEdit(true)
        console.debug(log_, "TOGGLE CONTEXT PICKER")
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            QtHandler.resetContextModelForSelector(selectorName_, "", "", false)
        inspector.scrollView.autoScrollToTop(extInspectorDefaultsContext)
    }

    objectName: "extInspectorDefaultsContext"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: (inspector ? inspector.labelLineHeight : 32)
            + (inPlacePickerVisible ? 220 * scale_ : pillCount_ > 0 ? 18 * scale_ : 0)

    Rectangle {
        id: extInspectorDefaultsContextLabelFrame

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorDefaultsContext.inspector ? extInspectorDefaultsContext.inspector.labelLineHeight : 32
        color: "transparent"
        focus: true

        Text {
            id: extInspectorDefaultsContextLabel

            objectName: "extInspectorDefaultsContextLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * extInspectorDefaultsContext.scale_
            anchors.right: parent.right
            anchors.rightMargin: 40 * extInspectorDefaultsContext.scale_
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: extInspectorDefaultsContext.inspector ? extInspectorDefaultsContext.inspector.labelFont
                                                        : Qt.font({"pixelSize": 13})
            renderType: extInspectorDefaultsContext.inspector ? extInspectorDefaultsContext.inspector._globalFontRenderType
                                                              : Text.NativeRendering
        }

        // The whole header works as the "@" button.
        InspectorToolTipArea {
            objectName: "extInspectorDefaultsContextHeaderMouseArea"
            inspector: extInspectorDefaultsContext.inspector
            text: qsTr("<b>Default Values - Context</b><br/>Assign one or more contexts (people, locations, events).")
            scrolled: true
            offsetY: extInspectorDefaultsContext.y
            onClicked: extInspectorDefaultsContextDefaultPicker.click()
        }

        MapExtInspectorContextPicker {
            id: extInspectorDefaultsContextDefaultPicker

            readonly property Item inspector_: extInspectorDefaultsContext.inspector

            objectName: "extInspectorDefaultsContextDefaultPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorDefaultsContext.scale_
            anchors.verticalCenter: parent.verticalCenter
            width: inspector_ ? inspector_.pickerButtonSize : 20
            height: width
            radius: inspector_ ? inspector_.pickerButtonRadius : 0
            font: inspector_ ? inspector_.pickerButtonFont : Qt.font({"pixelSize": 13})
            pixelScaleFactor: extInspectorDefaultsContext.scale_
            contextType: ""
            displayForItemModelIndex: false
            projectUID: inspector_ ? inspector_.projectUID : ""
            showPickerAsPopover: false
            toolTip: inspector_ ? inspector_.toolTipHolder : null

            onPickerRequested: extInspectorDefaultsContext.pickerRequested()
        }

        InspectorPickerTriangle {
            inspector: extInspectorDefaultsContext.inspector
            button: extInspectorDefaultsContext.inPlacePickerVisible ? extInspectorDefaultsContextDefaultPicker : null
            visible: extInspectorDefaultsContext.inPlacePickerVisible
        }
    }

    // Filled with pills by the controller.
    Row {
        id: extInspectorDefaultsContextPillRect

        objectName: "extInspectorDefaultsContextPillRect"
        anchors.top: extInspectorDefaultsContextLabelFrame.bottom
        anchors.topMargin: -4 * extInspectorDefaultsContext.scale_
        anchors.left: parent.left
        anchors.leftMargin: 44 * extInspectorDefaultsContext.scale_
        anchors.right: parent.right
        anchors.rightMargin: 8 * extInspectorDefaultsContext.scale_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * extInspectorDefaultsContext.scale_
        clip: true
        visible: extInspectorDefaultsContext.pillCount_ > 0 && !extInspectorDefaultsContext.inPlacePickerVisible
    }

    Item {
        objectName: "extInspectorDefaultsContextInPlacePicker"
        anchors.top: extInspectorDefaultsContextPillRect.visible ? extInspectorDefaultsContextPillRect.bottom
                                                                 : extInspectorDefaultsContextLabelFrame.bottom
        anchors.topMargin: -1 * extInspectorDefaultsContext.scale_
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorDefaultsContext.inPlacePickerVisible

        InspectorPickerTopLine {
            inspector: extInspectorDefaultsContext.inspector
        }

        PickerContext {
            objectName: extInspectorDefaultsContext.selectorName_
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * extInspectorDefaultsContext.scale_
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contextType: ""
            projectUID: extInspectorDefaultsContext.inspector ? extInspectorDefaultsContext.inspector.projectUID : ""
            pixelScaleFactor: extInspectorDefaultsContext.scale_
            _globalFontRenderType: extInspectorDefaultsContext.inspector
                                   ? extInspectorDefaultsContext.inspector._globalFontRenderType : Text.NativeRendering
            labelFontSize: extInspectorDefaultsContext.inspector ? extInspectorDefaultsContext.inspector.labelFontSize : 13
        }
    }

    InspectorDivisionLine {
        inspector: extInspectorDefaultsContext.inspector
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
