import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../Inspector"
import "../imports/XAComponents"
import "Platform.js" as Platform

// The task inspector of the right side bar: every field of the one selected
// task. The controller writes the interface properties and calls
// initUIFromValues(); every change goes back through QtHandler.
InspectorPanel {
    id: mapExtInspector

    // Interface written by the controller before each initUIFromValues().
    property string itemUID: ""
    property var itemModelIndex
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property string itemProjectUID: ""
    property string itemProjectName: ""
    property string itemType: ""
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    readonly property bool itemNoteInplaceEditEnabled: false
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property string itemReviewSQLDTS: ""
    property string itemReviewDTS: ""
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property string itemStartSQLDTS: ""
    property string itemStartDTS: ""
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property string itemEndSQLDTS: ""
    property string itemEndDTS: ""
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0
    property bool itemReviewDTSIsOverdue: false
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0
    property string itemCompletedDTS: ""
    property string itemCreatedDTS: ""
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property alias progressHistoryModel: visualProgressModel.model
    property alias attachmentLine: extInspectorAttachments
    property alias itemAttachmentModel: extInspectorAttachmentsInPlacePickerTumbler.attachmentModel

    // State.
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool itemIsReadOnly: false
    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property bool runsOnDesktop: !Platform.isTouchOrWinRT(platformName_)
    property bool useInPlacePickers: Platform.isTouchOrWinRT(platformName_)
    property bool inspectorDarkUIStyle: false
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering

    // Style values.
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (runsOnDesktop ? 32 : Platform.isWinRT(platformName_) ? 38 : 48) * pixelScaleFactor
    property int titleFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font titleFont: font_(titleFontSize)
    property int pickerButtonSize: (runsOnDesktop ? 20 : Platform.isWinRT(platformName_) ? 28 : 32) * pixelScaleFactor
    property int pickerButtonRadius: QtHandler ? QtHandler.pickerButtonRadius() : 0
    property int pickerButtonFontSize: layoutFontBaseSize + (Platform.isIos(platformName_) ? 5 : 2) * pixelScaleFactor
    property font pickerButtonFont: font_(pickerButtonFontSize)
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize
                                              : layoutFontBaseSize + (Platform.isWinRT(platformName_) ? 2 : 5) * pixelScaleFactor
    property font labelFont: font_(labelFontSize)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property font labelDetailsFont: font_(labelDetailsFontSize)
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property font labelAIDPickerFont: font_(labelAIDPickerFontSize)
    property int labelInfoFontSize: runsOnDesktop ? layoutFontBaseSize - 3 * pixelScaleFactor
                                                  : layoutFontBaseSize + 2 * pixelScaleFactor
    property font labelInfoFont: font_(labelInfoFontSize)
    property color popoverShadeOverlayColor: Platform.isTouch(platformName_) ? "#78000000" : "#10000000"

    // Colours.
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color deactivatedTextSubtitleColor: inspectorDarkUIStyle ? "#92ffffff" : "#444444"
    property color markerActiveColor: "#4d9ade"
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color titleInputBackgroundColor: inspectorDarkUIStyle ? "#92111111" : "#92ffffff"
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerBackgroundColor: inspectorDarkUIStyle ? "transparent" : titleInputBackgroundColor
    property color footerAIDLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerAIDSelectedBackgroundColor: inspectorDarkUIStyle ? "#80000000" : "#32000000"
    property color footerAIDDeselectedBackgroundColor: "transparent"

    signal requestSlideOut()

    function initUIFromValues() {
        extInspectorTitleInput.itemTitle = itemTitle
        extInspectorTitleInput.defaultText = itemTitle
        extInspectorTitleInput.itemCompleted = itemCompleted
        extInspectorTitleInput.itemIsFlagged = (itemIsFlagged & 1) === 1

        extInspectorPriorityPicker.itemPriority = itemPriority

        setLabel_(extInspectorReviewDateLabelLine.label, itemReviewDTS.length > 0 ? itemReviewDTS : qsTr("Review Date"),
                  itemReviewDTS.length > 0)
        extInspectorReviewDate.reviewDateEntries = itemRepeatReviewDTS.length > 0 ? 1 : 0
        if (itemRepeatReviewDTS.length > 0)
            extInspectorReviewDateRepeatPreviewLabel.text = qsTr("Repeat: ") + itemRepeatReviewDTS

        setLabel_(extInspectorNoteLabelFrame.label, qsTr("Note"), itemHasNote)
        extInspectorNote.showNotePreview = itemHasNote
        extInspectorNote.previewIsEditable = itemNoteInplaceEditEnabled
        extInspectorNotePreview.text = itemHasNote ? itemNote : ""

        setLabel_(extInspectorAttachmentsLabelFrame.label, itemAttachmentCount === 0 ? qsTr("Attachment")
                                               : itemAttachmentCount === 1 ? qsTr("1 Attachment")
                                               : itemAttachmentCount + qsTr(" Attachments"),
                  itemAttachmentCount > 0)

        if (extInspectorAttachments.inPlacePickerVisible)
            extInspectorAttachments.showAttachments()

        setLabel_(extInspectorContextLabelFrame.label, qsTr("Context"), contextPillCount > 0)
        if (itemIsReadOnly)
            extInspectorContext.inPlacePickerVisible = false
        if (extInspectorContextInPlacePicker.visible)
            extInspectorContextInPlacePickerSelector.reloadContextListForCurrentFilter()

        var timeline = [[itemStartDTS, qsTr("Start: ") + itemStartDTS],
                        [itemEndDTS, qsTr("End: ") + itemEndDTS],
                        [itemDuration, qsTr("Duration: ") + itemDuration],
                        [itemProgress > 0 ? "1" : "", qsTr("Progress: ") + itemProgress + "%"]]
        var lines = [extInspectorTimelineStartLabel, extInspectorTimelineEndLabel,
                     extInspectorTimelineDurationLabel, extInspectorTimelineProgressLabel]
        extInspectorTimeline.timelineEntries = stackPreviewLines_(lines, timeline, 14 * pixelScaleFactor)
        setLabel_(extInspectorTimelineLabelFrame.label, qsTr("Timeline"), extInspectorTimeline.timelineEntries > 0)

        extInspectorRACI.raciLines = [raci_R_PillCount, raci_A_PillCount, raci_C_PillCount, raci_I_PillCount]
                .filter(function (count) { return count > 0 }).length
        setLabel_(extInspectorRACILabelFrame.label, qsTr("People"), extInspectorRACI.raciLines > 0)
        extInspectorRACI.stackPreviewLines()
        if (itemIsReadOnly)
            extInspectorRACI.inPlacePickerVisible = false
        if (extInspectorRACIInPlacePicker.visible)
            extInspectorRACI.resetPickerList(extInspectorRACIInPlacePickerSelector.contextType)

        setLabel_(extInspectorSecurityLabelFrame.label, protectionLevelHR, protectionLevel !== 0)
        setLabel_(extInspectorProjectLabelFrame.label, itemProjectName, itemProjectUID.length > 0)

        // Open in-place pickers stay open for the next task and show its values;
        // a read-only task closes them.
        if (itemIsReadOnly) {
            extInspectorReviewDate.inPlacePickerVisible = false
            extInspectorTimeline.inPlacePickerVisible = false
            extInspectorSecurity.inPlacePickerVisible = false
            extInspectorProject.inPlacePickerVisible = false
        }
        extInspectorReviewDate.showOpenPicker()
        extInspectorTimeline.showOpenPicker()
        if (extInspectorSecurity.inPlacePickerVisible)
            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(protectionLevel)
        if (extInspectorProject.inPlacePickerVisible)
            QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")

        extInspectorMarkerColorPicker.itemColor = itemBackgroundColor
        extInspectorAIDPicker.itemAIDType = itemAIDType
        extInsptectorProgressSlider.value = itemProgress
    }

    // The controller's light font; a plain one until the controller is there.
    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }

    function setLabel_(label, text, active) {
        label.text = text
        label.color = active ? activatedTextColor : deactivatedTextColor
    }

    // Shows the lines whose value is present, one under the other; returns how many.
    function stackPreviewLines_(lines, entries, step) {
        var shown = 0
        for (var i = 0; i < lines.length; ++i) {
            var present = entries[i][0].length > 0
            lines[i].visible = present
            if (present) {
                lines[i].text = entries[i][1]
                lines[i].anchors.topMargin = shown * step
                ++shown
            }
        }
        return shown
    }

    function hideAllPicker() {
        extInspectorReviewDateInPlacePicker.hidePicker()
        extInspectorDurationInPlacePickerSelector.hidePicker()
        addAttachmentActionPicker.visible = false
    }

    // A section's button of in-place picker index: a second click closes the
    // open picker, another button switches to its own and scrolls it up.
    function toggleInPlacePicker_(section, index) {
        if (section.inPlacePickerActive === index) {
            section.inPlacePickerVisible = !section.inPlacePickerVisible
            return
        }
        section.inPlacePickerActive = index
        section.inPlacePickerVisible = true
        extInspectorScrollView.autoScrollToTop(section)
    }

    // A tap on a section's row while a pop-over picker is open only closes it.
    function rowTapped_(openPicker) {
        if (itemIsReadOnly)
            return
        if (!useInPlacePickers && QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
        else
            openPicker()
    }

    // The top of an in-place picker in the inspector, where its own lists
    // open: followed through every item's place up to the scrolled column,
    // so scrolling and a header grown by a long title move it along.
    function pickerParentYAdjust_(picker) {
        var y = 0
        for (var item = picker; item && item !== extInspectorTaskDetailsColumn; item = item.parent)
            y += item.y
        return extInspectorScrollView.mapY2Scroll(y)
    }

    function _requestSlideOut() {
        if (Platform.isTouch(platformName_))
            requestSlideOut()
    }

    objectName: "mapExtInspector"
    titleInput: extInspectorTitleInput
    scrollView: extInspectorScrollView
    focus: true
    color: "transparent"

    onInspectorDarkUIStyleChanged: {
        extInsptectorProgressSlider.updateLabelColor()
    }

    Item {
        id: extInspectorHeader

        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + 1

        MapExtInspectorTitleInput {
            id: extInspectorTitleInput

            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            pixelScaleFactor: mapExtInspector.pixelScaleFactor
            backgroundColor: mapExtInspector.titleInputBackgroundColor
            labelColor: mapExtInspector.titleInputLabelColor
            font: mapExtInspector.titleFont
            isEditable: !mapExtInspector.itemIsReadOnly
            _globalFontRenderType: mapExtInspector._globalFontRenderType

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtInspector.isEditing = isEditing
            }
            onTitleUpdated: {
                if (mapExtInspector.itemIsLoading || title === mapExtInspector.itemTitle)
                    return
                QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "name", title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtInspector.itemIsLoading)
                    QtHandler.setFlaggedForItem(mapExtInspector.itemModelIndex, isFlagged)
            }
            onCompletedTriggered: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtInspector.itemIsLoading)
                    QtHandler.toggleCompletedForIndex(mapExtInspector.itemModelIndex)
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: mapExtInspector.divisionLineColor
        }
    }

    ScrollView {
        id: extInspectorScrollView

        // A y in the scrolled column, as a y of the inspector.
        function mapY2Scroll(y) {
            return y - flickableItem.contentY + extInspectorScrollView.y
        }

        // Phones bring an opened section to the top; the desktop keeps its place.
        function autoScrollToTop(item) {
            if (!Platform.isTouch(mapExtInspector.platformName_) || !item)
                return
            var bottom = Math.max(0, flickableItem.contentHeight - viewport.height)
            flickableItem.contentY = Math.min(item.y, bottom)
        }

        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        anchors.bottom: extInspectorFooter.top
        anchors.left: parent.left
        anchors.right: parent.right
        focus: true
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        Component.onCompleted: flickableItem.pixelAligned = true

        Item {
            id: extInspectorTaskDetailsScrollArea

            x: 0
            y: 0
            width: extInspectorScrollView.viewport.width
            height: extInspectorTaskDetailsColumn.height

            MapExtInspectorInlineMouseArea {
                anchors.fill: parent
                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                onTriggered: {
                    QtHandler.hideContextMenu()
                    QtHandler.closeAllPickers()
                }
                onSwipedRight: mapExtInspector._requestSlideOut()
            }

            Column {
                id: extInspectorTaskDetailsColumn

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right

                Item {
                    id: extInspectorItemDeleted

                    objectName: "extInspectorItemDeleted"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                    visible: mapExtInspector.itemDeleted

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }

                    Rectangle {
                        anchors.fill: parent
                        color: "#b73135"

                        Text {
                            id: extInspectorItemDeletedLabel

                            objectName: "extInspectorItemDeletedLabel"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "white"
                            font: mapExtInspector.labelFont
                            renderType: mapExtInspector._globalFontRenderType
                            text: qsTr("Item deleted. ")
                                  + (Platform.isWindowedDesktop(mapExtInspector.platformName_)
                                     ? qsTr("Click to restore.") : qsTr("Tap to restore."))
                        }

                        MouseArea {
                            objectName: "extInspectorItemDeletedMouseArea"
                            anchors.fill: parent
                            onClicked: QtHandler.undeleteItem(mapExtInspector.itemUID)
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                        inset: 0
                    }
                }

                Item {
                    id: extInspectorPriority

                    objectName: "extInspectorPriority"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }

                    AIActionDetailsPriorityInput {
                        id: extInspectorPriorityPicker

                        objectName: "extInspectorPriorityPicker"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: mapExtInspector.labelLineHeight
                        focus: true
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        darkBackgroundStyle: mapExtInspector.inspectorDarkUIStyle
                        isEditable: !mapExtInspector.itemIsReadOnly

                        onTriggered: {
                            QtHandler.endEdit(true)
                            QtHandler.closeAllPickers()
                            QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "priority", newPriority)
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                        inset: 0
                    }
                }

                Item {
                    id: extInspectorReviewDate

                    property int reviewDateEntries: 0
                    property bool inPlacePickerVisible: false
                    // 0 the review date picker, 1 the repeat picker.
                    property int inPlacePickerActive: 0

                    // The open review date picker shows the task's date, or tomorrow at 09:00.
                    function positionReviewDatePicker() {
                        var picker = Platform.isTouch(mapExtInspector.platformName_)
                                ? extInspectorReviewDateInPlaceTumblerPicker : extInspectorReviewDateInPlacePicker
                        if (mapExtInspector.itemReviewDTS === "")
                            picker.goToTomorrow(9, 0)
                        else if (picker === extInspectorReviewDateInPlaceTumblerPicker)
                            picker.goToIndex(mapExtInspector.itemReviewDayIndex, mapExtInspector.itemReviewHourIndex,
                                             mapExtInspector.itemReviewMinuteIndex)
                        else
                            picker.goToDateTime(mapExtInspector.itemReviewYear, mapExtInspector.itemReviewMonth,
                                                mapExtInspector.itemReviewDay, mapExtInspector.itemReviewHour,
                                                mapExtInspector.itemReviewMinutes)
                    }

                    function showOpenPicker() {
                        if (!inPlacePickerVisible)
                            return
                        if (inPlacePickerActive === 0)
                            positionReviewDatePicker()
                        else
                            extInspectorRepeatInPlacePicker.presetRule(mapExtInspector.itemRepeatPattern)
                    }

                    // The review date (0) or repeat (1) button: its in-place picker or its pop-over.
                    function pickerRequested(active, button) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers) {
                            console.debug("TOGGLE REVIEW DATE TUMBLER")
                            mapExtInspector.toggleInPlacePicker_(extInspectorReviewDate, active)
                            showOpenPicker()
                            return
                        }
                        var x = extInspectorReviewDate.x + button.x
                        var y = extInspectorScrollView.mapY2Scroll(extInspectorReviewDate.y + button.y)
                        if (active === 0)
                            QtHandler.displayDatePickerAt("review_dt", x, y, mapExtInspector, true,
                                                          mapExtInspector.itemModelIndex)
                        else
                            QtHandler.displayRepeatPickerAt(x, y, mapExtInspector, true, mapExtInspector.itemModelIndex)
                    }

                    objectName: "extInspectorReviewDate"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible
                               ? (Platform.isTouch(mapExtInspector.platformName_) ? 220 : 184) * mapExtInspector.pixelScaleFactor
                               : reviewDateEntries > 0 ? (reviewDateEntries * 14 + 4) * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorReviewDateLabelLine

                        inspector: mapExtInspector
                        iconName: "reviewdate"
                        labelName: "extInspectorReviewDateLabel"
                        rightMargin: 40 * mapExtInspector.pixelScaleFactor
                        forwardsTap: true
                        onTapped: mapExtInspector.rowTapped_(function () {
                            extInspectorReviewDate.pickerRequested(0, extInspectorReviewDatePicker)
                        })

                        InspectorPickerButton {
                            id: extInspectorRepeatPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorRepeatPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabRepeat14px"
                            onClicked: extInspectorReviewDate.pickerRequested(1, extInspectorRepeatPicker)
                        }

                        InspectorPickerButton {
                            id: extInspectorReviewDatePicker

                            inspector: mapExtInspector
                            objectName: "extInspectorReviewDatePicker"
                            anchors.right: extInspectorRepeatPicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabClock14px"
                            onClicked: extInspectorReviewDate.pickerRequested(0, extInspectorReviewDatePicker)
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorReviewDate.inPlacePickerActive === 0 ? extInspectorReviewDatePicker
                                                                                      : extInspectorRepeatPicker
                            visible: extInspectorReviewDate.inPlacePickerVisible
                        }
                    }

                    Item {
                        id: extInspectorReviewDatePreviewFrame

                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: (extInspectorReviewDate.reviewDateEntries * 14 + 4) * mapExtInspector.pixelScaleFactor
                        visible: extInspectorReviewDate.reviewDateEntries > 0 && !extInspectorReviewDate.inPlacePickerVisible

                        Text {
                            id: extInspectorReviewDateRepeatPreviewLabel

                            objectName: "extInspectorReviewDateRepeatPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: mapExtInspector.labelDetailsFontSize
                            visible: mapExtInspector.itemRepeatReviewDTS.length > 0
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: mapExtInspector.deactivatedTextColor
                            font: mapExtInspector.labelDetailsFont
                            renderType: mapExtInspector._globalFontRenderType
                        }
                    }

                    PickerReviewDateTumbler {
                        id: extInspectorReviewDateInPlaceTumblerPicker

                        objectName: "extInspectorReviewDateInPlaceTumblerPicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        styleColor: mapExtInspector.divisionLineColor
                        color: "transparent"
                        visible: Platform.isTouch(mapExtInspector.platformName_)
                                 && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                    }

                    PickerReviewDate {
                        id: extInspectorReviewDateInPlacePicker

                        objectName: "extInspectorReviewDateInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        styleColor: mapExtInspector.divisionLineColor
                        color: "transparent"
                        activatedTextColor: mapExtInspector.activatedTextColor
                        markerActiveColor: mapExtInspector.markerActiveColor
                        pickerParent: mapExtInspector
                        pickerParentYAdjust: mapExtInspector.pickerParentYAdjust_(extInspectorReviewDateInPlacePicker)
                        visible: !Platform.isTouch(mapExtInspector.platformName_)
                                 && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                    }

                    PickerRepeat {
                        id: extInspectorRepeatInPlacePicker

                        objectName: "extInspectorRepeatInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        styleColor: mapExtInspector.divisionLineColor
                        // Its labels follow the inspector's text colour: the
                        // dark style's division lines are black.
                        tabLabelColor: mapExtInspector.activatedTextColor
                        selectionLabelColor: mapExtInspector.activatedTextColor
                        color: "transparent"
                        visible: extInspectorReviewDate.inPlacePickerVisible && extInspectorReviewDate.inPlacePickerActive === 1
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorNote

                    property bool showNotePreview: false
                    property bool previewIsEditable: false

                    // Opens the note window; the row and the miniature lead here too.
                    function openNote() {
                        QtHandler.endEdit(true)
                        QtHandler.showCommentInspectorForItem(mapExtInspector.itemUID)
                    }

                    objectName: "extInspectorNote"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (showNotePreview ? 100 * mapExtInspector.pixelScaleFactor : 0)

                    InspectorLabelLine {
                        id: extInspectorNoteLabelFrame

                        inspector: mapExtInspector
                        iconName: "xaComment"
                        labelName: "extInspectorNoteLabel"
                        forwardsTap: true
                        onTapped: {
                            extInspectorNote.openNote()
                        }

                        InspectorPickerButton {
                            id: extInspectorNoteClearPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorNoteClearPicker"
                            // Beside the open button, which keeps its place once a note exists.
                            anchors.right: extInspectorNotePicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: mapExtInspector.itemHasNote
                            color: mapExtInspector.itemHasNote ? "#4d9adf" : "#c8c7cc"
                            caption: "X"
                            onClicked: {
                                QtHandler.endEdit(true)
                                if (mapExtInspector.itemHasNote)
                                    QtHandler.clearCommentForItem(mapExtInspector.itemUID)
                            }
                        }

                        InspectorPickerButton {
                            id: extInspectorNotePicker

                            inspector: mapExtInspector
                            objectName: "extInspectorNotePicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            caption: "..."
                            onClicked: extInspectorNote.openNote()
                        }
                    }

                    Rectangle {
                        objectName: "extInspectorNoteMiniature"
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        color: "#d0feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        // Rich text drawn at 72 %; the controller hands over a note
                        // whose pictures can only come from the program itself.
                        Text {
                            id: extInspectorNotePreview

                            objectName: "extInspectorNotePreview"
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.top: parent.top
                            anchors.topMargin: 4 * mapExtInspector.pixelScaleFactor
                            width: 2 * (parent.width - 16 * mapExtInspector.pixelScaleFactor)
                            height: 2 * (parent.height - 8 * mapExtInspector.pixelScaleFactor)
                            textFormat: Text.RichText
                            renderType: Text.QtRendering
                            opacity: 0.8
                            clip: true
                            visible: !extInspectorNote.previewIsEditable
                            transform: Scale {
                                xScale: 0.72
                                yScale: 0.72
                            }
                        }

                        MouseArea {
                            objectName: "extInspectorNoteMiniatureMouseArea"
                            anchors.fill: parent
                            visible: !extInspectorNote.previewIsEditable
                            onClicked: extInspectorNote.openNote()
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorAttachments

                    property bool inPlacePickerVisible: false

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
                            extInspectorScrollView.autoScrollToTop(extInspectorAttachments)
                            showAttachments()
                        }
                    }

                    function showAttachments() {
                        extInspectorAttachmentsInPlacePickerTumbler.attachmentModel =
                                QtHandler.attachmentModel(mapExtInspector.itemUID)
                    }

                    // The "+" button: the file dialog, or on a phone first the sources.
                    function addRequested() {
                        QtHandler.endEdit(true)
                        if (!Platform.isIos(mapExtInspector.platformName_)) {
                            QtHandler.addAttachmentToItem(mapExtInspector.itemUID)
                            return
                        }
                        addAttachmentActionPicker.model = QtHandler.addAttachmentActionPickerList()
                        addAttachmentActionPicker.lineCount = addAttachmentActionPicker.model.length
                        addAttachmentActionPicker.visible = true
                    }

                    objectName: "extInspectorAttachments"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorAttachmentsLabelFrame

                        inspector: mapExtInspector
                        iconName: "attachment"
                        labelName: "extInspectorAttachmentsLabel"
                        rightMargin: 40 * mapExtInspector.pixelScaleFactor
                        forwardsTap: true
                        onTapped: extInspectorAttachments.toggleList()

                        InspectorPickerButton {
                            id: extInspectorAttachmentPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorAttachmentPicker"
                            anchors.right: extInspectorAttachmentAddPicker.visible ? extInspectorAttachmentAddPicker.left
                                                                                   : parent.right
                            anchors.rightMargin: (extInspectorAttachmentAddPicker.visible ? 2 : 8)
                                                 * mapExtInspector.pixelScaleFactor
                            iconName: extInspectorAttachments.inPlacePickerVisible ? "PickerTabCollapse14px"
                                                                                   : "PickerTabExpand14px"
                            onClicked: extInspectorAttachments.toggleList()
                        }

                        InspectorPickerButton {
                            id: extInspectorAttachmentAddPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorAttachmentAddPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            caption: "+"
                            onClicked: extInspectorAttachments.addRequested()
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorAttachmentPicker
                            visible: extInspectorAttachments.inPlacePickerVisible
                        }
                    }

                    Item {
                        id: extInspectorAttachmentsInPlacePicker

                        anchors.top: extInspectorAttachmentsLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorAttachments.inPlacePickerVisible

                        InspectorPickerTopLine {
                            inspector: mapExtInspector
                        }

                        PickerAttachments {
                            id: extInspectorAttachmentsInPlacePickerTumbler

                            objectName: "extInspectorAttachmentsInPlacePickerTumbler"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            color: "transparent"
                            itemIsReadOnly: mapExtInspector.itemIsReadOnly
                            onAddAttachment: QtHandler.addAttachmentToItem(mapExtInspector.itemUID)
                            onSaveAllAttachments: QtHandler.saveAllAttachments()
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorContext

                    property bool inPlacePickerVisible: false

                    objectName: "extInspectorContext"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 : mapExtInspector.contextPillCount > 0 ? 18 : 0)
                              * mapExtInspector.pixelScaleFactor
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorContextLabelFrame

                        inspector: mapExtInspector
                        iconName: "xaContext"
                        labelName: "extInspectorContextLabel"
                        forwardsTap: true
                        onTapped: {
                            if (!mapExtInspector.itemIsReadOnly)
                                extInspectorContextDefaultPicker.click()
                        }

                        MapExtInspectorContextPicker {
                            id: extInspectorContextDefaultPicker

                            objectName: "extInspectorContextDefaultPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: mapExtInspector.pickerButtonSize
                            height: mapExtInspector.pickerButtonSize
                            font: mapExtInspector.pickerButtonFont
                            radius: mapExtInspector.pickerButtonRadius
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorContext.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorContext.y)
                            showPickerAsPopover: !mapExtInspector.useInPlacePickers

                            // In-place mode opens the picker in the section; the
                            // pop-over is asked for by the button itself.
                            onPickerRequested: {
                                QtHandler.endEdit(true)
                                if (mapExtInspector.itemIsReadOnly || !mapExtInspector.useInPlacePickers)
                                    return
                                console.debug("TOGGLE CONTEXT PICKER")
                                if (!extInspectorContext.inPlacePickerVisible)
                                    extInspectorContextInPlacePickerSelector.resetFilterAndReload()
                                extInspectorContext.inPlacePickerVisible = !extInspectorContext.inPlacePickerVisible
                                extInspectorScrollView.autoScrollToTop(extInspectorContext)
                            }
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorContextDefaultPicker
                            visible: extInspectorContext.inPlacePickerVisible
                        }
                    }

                    // Filled with pills by the controller.
                    Row {
                        id: extInspectorContextPillRect

                        objectName: "extInspectorContextPillRect"
                        anchors.top: extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: 16 * mapExtInspector.pixelScaleFactor
                        spacing: 4 * mapExtInspector.pixelScaleFactor
                        visible: mapExtInspector.contextPillCount > 0 && !extInspectorContext.inPlacePickerVisible
                    }

                    Item {
                        id: extInspectorContextInPlacePicker

                        anchors.top: extInspectorContextPillRect.visible ? extInspectorContextPillRect.bottom
                                                                          : extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorContext.inPlacePickerVisible

                        InspectorPickerTopLine {
                            inspector: mapExtInspector
                        }

                        PickerContext {
                            id: extInspectorContextInPlacePickerSelector

                            objectName: "extInspectorContextInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            labelFontSize: mapExtInspector.labelFontSize
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorTimeline

                    property int timelineEntries: 0
                    property bool inPlacePickerVisible: false
                    // 0 the start date, 1 the due date, 2 the duration.
                    property int inPlacePickerActive: 0
                    readonly property var durationPicker_: Platform.isTouch(mapExtInspector.platformName_)
                                                           ? extInspectorDurationInPlacePickerTumbler
                                                           : extInspectorDurationInPlacePickerSelector

                    // The open picker shows the task's value: its date (today without one) or duration.
                    function showOpenPicker() {
                        if (!inPlacePickerVisible)
                            return
                        if (inPlacePickerActive === 2) {
                            durationPicker_.loadDuration(mapExtInspector.itemDurationInMinutes)
                            return
                        }
                        var start = inPlacePickerActive === 0
                        var shown = start ? mapExtInspector.itemStartDTS : mapExtInspector.itemEndDTS
                        if (shown === "")
                            extInspectorTimelineInPlacePickerCalendar.goToToday()
                        else if (start)
                            extInspectorTimelineInPlacePickerCalendar.goToDate(mapExtInspector.itemStartYear,
                                                                               mapExtInspector.itemStartMonth,
                                                                               mapExtInspector.itemStartDay)
                        else
                            extInspectorTimelineInPlacePickerCalendar.goToDate(mapExtInspector.itemEndYear,
                                                                               mapExtInspector.itemEndMonth,
                                                                               mapExtInspector.itemEndDay)
                    }

                    // The start (0), due (1) or duration (2) button.
                    function pickerRequested(active, button) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers) {
                            console.debug(["TOGGLE CALENDAR FOR START_DT", "TOGGLE CALENDAR FOR END_DT",
                                           "TOGGLE CALENDAR FOR DURATION"][active])
                            mapExtInspector.toggleInPlacePicker_(extInspectorTimeline, active)
                            if (inPlacePickerActive === active)
                                showOpenPicker()
                            return
                        }
                        var x = extInspectorTimeline.x + button.x
                        var y = extInspectorScrollView.mapY2Scroll(extInspectorTimeline.y + button.y)
                        if (active === 2)
                            QtHandler.displayDurationPickerAt(x, y, mapExtInspector, true, mapExtInspector.itemModelIndex)
                        else
                            QtHandler.displayDatePickerAt(active === 0 ? "start_dt" : "end_dt", x, y, mapExtInspector,
                                                          true, mapExtInspector.itemModelIndex)
                    }

                    // Progress has no in-place picker; the controller refuses a read-only task.
                    function progressRequested() {
                        QtHandler.endEdit(true)
                        QtHandler.displayProgressPickerAt(extInspectorTimeline.x + extInspectorProgressPicker.x,
                                                          extInspectorScrollView.mapY2Scroll(extInspectorTimeline.y
                                                                                             + extInspectorProgressPicker.y),
                                                          mapExtInspector, true, mapExtInspector.itemModelIndex)
                    }

                    // A tap on the row opens or closes the in-place calendar on the start date,
                    // where it was left, or the start date's pop-over.
                    function rowTapped() {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers) {
                            inPlacePickerVisible = !inPlacePickerVisible
                            if (inPlacePickerVisible)
                                inPlacePickerActive = 0
                            extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
                            return
                        }
                        mapExtInspector.rowTapped_(function () {
                            pickerRequested(0, extInspectorStartDatePicker)
                        })
                    }

                    objectName: "extInspectorTimeline"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor
                               : timelineEntries > 0 ? (timelineEntries * 14 + 4) * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorTimelineLabelFrame

                        inspector: mapExtInspector
                        iconName: "timeline"
                        labelName: "extInspectorTimelineLabel"
                        forwardsTap: true
                        onTapped: extInspectorTimeline.rowTapped()

                        InspectorPickerButton {
                            id: extInspectorProgressPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorProgressPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            iconName: "PickerTabProgress14px"
                            onClicked: extInspectorTimeline.progressRequested()
                        }

                        InspectorPickerButton {
                            id: extInspectorDurationPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorDurationPicker"
                            anchors.right: extInspectorProgressPicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabDuration14px"
                            onClicked: extInspectorTimeline.pickerRequested(2, extInspectorDurationPicker)
                        }

                        InspectorPickerButton {
                            id: extInspectorEndDatePicker

                            inspector: mapExtInspector
                            objectName: "extInspectorEndDatePicker"
                            anchors.right: extInspectorDurationPicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabEnd14px"
                            onClicked: extInspectorTimeline.pickerRequested(1, extInspectorEndDatePicker)
                        }

                        InspectorPickerButton {
                            id: extInspectorStartDatePicker

                            inspector: mapExtInspector
                            objectName: "extInspectorStartDatePicker"
                            anchors.right: extInspectorEndDatePicker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabStart14px"
                            onClicked: extInspectorTimeline.pickerRequested(0, extInspectorStartDatePicker)
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: [extInspectorStartDatePicker, extInspectorEndDatePicker,
                                     extInspectorDurationPicker][extInspectorTimeline.inPlacePickerActive]
                            visible: extInspectorTimeline.inPlacePickerVisible
                        }
                    }

                    Item {
                        id: extInspectorTimelinePreviewFrame

                        anchors.top: extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        height: (extInspectorTimeline.timelineEntries * 14 + 4) * mapExtInspector.pixelScaleFactor
                        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

                        InspectorPreviewLine {
                            id: extInspectorTimelineStartLabel

                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineStartLabel"
                        }

                        InspectorPreviewLine {
                            id: extInspectorTimelineEndLabel

                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineEndLabel"
                        }

                        InspectorPreviewLine {
                            id: extInspectorTimelineDurationLabel

                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineDurationLabel"
                        }

                        InspectorPreviewLine {
                            id: extInspectorTimelineProgressLabel

                            inspector: mapExtInspector
                            objectName: "extInspectorTimelineProgressLabel"
                        }
                    }

                    Item {
                        id: extInspectorTimelineInPlacePicker

                        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                                              : extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }

                        PickerCalendarDate {
                            id: extInspectorTimelineInPlacePickerCalendar

                            objectName: "extInspectorTimelineInPlacePickerCalendar"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            markerActiveColor: mapExtInspector.markerActiveColor
                            activatedTextColor: mapExtInspector.activatedTextColor
                            styleColor: mapExtInspector.divisionLineColor
                            color: "transparent"
                            fieldIndex: ["start_dt", "end_dt", ""][extInspectorTimeline.inPlacePickerActive]

                            onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)
                            onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)
                        }
                    }

                    Item {
                        id: extInspectorDurationInPlacePicker

                        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                                              : extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 2

                        PickerDurationTumbler {
                            id: extInspectorDurationInPlacePickerTumbler

                            objectName: "extInspectorDurationInPlacePickerTumbler"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            color: "transparent"
                            visible: Platform.isTouch(mapExtInspector.platformName_)
                        }

                        PickerDuration {
                            id: extInspectorDurationInPlacePickerSelector

                            objectName: "extInspectorDurationInPlacePickerSelector"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            color: "transparent"
                            activatedTextColor: mapExtInspector.activatedTextColor
                            markerActiveColor: mapExtInspector.markerActiveColor
                            pickerParent: mapExtInspector
                            pickerParentYAdjust: mapExtInspector.pickerParentYAdjust_(extInspectorDurationInPlacePickerSelector)
                            visible: !Platform.isTouch(mapExtInspector.platformName_)
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorRACI

                    // How many roles have pills; written when a task is loaded.
                    property int raciLines: 0
                    property bool inPlacePickerVisible: false
                    // The role the in-place picker and the triangle belong to.
                    property int inPlacePickerActive: 0
                    readonly property var roles_: ["R", "A", "C", "I"]
                    readonly property var roleButtons_: [extInspectorRACI_R_Picker, extInspectorRACI_A_Picker,
                                                         extInspectorRACI_C_Picker, extInspectorRACI_I_Picker]

                    function resetPickerList(role) {
                        QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector", role)
                    }

                    // A role button was clicked; as a pop-over button it asks for its picker itself.
                    function roleRequested(index) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly || !mapExtInspector.useInPlacePickers)
                            return
                        console.debug("TOGGLE RACI " + roles_[index] + " PICKER")
                        mapExtInspector.toggleInPlacePicker_(extInspectorRACI, index)
                        resetPickerList(roles_[index])
                    }

                    function labelTapped() {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!mapExtInspector.useInPlacePickers) {
                            if (QtHandler.isAnyPickerVisible())
                                QtHandler.closeAllPickers()
                            else
                                extInspectorRACI_R_Picker.click()
                            return
                        }
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible)
                            inPlacePickerActive = 0
                        extInspectorScrollView.autoScrollToTop(extInspectorRACI)
                        if (inPlacePickerActive === 0)
                            resetPickerList("R")
                    }

                    // The lines of the roles with pills, 16 apart in role order.
                    function stackPreviewLines() {
                        var lines = [extInspectorRACI_R_PreviewLine, extInspectorRACI_A_PreviewLine,
                                     extInspectorRACI_C_PreviewLine, extInspectorRACI_I_PreviewLine]
                        var counts = [mapExtInspector.raci_R_PillCount, mapExtInspector.raci_A_PillCount,
                                      mapExtInspector.raci_C_PillCount, mapExtInspector.raci_I_PillCount]
                        var offset = 0
                        for (var i = 0; i < lines.length; ++i) {
                            if (counts[i] > 0) {
                                lines[i].anchors.topMargin = offset
                                offset += 16 * mapExtInspector.pixelScaleFactor
                            }
                        }
                    }

                    objectName: "extInspectorRACI"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                            + (inPlacePickerVisible ? 220 : raciLines > 0 ? 4 + 16 * raciLines : 0)
                              * mapExtInspector.pixelScaleFactor
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorRACILabelFrame

                        inspector: mapExtInspector
                        iconName: "raci"
                        labelName: "extInspectorRACILabel"
                        forwardsTap: true
                        onTapped: extInspectorRACI.labelTapped()

                        InspectorRoleButton {
                            id: extInspectorRACI_I_Picker

                            objectName: "extInspectorRACI_I_Picker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            inspector: mapExtInspector
                            section: extInspectorRACI
                            roleIndex: 3
                            contextType: "I"
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                        }

                        InspectorRoleButton {
                            id: extInspectorRACI_C_Picker

                            objectName: "extInspectorRACI_C_Picker"
                            anchors.right: extInspectorRACI_I_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            inspector: mapExtInspector
                            section: extInspectorRACI
                            roleIndex: 2
                            contextType: "C"
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                        }

                        InspectorRoleButton {
                            id: extInspectorRACI_A_Picker

                            objectName: "extInspectorRACI_A_Picker"
                            anchors.right: extInspectorRACI_C_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            inspector: mapExtInspector
                            section: extInspectorRACI
                            roleIndex: 1
                            contextType: "A"
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                        }

                        InspectorRoleButton {
                            id: extInspectorRACI_R_Picker

                            objectName: "extInspectorRACI_R_Picker"
                            anchors.right: extInspectorRACI_A_Picker.left
                            anchors.rightMargin: 2 * mapExtInspector.pixelScaleFactor
                            inspector: mapExtInspector
                            section: extInspectorRACI
                            roleIndex: 0
                            contextType: "R"
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorRACI.roleButtons_[extInspectorRACI.inPlacePickerActive]
                            visible: extInspectorRACI.inPlacePickerVisible
                        }
                    }

                    Item {
                        id: extInspectorRACIPreviewFrame

                        anchors.top: extInspectorRACILabelFrame.bottom
                        anchors.topMargin: -4 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                        visible: extInspectorRACI.raciLines > 0 && !extInspectorRACI.inPlacePickerVisible

                        InspectorRoleRow {
                            id: extInspectorRACI_R_PreviewLine

                            inspector: mapExtInspector
                            caption: qsTr("Responsible:")
                            role: "R"
                            visible: mapExtInspector.raci_R_PillCount > 0
                        }

                        InspectorRoleRow {
                            id: extInspectorRACI_A_PreviewLine

                            inspector: mapExtInspector
                            caption: qsTr("Accountable:")
                            role: "A"
                            visible: mapExtInspector.raci_A_PillCount > 0
                        }

                        InspectorRoleRow {
                            id: extInspectorRACI_C_PreviewLine

                            inspector: mapExtInspector
                            caption: qsTr("Consulted:")
                            role: "C"
                            visible: mapExtInspector.raci_C_PillCount > 0
                        }

                        InspectorRoleRow {
                            id: extInspectorRACI_I_PreviewLine

                            inspector: mapExtInspector
                            caption: qsTr("Informed:")
                            role: "I"
                            visible: mapExtInspector.raci_I_PillCount > 0
                        }
                    }

                    Item {
                        id: extInspectorRACIInPlacePicker

                        anchors.top: extInspectorRACILabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorRACI.inPlacePickerVisible

                        InspectorPickerTopLine {
                            inspector: mapExtInspector
                        }

                        PickerContext {
                            id: extInspectorRACIInPlacePickerSelector

                            objectName: "extInspectorRACIInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            contextType: extInspectorRACI.roles_[extInspectorRACI.inPlacePickerActive]
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            labelFontSize: mapExtInspector.labelFontSize
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                    }
                }

                Item {
                    id: extInspectorSecurity

                    property bool inPlacePickerVisible: false

                    // The level button, and a tap on the row: the in-place tumbler or the pop-over.
                    function pickerRequested() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (mapExtInspector.useInPlacePickers) {
                            console.debug("TOGGLE SECURITY TUMBLER")
                            inPlacePickerVisible = !inPlacePickerVisible
                            if (inPlacePickerVisible) {
                                extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(mapExtInspector.protectionLevel)
                                extInspectorScrollView.autoScrollToTop(extInspectorSecurity)
                            }
                            return
                        }
                        QtHandler.displayProtectionLevelPickerAt(extInspectorSecurity.x + extInspectorSecurityPicker.x,
                                                                 extInspectorScrollView.mapY2Scroll(extInspectorSecurity.y
                                                                                                    + extInspectorSecurityPicker.y),
                                                                 mapExtInspector.itemUID, true, mapExtInspector.itemModelIndex)
                    }

                    objectName: "extInspectorSecurity"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorSecurityLabelFrame

                        inspector: mapExtInspector
                        iconName: "security"
                        labelName: "extInspectorSecurityLabel"
                        forwardsTap: true
                        onTapped: {
                            if (!mapExtInspector.itemIsReadOnly)
                                extInspectorSecurity.pickerRequested()
                        }

                        InspectorPickerButton {
                            id: extInspectorSecurityPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorSecurityPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabSecurity14px"
                            onClicked: extInspectorSecurity.pickerRequested()
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorSecurityPicker
                            visible: extInspectorSecurity.inPlacePickerVisible && extInspectorSecurityPicker.visible
                        }
                    }

                    Item {
                        id: extInspectorSecurityInPlacePicker

                        anchors.top: extInspectorSecurityLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorSecurity.inPlacePickerVisible

                        PickerSecurityLevel {
                            id: extInspectorSecurityInPlacePickerTumbler

                            objectName: "extInspectorSecurityInPlacePickerTumbler"
                            anchors.fill: parent
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: mapExtInspector.divisionLineColor
                            color: "transparent"
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                        inset: 0
                    }
                }

                Item {
                    id: extInspectorProject

                    property bool inPlacePickerVisible: false

                    // The project button, and a tap on the row: the in-place list or the pop-over.
                    function pickerRequested() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.useInPlacePickers) {
                            console.debug("TOGGLE Project TUMBLER")
                            inPlacePickerVisible = !inPlacePickerVisible
                            if (inPlacePickerVisible) {
                                QtHandler.resetProjectModelForSelector("extInspectorProjectInPlacePickerSelector")
                                extInspectorScrollView.autoScrollToTop(extInspectorProject)
                            }
                            return
                        }
                        console.debug("TRIGGER Project PICKER")
                        QtHandler.displayProjectPickerAt(extInspectorProject.x + extInspectorProjectPicker.x,
                                                         extInspectorScrollView.mapY2Scroll(extInspectorProject.y
                                                                                            + extInspectorProjectPicker.y),
                                                         mapExtInspector.itemUID, mapExtInspector.itemProjectUID,
                                                         mapExtInspector.itemModelIndex)
                    }

                    objectName: "extInspectorProject"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight + (inPlacePickerVisible ? 220 * mapExtInspector.pixelScaleFactor : 0)
                    focus: true

                    InspectorLabelLine {
                        id: extInspectorProjectLabelFrame

                        inspector: mapExtInspector
                        iconName: "project"
                        labelName: "extInspectorProjectLabel"
                        forwardsTap: true
                        onTapped: {
                            if (!mapExtInspector.itemIsReadOnly)
                                extInspectorProject.pickerRequested()
                        }

                        InspectorPickerButton {
                            id: extInspectorProjectPicker

                            inspector: mapExtInspector
                            objectName: "extInspectorProjectPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            visible: !mapExtInspector.itemIsReadOnly
                            iconName: "PickerTabProject14px"
                            onClicked: extInspectorProject.pickerRequested()
                        }

                        InspectorPickerTriangle {
                            inspector: mapExtInspector
                            button: extInspectorProjectPicker
                            visible: extInspectorProject.inPlacePickerVisible && extInspectorProjectPicker.visible
                        }
                    }

                    Item {
                        id: extInspectorProjectInPlacePicker

                        anchors.top: extInspectorProjectLabelFrame.bottom
                        anchors.topMargin: -1 * mapExtInspector.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorProject.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: mapExtInspector.divisionLineColor
                        }

                        PickerProject {
                            id: extInspectorProjectInPlacePickerSelector

                            objectName: "extInspectorProjectInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            projectUID: mapExtInspector.itemProjectUID
                            itemUID: mapExtInspector.itemUID
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize

                            // The picker has asked for the move already; the field follows at once.
                            onTriggered: {
                                QtHandler.endEdit(true)
                                QtHandler.closeAllPickers()
                                QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "aiprojects_uid",
                                                             selectedProjectUID)
                            }
                        }
                    }

                    InspectorDivisionLine {
                        inspector: mapExtInspector
                        inset: 0
                    }
                }

                Item {
                    id: extInspectorHistory

                    property int historyEntries: visualProgressModel.count

                    objectName: "extInspectorHistory"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                    focus: true

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }

                    Rectangle {
                        id: extInspectorHistoryLabelFrame

                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        Image {
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: 24 * mapExtInspector.pixelScaleFactor
                            source: "qrc:/QMLUI/Map/pics/timeline" + (mapExtInspector.inspectorDarkUIStyle ? "White" : "")
                                    + mapExtInspector.hidpi + ".png"
                        }

                        Text {
                            id: extInspectorHistoryLabel

                            objectName: "extInspectorHistoryLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            font: mapExtInspector.labelFont
                            color: mapExtInspector.deactivatedTextColor
                            renderType: mapExtInspector._globalFontRenderType
                            text: mapExtInspector.itemCreatedDTS.length > 0
                                  ? qsTr("Created: ") + mapExtInspector.itemCreatedDTS : qsTr("Progress History")
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1
                        color: mapExtInspector.divisionLineColor
                        visible: extInspectorHistory.historyEntries === 0
                                 && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                    }
                }

                GridView {
                    id: extInspectorProgressHistoryGrid

                    objectName: "extInspectorProgressHistoryGrid"
                    anchors.left: parent.left
                    anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                    cellWidth: width
                    cellHeight: 64 * mapExtInspector.pixelScaleFactor
                    height: count * cellHeight
                    interactive: false
                    clip: true
                    model: visualProgressModel

                    displaced: Transition {
                        NumberAnimation {
                            properties: "x,y"
                            easing.type: Easing.OutQuad
                        }
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        onSwipedRight: mapExtInspector._requestSlideOut()
                    }
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: extInspectorFooterFlap.height + 8 * mapExtInspector.pixelScaleFactor
                    color: "transparent"
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 1
                    color: mapExtInspector.divisionLineColor
                    visible: extInspectorHistory.historyEntries > 0
                             && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                }
            }
        }
    }

    // Scrolling the column closes every pop-over picker.

    VisualDataModel {
        id: visualProgressModel

        property bool unsafedReorderChanges: false

        delegate: Item {
            id: delegateRoot

            property int visualIndex: index
            property string myName: processedBy
            property string myUID: uid
            property alias actionCell: actionCell

            width: extInspectorProgressHistoryGrid.cellWidth
            height: extInspectorProgressHistoryGrid.cellHeight

            Item {
                id: icon

                width: extInspectorProgressHistoryGrid.cellWidth
                height: extInspectorProgressHistoryGrid.cellHeight

                MapExtProgressHistoryItemView {
                    id: actionCell

                    width: extInspectorProgressHistoryGrid.cellWidth
                    height: extInspectorProgressHistoryGrid.cellHeight
                    pixelScaleFactor: mapExtInspector.pixelScaleFactor
                    processedby: processedBy
                    results: model.results
                    progresspercent: progressPercent
                    entrydts: entryDTS
                    labelDetailsFont: mapExtInspector.labelDetailsFont
                    labelInfoFont: mapExtInspector.labelInfoFont
                    _globalFontRenderType: mapExtInspector._globalFontRenderType
                    divisionLineColor: mapExtInspector.divisionLineColor
                    deactivatedTextColor: mapExtInspector.deactivatedTextColor
                    deactivatedTextSubtitleColor: mapExtInspector.deactivatedTextSubtitleColor
                }
            }
        }
    }

    Rectangle {
        id: extInspectorFooterFlap

        objectName: "extInspectorFooterFlap"
        anchors.bottom: extInspectorFooter.top
        anchors.bottomMargin: -1 * mapExtInspector.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: (Platform.isWindowedDesktop(mapExtInspector.platformName_) ? 42 : 56) * mapExtInspector.pixelScaleFactor
        height: (Platform.isWindowedDesktop(mapExtInspector.platformName_) ? 16 : 32) * mapExtInspector.pixelScaleFactor
        color: mapExtInspector.divisionLineColor
        radius: 1 * mapExtInspector.pixelScaleFactor
        visible: !mapExtInspector.itemIsReadOnly

        Image {
            anchors.centerIn: parent
            width: 24 * mapExtInspector.pixelScaleFactor
            height: 24 * mapExtInspector.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/" + (extInspectorFooter.footerFlapExpanded ? "xaFooterFlapDown" : "xaFooterFlapUp")
                    + mapExtInspector.hidpi + ".png"
        }

        MouseArea {
            objectName: "extInspectorFooterFlapMouseArea"
            anchors.fill: parent
            onClicked: extInspectorFooter.footerFlapExpanded = !extInspectorFooter.footerFlapExpanded
        }
    }

    Rectangle {
        id: extInspectorFooter

        property bool footerFlapExpanded: false

        // Adds the slider's value as a progress entry, with the note while unfolded.
        function addProgress() {
            if (mapExtInspector.itemIsReadOnly)
                return
            extInspectorScrollView.autoScrollToTop(extInspectorHistory)
            QtHandler.addProgress(mapExtInspector.itemUID, extInsptectorProgressSlider.value,
                                  footerFlapExpanded ? extInspectorProgressNotePreview.text : "")
            extInspectorProgressNotePreview.text = ""
        }

        objectName: "extInspectorFooter"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        color: mapExtInspector.footerBackgroundColor
        visible: true
        height: extInspectorFooterColumn.visible ? extInspectorFooterColumn.height : 0

        Column {
            id: extInspectorFooterColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: extInspectorFooter.footerFlapExpanded || mapExtInspector.height > 460 * mapExtInspector.pixelScaleFactor

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1
                color: mapExtInspector.divisionLineColor
            }

            Rectangle {
                id: extInspectorProgressInput

                anchors.left: parent.left
                anchors.right: parent.right
                height: mapExtInspector.labelLineHeight
                        + (extInspectorFooter.footerFlapExpanded ? 96 * mapExtInspector.pixelScaleFactor : 0)
                color: "transparent"

                MouseArea {
                    anchors.fill: parent
                    onClicked: extInspectorFooter.addProgress()
                }

                Rectangle {
                    id: extInspectorProgressLabelFrame

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: mapExtInspector.labelLineHeight
                    color: "transparent"
                    focus: true

                    Image {
                        anchors.left: parent.left
                        anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24 * mapExtInspector.pixelScaleFactor
                        height: 24 * mapExtInspector.pixelScaleFactor
                        source: "qrc:/QMLUI/Map/pics/xaProgressInput4" + (mapExtInspector.inspectorDarkUIStyle ? "White" : "")
                                + mapExtInspector.hidpi + ".png"
                    }

                    Rectangle {
                        id: extInsptectorProgressPercentPicker

                        anchors.left: parent.left
                        anchors.leftMargin: 44 * mapExtInspector.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 46 * mapExtInspector.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: mapExtInspector.labelLineHeight
                        color: "transparent"

                        XAProgressSlider {
                            id: extInsptectorProgressSlider

                            function updateLabelColor() {
                                extInsptectorProgressSliderLabel.color = value < 10 ? mapExtInspector.deactivatedTextColor
                                                                                    : mapExtInspector.activatedTextColor
                            }

                            objectName: "extInsptectorProgressSlider"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 180 * mapExtInspector.pixelScaleFactor
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            darkBackgroundStyle: mapExtInspector.inspectorDarkUIStyle
                            segmentRadius: mapExtInspector.pickerButtonRadius
                            markerActiveColor: mapExtInspector.markerActiveColor
                            enabled: !mapExtInspector.itemIsReadOnly

                            onValueChanged: {
                                extInsptectorProgressSliderLabel.text = value + "%"
                                updateLabelColor()
                            }
                        }

                        Text {
                            id: extInsptectorProgressSliderLabel

                            objectName: "extInsptectorProgressSliderLabel"
                            anchors.left: extInsptectorProgressSlider.right
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            font: mapExtInspector.labelDetailsFont
                            color: mapExtInspector.deactivatedTextColor
                            renderType: mapExtInspector._globalFontRenderType
                            text: "0%"
                        }
                    }

                    Rectangle {
                        id: extInspectorProgressAddButton

                        objectName: "extInspectorProgressAddButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * mapExtInspector.pixelScaleFactor
                        height: mapExtInspector.pickerButtonSize
                        radius: mapExtInspector.pickerButtonRadius
                        color: "#4d9adf"
                        visible: !mapExtInspector.itemIsReadOnly

                        Image {
                            anchors.centerIn: parent
                            width: 24 * mapExtInspector.pixelScaleFactor
                            height: 24 * mapExtInspector.pixelScaleFactor
                            source: "qrc:/QMLUI/Map/pics/xaProgressAdd" + mapExtInspector.hidpi + ".png"
                        }
                    }

                    MouseArea {
                        id: extInspectorProgressAddButtonMouseArea

                        objectName: "extInspectorProgressAddButtonMouseArea"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 48 * mapExtInspector.pixelScaleFactor
                        onClicked: extInspectorFooter.addProgress()
                    }
                }

                Rectangle {
                    anchors.top: extInspectorProgressLabelFrame.bottom
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * mapExtInspector.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * mapExtInspector.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8 * mapExtInspector.pixelScaleFactor
                    color: "#feffd3"
                    clip: true
                    visible: extInspectorFooter.footerFlapExpanded

                    TextArea {
                        id: extInspectorProgressNotePreview

                        objectName: "extInspectorProgressNotePreview"
                        anchors.fill: parent
                        anchors.margins: 8 * mapExtInspector.pixelScaleFactor
                        frameVisible: false
                        textFormat: TextEdit.PlainText
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        selectByMouse: true
                        selectByKeyboard: true
                        activeFocusOnPress: true
                        focus: false
                        style: TextAreaStyle {
                            textColor: "black"
                            selectionColor: "#52a2ff"
                            selectedTextColor: "black"
                            backgroundColor: "#feffd3"
                        }
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1
                color: mapExtInspector.divisionLineColor
            }

            Rectangle {
                id: extInspectorMarkerColor

                anchors.left: parent.left
                anchors.right: parent.right
                height: 36 * mapExtInspector.pixelScaleFactor
                color: "transparent"

                AIActionDetailsColorInput {
                    id: extInspectorMarkerColorPicker

                    objectName: "extInspectorMarkerColorPicker"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 8 * mapExtInspector.pixelScaleFactor
                    height: 20 * mapExtInspector.pixelScaleFactor
                    pixelScaleFactor: mapExtInspector.pixelScaleFactor
                    isEditable: !mapExtInspector.itemIsReadOnly

                    // A load reports the loaded marker too; only the user's pick writes.
                    onTriggered: {
                        if (mapExtInspector.itemIsLoading)
                            return
                        QtHandler.endEdit(true)
                        QtHandler.closeAllPickers()
                        if (!mapExtInspector.itemIsReadOnly)
                            QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "consulted", newColor)
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1
                color: mapExtInspector.divisionLineColor
            }

            Rectangle {
                id: extInspectorAID

                anchors.left: parent.left
                anchors.right: parent.right
                height: 36 * mapExtInspector.pixelScaleFactor
                color: "transparent"

                AIActionDetailsAIDInput {
                    id: extInspectorAIDPicker

                    objectName: "extInspectorAIDPicker"
                    anchors.fill: parent
                    buttonFont: mapExtInspector.labelAIDPickerFont
                    labelColor: mapExtInspector.footerAIDLabelColor
                    selectedColor: mapExtInspector.footerAIDSelectedBackgroundColor
                    deselectedColor: mapExtInspector.footerAIDDeselectedBackgroundColor
                    _globalFontRenderType: mapExtInspector._globalFontRenderType

                    onTriggered: {
                        QtHandler.endEdit(true)
                        QtHandler.closeAllPickers()
                        if (!mapExtInspector.itemIsReadOnly)
                            QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "task_type", newAIDType)
                    }
                }
            }
        }
    }

    // The sources of a new attachment on a phone, beside the attachment row's "+".
    PickerForStringList {
        id: addAttachmentActionPicker

        title: qsTr("Add Attachment")
        visible: false
        width: 240 * mapExtInspector.pixelScaleFactor
        lineCount: model === undefined ? 0 : model.length
        pixelScaleFactor: mapExtInspector.pixelScaleFactor
        positioningTarget: mapExtInspector
        direction: 2
        pointToX: extInspectorAttachmentAddPicker.x
        pointToY: y + Math.round(height / 2)
        y: extInspectorAttachments.y - extInspectorScrollView.flickableItem.contentY + extInspectorScrollView.y
           - Math.round(height / 2) + mapExtInspector.labelLineHeight / 2

        onListSelectionChanged: {
            visible = false
            QtHandler.addAttachmentActionPickerSelection(index, mapExtInspector.itemUID)
            resetSelection()
        }
    }
}
