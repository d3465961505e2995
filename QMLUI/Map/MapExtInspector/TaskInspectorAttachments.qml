import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The attachments section of the task inspector: its line, the add
// button and the list of attachments in place.
Item {
    id: extInspectorAttachments

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property alias attachmentModel: extInspectorAttachmentsInPlacePickerTumbler.attachmentModel
    // The "+" button, where the sources picker points.
    readonly property alias addButton: extInspectorAttachmentAddPicker
    property bool inPlacePickerVisible: false

    // Shows the values the controller wrote.
    function load() {
        var count = taskInspector.itemAttachmentCount
        var text = count === 0 ? qsTranslate("MapExtInspector", "Attachment")
                 : count === 1 ? qsTranslate("MapExtInspector", "1 Attachment")
                 : count + qsTranslate("MapExtInspector", " Attachments")
        taskInspector.setLabel_(extInspectorAttachmentsLabelFrame.label, text, count > 0)
        if (inPlacePickerVisible)
            showAttachments()
    }

    // The list button, and a tap on the row: the grid opens in
    // place whatever the picker style, never as a pop-over.
    function toggleList() {
        QtHandler.endEdit(true)
        console.debug("TOGGLE ATTACHMENT LIST")
        if (QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
        console.debug("FLIPPING")
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible) {
            taskInspector.scrollView.autoScrollToTop(extInspectorAttachments)
            showAttachments()
        }
    }

    // Asks for the sources of a new attachment on a phone.
    signal sourcesRequested()

    function showAttachments() {
        extInspectorAttachmentsInPlacePickerTumbler.attachmentModel =
                QtHandler.attachmentModel(taskInspector.itemUID)
    }

    // The "+" button: the file dialog, or on a phone first the sources.
    function addRequested() {
        QtHandler.endEdit(true)
        if (!Platform.isIos(taskInspector.platformName_)) {
            QtHandler.addAttachmentToItem(taskInspector.itemUID)
            return
        }
        sourcesRequested()
    }

    height: taskInspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * taskInspector.pixelScaleFactor : 0)
    focus: true

    InspectorLabelLine {
        id: extInspectorAttachmentsLabelFrame

        inspector: taskInspector
        iconName: "attachment"
        labelName: "extInspectorAttachmentsLabel"
        rightMargin: 40 * taskInspector.pixelScaleFactor
        forwardsTap: true
        onTapped: extInspectorAttachments.toggleList()

        InspectorPickerButton {
            id: extInspectorAttachmentPicker

            inspector: taskInspector
            objectName: "extInspectorAttachmentPicker"
            anchors.right: extInspectorAttachmentAddPicker.visible ? extInspectorAttachmentAddPicker.left
                                                                   : parent.right
            anchors.rightMargin: (extInspectorAttachmentAddPicker.visible ? 2 : 8)
                                 * taskInspector.pixelScaleFactor
            iconName: extInspectorAttachments.inPlacePickerVisible ? "PickerTabCollapse14px"
                                                                   : "PickerTabExpand14px"
            onClicked: extInspectorAttachments.toggleList()
        }

        InspectorPickerButton {
            id: extInspectorAttachmentAddPicker

            inspector: taskInspector
            objectName: "extInspectorAttachmentAddPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            caption: "+"
            onClicked: extInspectorAttachments.addRequested()
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorAttachmentPicker
            visible: extInspectorAttachments.inPlacePickerVisible
        }
    }

    Item {
        id: extInspectorAttachmentsInPlacePicker

        anchors.top: extInspectorAttachmentsLabelFrame.bottom
        anchors.topMargin: -1 * taskInspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorAttachments.inPlacePickerVisible

        InspectorPickerTopLine {
            inspector: taskInspector
        }

        PickerAttachments {
            id: extInspectorAttachmentsInPlacePickerTumbler

            objectName: "extInspectorAttachmentsInPlacePickerTumbler"
            anchors.fill: parent
            anchors.topMargin: 1
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
            itemIsReadOnly: taskInspector.itemIsReadOnly
            onAddAttachment: QtHandler.addAttachmentToItem(taskInspector.itemUID)
            onSaveAllAttachments: QtHandler.saveAllAttachments()
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
