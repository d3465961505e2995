import QtQuick 2.12
import com.zanderwick.XAQuickItemViewDrag 1.0
import "../imports/XAComponents"
import "ItemViewTreeParts.js" as RowParts

// One row of the task list: a task (checkbox, priority, title, tags, pills,
// flag, note preview) or a header row for a project, context or section. The
// task view controller fills the item properties and calls the functions
// below by name; clicks go back to it through QtHandler.
Rectangle {
    id: itemView

    // Environment and capabilities.
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int uiStyle: 0
    property int _globalFontRenderType: Text.NativeRendering
    property int _itemContainerWidth: 300 * pixelScaleFactor
    property int _itemLevel: 0
    property bool itemIsReadOnly: false
    property bool isFlatModel: true
    property bool itemIsDragable: !itemIsReadOnly && itemUID !== recentlyCompletedUID_
                                  && itemUID.indexOf("INTERNAL") !== 0 && itemType === ""
    // A read-only task is not dragged, but a click on it still selects it.
    readonly property bool bodyTakesClicks_: itemIsDragable
                                             || (itemIsReadOnly && itemType === "" && itemUID.indexOf("INTERNAL") !== 0)
    property int currentProjectType: qtCurrentProjectType
    // A controller without the touch drag style has no such method.
    property bool mobileDragStyle: QtHandler && QtHandler.uiFeatureMobileDrag ? QtHandler.uiFeatureMobileDrag() : false

    // Row data.
    property var itemModelIndex
    property string itemCurrentListUID: ""
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    // The controller writes the identity for each row the scene shows.
    property string itemUID: ""
    property string itemProjectUID: ""
    property string itemSuperUID: ""
    property string itemType: ""
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property int itemBackgroundColor: 0
    property int itemStatus: 0
    property int itemRunstatus: 0
    property string itemIconPathSelected: ""
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemProjectType: 0
    property string itemProjectName: ""
    property string itemCompletedDTS: ""
    property string itemReviewSQLDTS: ""
    property string itemStartSQLDTS: ""
    property string itemEndSQLDTS: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property bool itemReviewDTSIsOverdue: false
    property bool itemStartDTSIsOverdue: false
    property bool itemEndDTSIsOverdue: false
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0
    property int contextPillCount: 0
    // Values of the task the row is given along with those it shows.
    property int itemDurationInMinutes: 0
    property string itemRepeatPattern: ""
    property string itemCreatedDTS: ""
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0

    // Tree state.
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemCollapseIsTemporaryForDrag: false
    property int layoutCollapsedIndicatorStyle: 0

    // Fonts and text colours.
    property int buttonFontSize: (isMobilePlatform_ ? 15 : 12) * pixelScaleFactor
    property font buttonFont: lightFont_(buttonFontSize)
    property int layoutFontSize: (platformName_ === "winrt" ? 25 : 13) * pixelScaleFactor
    property font layoutFont: lightFont_(layoutFontSize)
    property int layoutPickerButtonFontSize: (platformName_ === "osx" ? 12 : 11) * pixelScaleFactor
    property font layoutPickerButtonFont: lightFont_(layoutPickerButtonFontSize)
    property int layoutTimeFontSize: (platformName_ === "osx" ? 10 : 9) * pixelScaleFactor
    property font layoutTimeFont: lightFont_(layoutTimeFontSize)
    property int layoutDurationFontSize: (platformName_ === "osx" ? 10 : 9) * pixelScaleFactor
    property font layoutDurationFont: lightFont_(layoutDurationFontSize)
    property int longPressInfoFontSize: 17 * pixelScaleFactor
    property font longPressInfoFont: lightFont_(longPressInfoFontSize)
    property string layoutNoteFontName: "Arial"
    property int layoutNoteFontSize: 11 * pixelScaleFactor
    property int layoutNoteScaledFontSize: 11 * pixelScaleFactor
    property int layoutNoteFontWeight: Font.Light
    property color deactivatedTextColor: "#9a9a9a"
    property color layoutNotePreviewColor: RowParts.rowColors.notePreview

    // Look and style.
    property int layoutBorderWidth: 1
    property int backgroundRadius: 0
    property color backgroundColor: "#d9d9d9"
    property color selectionColor: "#4d9adf"
    property color specialColor: platformName_ === "ios" ? "#161616" : RowParts.rowColors.headerBody
    // The row's body as the colour styles paint it, before a deleted task's tint.
    property color untintedBody_: "white"
    property color backgroundColorCC1: RowParts.markerTints[1]
    property color backgroundColorCC2: RowParts.markerTints[2]
    property color backgroundColorCC3: RowParts.markerTints[3]
    property color backgroundColorCC4: RowParts.markerTints[4]
    property color backgroundColorCC5: RowParts.markerTints[5]
    property color backgroundColorCC6: RowParts.markerTints[6]
    property color backgroundColorCC7: RowParts.markerTints[7]
    property color backgroundColorBar1: RowParts.markerBars[1]
    property color backgroundColorBar2: RowParts.markerBars[2]
    property color backgroundColorBar3: RowParts.markerBars[3]
    property color backgroundColorBar4: RowParts.markerBars[4]
    property color backgroundColorBar5: RowParts.markerBars[5]
    property color backgroundColorBar6: RowParts.markerBars[6]
    property color backgroundColorBar7: RowParts.markerBars[7]
    property int nodeStyle: 0
    property int mapStyle: 0
    property int colorMarkerStyle: 0
    property bool layoutExpanded: qtLayoutExpanded
    property int layoutDisplayNotePreviewLines: qtLayoutDisplayNotePreviewLines
    property int titleHeight: 14 * pixelScaleFactor

    // State flags.
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool isValidDropTarget: true
    property bool inDragOperation: false
    property bool inLongPressOperation: false

    // Drag-over and swipe state.
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    property bool accessoryButtonPartiallyVisible: false
    property bool accessoryButtonFullyVisible: false
    property bool accessoryButtonVisible: accessoryButtonPartiallyVisible || accessoryButtonFullyVisible
    property bool swipeStarted: false
    property bool swipeOngoing: false

    readonly property string recentlyCompletedUID_: "INTERNAL RECENTLY COMPLETED"
    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property bool isMobilePlatform_: platformName_ === "ios" || platformName_ === "android"
    readonly property bool isTouchPlatform_: isMobilePlatform_ || platformName_ === "winrt"
    // Room under the title for the pill line.
    readonly property real titleBottomMargin_: {
        var allowance = isTouchPlatform_ ? 2 : 0
        if (projectPillRect.visible || reviewDatePillRect.visible || startDatePillRect.visible
                || dueDatePillRect.visible)
            return projectPillRect.height + (allowance + 2) * pixelScaleFactor
        if (contextPillRect.visible)
            return contextPillRect.height + (allowance + 2) * pixelScaleFactor
        return 2 * pixelScaleFactor
    }

    function dropMarkerShownFor_(segment) {
        return isValidDropTarget && showDragOverMarker && !inDragOperation && showDragOverMarkerInSegment === segment
    }

    function lightFont_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({ pixelSize: size })
    }

    function setTitle(title) {
        itemTitle = title
        // Also when unchanged: a refused edit shows the stored title again.
        mirrorTitle_()
    }

    function mirrorTitle_() {
        itemTitleInput.text = itemTitle
        itemTitleInput.defaultText = itemTitle
    }

    function setStatus(status) {
        itemStatus = status
    }

    function setRunstatus(status) {
        itemRunstatus = status
    }

    function select(multi) {
        isPartOfMultiselection = multi
        isSelected = true
    }

    function deselect() {
        itemTitleInput.deactivateControl()
        isSelected = false
        isPartOfMultiselection = false
    }

    function changeSelectionToMe(modifiers) {
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemType, itemModelIndex, modifiers)
        itemView.forceActiveFocus()
    }

    function startEdit() {
        if (isEditing)
            return
        itemTitleInput.activateControl(true)
        isEditing = true
        isSelected = true
    }

    function endEdit(success) {
        if (!isEditing)
            return
        var edited = itemTitleInput.text
        // A blank title is no title: it keeps the stored one.
        if (success && edited.trim() === "")
            success = false
        if (success && edited !== itemTitleInput.defaultText) {
            QtHandler.dataChangedByIndex(itemModelIndex, itemType, "name", edited)
            // A refusal has put the stored title back meanwhile.
            itemTitleInput.defaultText = itemTitleInput.text
        } else if (!success) {
            itemTitleInput.text = itemTitleInput.defaultText
        }
        itemTitleInput.deactivateControl()
        isEditing = false
    }

    function enableEditMode() {
        isEditable = true
    }

    function disableEditMode() {
        isEditable = false
    }

    function disableDragMode() {
        isDragable = false
    }

    function disableDropMode() {
        isValidDropTarget = false
    }

    function setNodeLabelFont(font) {
        layoutFont = font
    }

    function setNotesFont(family, size, weight) {
        layoutNoteFontName = family
        layoutNoteFontSize = Math.ceil(size)
        layoutNoteFontWeight = weight
        layoutNoteScaledFontSize = Math.ceil(layoutNoteFontSize * pixelScaleFactor)
        if (6 * pixelScaleFactor > layoutNoteScaledFontSize)
            layoutNoteScaledFontSize = 6 * pixelScaleFactor
        setMapStyle(mapStyle)
    }

    function setMapStyle(style) {
        mapStyle = style
        if (style !== 2)
            return
        var base = (isMobilePlatform_ ? 48 : 44) * pixelScaleFactor
        titleHeight = base
        var rowHeight = base
        if (layoutExpanded && itemNotePreview !== "") {
            // The preview is drawn at the note size, already scaled by the caller.
            var lineSize = Math.max(layoutNoteFontSize, 6 * pixelScaleFactor)
            rowHeight += lineSize * 1.2 * layoutDisplayNotePreviewLines + 5 * pixelScaleFactor
        }
        height = rowHeight + platformHeightAdjust()
    }

    function platformHeightAdjust() {
        if (platformName_ === "windows")
            return 5 * pixelScaleFactor
        if (platformName_ === "winrt")
            return 4 * pixelScaleFactor
        return 0
    }

    function setNodeStyle(style) {
        nodeStyle = style
        var look = RowParts.nodeLooks[style]
        if (look !== undefined) {
            backgroundRadius = look.radius
            layoutBorderWidth = 0
            backgroundColor = look.color
            bottomLine.visible = look.line
        }
        loadBackgroundColor()
    }

    function setColorMarkerStyle(style) {
        colorMarkerStyle = style
        loadBackgroundColor()
    }

    function setCollapsedIndicatorStyle(style) {
        layoutCollapsedIndicatorStyle = style
    }

    function remove() {
        itemView.destroy()
    }

    function loadBackgroundColor() {
        var body = untintedBody_
        if (itemType === "") {
            widgetFrame.indicatorColor = ""
            var n = itemBackgroundColor
            var marked = n >= 1 && n <= 7
            if (colorMarkerStyle === 0) {
                itemColorMarker.visible = false
                body = RowParts.taskBody(backgroundColor, colorMarkerStyle, n)
            } else if (colorMarkerStyle === 1) {
                body = RowParts.taskBody(backgroundColor, colorMarkerStyle, n)
                itemColorMarker.visible = marked
                if (marked)
                    itemColorMarker.color = itemView["backgroundColorBar" + n]
            }
        } else {
            widgetFrame.indicatorColor = "White"
            body = itemUID === recentlyCompletedUID_ ? "transparent" : specialColor
        }
        untintedBody_ = body
        // A deleted task's row is tinted red over its own body, light enough
        // that its texts stay readable over every background.
        if (itemDeleted) {
            widgetFrame.indicatorColor = ""
            widgetFrame.color = RowParts.deletedBody(body)
        } else {
            widgetFrame.color = body
        }
    }

    function updateSelectionMarker() {
        var shown = (platformName_ === "osx" || platformName_ === "windows") && isSelected && itemType === ""
                && !itemCompleted && !isPartOfMultiselection && isEditable && !itemIsReadOnly
        contextAndRACIPicker.visible = shown
        timeAndRepeatPicker.visible = shown
    }

    // The data a drag of this row carries: the whole selection when the row
    // is part of one, else the task itself.
    function composeDragMimeData() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragData()
        var data = {}
        data["vellomarin/aiitems_id"] = itemUID
        data["vellomarin/drag/source/aiprojects_uid"] = itemProjectUID
        data["vellomarin/drag/source/type"] = currentProjectType
        return data
    }

    function composeDragKeys() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragKeys()
        return ["vellomarin/aiitems_id", "vellomarin/drag/source/aiprojects_uid", "vellomarin/drag/source/type"]
    }

    // Also reached from the keyboard, so it works while the strips are hidden.
    function contextPickerRequested(raciType) {
        var cell = RowParts.contextCellTypes.indexOf(raciType)
        if (cell < 0)
            return
        var x = contextAndRACIPicker.x + cell * (contextAndRACIPicker.tabWidth + contextAndRACIPicker.tabSpacing)
        QtHandler.displayContextPickerAt(x, contextAndRACIPicker.y, itemView, raciType, false, itemModelIndex)
    }

    // A picker strip's width: its cells side by side inside its margins.
    function stripWidth_(strip, cellCount) {
        return cellCount * strip.tabWidth + (cellCount - 1) * strip.tabSpacing + 2 * (strip.tabSpacing + strip.lrMargin)
    }

    function datePickerRequested(field) {
        if (field !== "" && field !== "review_dt")
            return
        QtHandler.displayDatePickerAt("review_dt", timeAndRepeatPicker.x, timeAndRepeatPicker.y, itemView, false,
                                      itemModelIndex)
    }

    function repeatPickerRequested_() {
        QtHandler.displayRepeatPickerAt(timeAndRepeatPicker.x + timeAndRepeatPicker.tabWidth
                                        + timeAndRepeatPicker.tabSpacing, timeAndRepeatPicker.y, itemView, false,
                                        itemModelIndex)
    }

    function startSwipeAction() {
        swipeStarted = true
    }

    function endSwipeAction() {
        swipeStarted = false
    }

    function hideAccessoryButtons() {
        widgetFrame.anchors.leftMargin = 0
        swipeButtonLeftSide_.visible = false
        widgetFrame.anchors.rightMargin = 0
        swipeButtonRightSide_.visible = false
        accessoryButtonPartiallyVisible = false
        accessoryButtonFullyVisible = false
    }

    function resetAccessoryButton() {
        swipeButtonLeftSide_.visible = false
        swipeButtonRightSide_.visible = false
        endSwipeAction()
    }

    function enableRightAccessoryButton() {
        swipeButtonRightSide_.visible = true
    }

    function showRightAccessoryButton() {
        swipeButtonRightSide_.visible = true
        accessoryButtonFullyVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (accessoryButtonVisible)
            return
        swipeButtonLeftSide_.visible = false
        swipeButtonRightSide_.visible = false
    }

    // Moves the row frame by a swipe of `distance` towards `button`'s side.
    function swipeTo_(button, distance) {
        startSwipeAction()
        var shift = distance
        if (distance >= button.width) {
            shift = button.width
            accessoryButtonFullyVisible = true
            swipeOngoing = false
        } else {
            QtHandler.lockScrollInList()
            accessoryButtonPartiallyVisible = true
            swipeOngoing = true
        }
        var inset = widgetFrame.radius > 0 ? 4 * pixelScaleFactor : 0
        if (button === swipeButtonRightSide_)
            widgetFrame.anchors.rightMargin = shift + inset
        else
            widgetFrame.anchors.leftMargin = shift + inset
        button.opacity = shift / button.width
        button.visible = true
    }

    function handleDoubleClickAction() {
        if (itemType !== "") {
            QtHandler.showLibraryInspector()
            return
        }
        if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
            QtHandler.showTaskInspector()
        else if (itemIsReadOnly)
            QtHandler.edit() // refused, and the controller says why
        else
            itemTitleInput.activateControl(true)
    }

    // A click that selects the row; the inspector follows when the user wants it.
    function selectByClick_(modifiers) {
        changeSelectionToMe(modifiers)
        if (QtHandler.autoshowTaskInspector())
            QtHandler.showTaskInspector()
    }

    // The text commands of the controller, relayed to the open title editor.
    function hasSelectedText() {
        return itemTitleInput.hasSelectedText()
    }

    function selectedText() {
        return itemTitleInput.selectedText()
    }

    function deleteSelectedText() {
        itemTitleInput.deleteSelectedText()
    }

    function pasteText(text) {
        itemTitleInput.pasteText(text)
    }

    function undo() {
        itemTitleInput.undo()
    }

    function redo() {
        itemTitleInput.redo()
    }

    function isUndoAvailable() {
        return itemTitleInput.isUndoAvailable()
    }

    function isRedoAvailable() {
        return itemTitleInput.isRedoAvailable()
    }

    function selectAll() {
        itemTitleInput.selectAll()
    }

    objectName: "ItemViewTreeNode"
    color: "transparent"
    border.color: "#444444"
    border.width: 0
    focus: true
    width: 300 * pixelScaleFactor
    height: 40 * pixelScaleFactor

    onItemTitleChanged: mirrorTitle_()
    // The preview takes lines of its own.
    onItemNotePreviewChanged: setMapStyle(mapStyle)
    onItemBackgroundColorChanged: loadBackgroundColor()
    // A row scene shows one row after another: a header's colour follows its
    // kind, the recently completed section's its uid.
    onItemTypeChanged: {
        loadBackgroundColor()
        updateSelectionMarker()
    }
    onItemUIDChanged: loadBackgroundColor()
    // A task moved to the trash keeps its colour index, so this repaints it too.
    onItemDeletedChanged: loadBackgroundColor()
    onIsSelectedChanged: updateSelectionMarker()
    onIsPartOfMultiselectionChanged: updateSelectionMarker()
    // The inline pickers follow the task's state, not only the selection.
    onItemCompletedChanged: updateSelectionMarker()
    onIsEditableChanged: updateSelectionMarker()
    onItemIsReadOnlyChanged: updateSelectionMarker()

    // Scrolls the list while a drag of this row runs.
    Timer {
        id: dragScrollTimer

        interval: 50
        repeat: true
        running: false

        onTriggered: QtHandler.dragScrollTreeTrigger()
    }

    Rectangle {
        id: swipeButtonLeftSide_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * itemView.pixelScaleFactor
        radius: widgetFrame.radius
        color: RowParts.rowColors.doneButton
        visible: false

        Loader {
            anchors.fill: parent
            active: parent.visible

            sourceComponent: Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: RowParts.rowColors.swipeLabel
                font: itemView.buttonFont
                renderType: itemView._globalFontRenderType
                text: itemView.itemCompleted ? qsTr("Undo") : qsTr("DONE")
            }
        }
    }

    Rectangle {
        id: swipeButtonRightSide_

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * itemView.pixelScaleFactor
        radius: widgetFrame.radius
        color: itemView.itemDeleted ? RowParts.rowColors.undeleteButton : RowParts.rowColors.deleteButton
        visible: false

        Loader {
            anchors.fill: parent
            active: parent.visible

            sourceComponent: Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: RowParts.rowColors.swipeLabel
                font: itemView.buttonFont
                renderType: itemView._globalFontRenderType
                text: itemView.itemDeleted ? qsTr("Undelete") : qsTr("Delete")
            }
        }
    }

    Rectangle {
        id: widgetFrame

        property string indicatorColor: ""

        anchors.fill: parent
        anchors.leftMargin: 0
        anchors.rightMargin: 0
        color: "white"
        opacity: itemView.itemCompleted || itemView.itemDeleted ? RowParts.rowColors.doneOpacity : 1
        radius: itemView.backgroundRadius
        antialiasing: itemView.backgroundRadius !== 0
        border.width: itemView.layoutBorderWidth
        border.color: itemView.border.color
        clip: true

        Rectangle {
            id: background

            anchors.fill: parent
            color: "transparent"

            XAQuickItemViewDrag {
                id: xaQuickItemViewDrag

                anchors.fill: parent
                visible: !itemView.mobileDragStyle && itemView.bodyTakesClicks_
                enabled: visible
                label: itemView.itemTitle
                multiSelection: itemView.isPartOfMultiselection
                dragEnabled: itemView.isDragable && itemView.itemIsDragable
                inSwipeAction: itemView.accessoryButtonVisible

                onClicked: itemView.selectByClick_(modifiers)
                onDoubleClicked: itemView.handleDoubleClickAction()
                onNeedsMimeDataForDrag: {
                    mimeData = itemView.composeDragMimeData()
                    keys = itemView.composeDragKeys()
                }
                onDragStarted: {
                    if (!itemView.isDragable)
                        return
                    dragScrollTimer.start()
                    itemView.inDragOperation = true
                }
                onDragFinished: {
                    dragScrollTimer.stop()
                    itemView.inDragOperation = false
                    // A move taken by any receiver leaves this list stale.
                    if (dropAction === Qt.MoveAction)
                        QtHandler.reloadAfterDrag()
                }
            }

            MouseArea {
                id: itemRightMouseArea

                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: !itemView.mobileDragStyle
                enabled: visible

                onClicked: {
                    itemView.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                    mouse.accepted = true
                }
            }

            Item {
                id: displayAsTaskBackground

                // The repeat caption's distance from the right edge: left of
                // the selected row's picker strips while they show.
                readonly property real repeatCaptionRightInset_: contextAndRACIPicker.visible
                    ? width - mapFromItem(itemView, contextAndRACIPicker.x, 0).x + 4 * itemView.pixelScaleFactor
                    : 4 * itemView.pixelScaleFactor
                // The pill line ends short of the tags and the flag, and of
                // the picker strips while they show: they never cover a pill.
                readonly property real pillLineRightInset_: contextAndRACIPicker.visible
                    ? Math.max(72 * itemView.pixelScaleFactor, repeatCaptionRightInset_)
                    : 72 * itemView.pixelScaleFactor

                anchors.fill: parent
                anchors.bottomMargin: itemView.layoutExpanded ? itemView.height - itemView.titleHeight : 0
                anchors.rightMargin: itemView.isFlatModel ? 0 : expandCollapseIndicator.width
                visible: itemView.itemType === ""

                XACheckboxButton {
                    id: itemCompletedImage

                    anchors.left: parent.left
                    anchors.leftMargin: 12 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 25 * itemView.pixelScaleFactor
                    height: 22 * itemView.pixelScaleFactor
                    pixelScaleFactor: itemView.pixelScaleFactor
                    isChecked: itemView.itemCompleted

                    onClicked: {
                        itemView.changeSelectionToMe(0)
                        QtHandler.toggleCompletedForIndex(itemView.itemModelIndex)
                    }
                }

                XAPriorityButton {
                    id: itemPriorityButton

                    anchors.left: itemCompletedImage.right
                    anchors.leftMargin: 4 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6 * itemView.pixelScaleFactor
                    height: 20 * itemView.pixelScaleFactor
                    pixelScaleFactor: itemView.pixelScaleFactor
                    priority: itemView.itemPriority

                    onClicked: {
                        itemView.changeSelectionToMe(0)
                        if (itemView.isTouchPlatform_ || itemView.itemIsReadOnly)
                            return
                        QtHandler.displayPriorityPickerAt(x, y + height / 2, itemView, itemView.itemModelIndex)
                    }
                }

                Item {
                    id: rightBoundInfoTags

                    anchors.right: parent.right
                    anchors.rightMargin: itemFlaggedActionArea.width - 4 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: 18 * itemView.pixelScaleFactor
                    width: rightBoundInfoTagsRow.implicitWidth

                    Row {
                        id: rightBoundInfoTagsRow

                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        spacing: 2 * itemView.pixelScaleFactor

                        // Each cell's content is made when the cell first shows.
                        Item {
                            id: attachmentCell

                            width: 16 * itemView.pixelScaleFactor
                            height: parent.height
                            visible: itemView.itemAttachmentCount > 0

                            Loader {
                                anchors.fill: parent
                                active: attachmentCell.visible

                                sourceComponent: Item {
                                    Image {
                                        id: itemAttachmentImage

                                        anchors.centerIn: parent
                                        width: 14 * itemView.pixelScaleFactor
                                        height: 13 * itemView.pixelScaleFactor
                                        smooth: true
                                        source: "qrc:/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip" + itemView.hidpi
                                                + ".png"

                                        MouseArea {
                                            id: itemAttachmentMouseArea

                                            anchors.fill: parent
                                            acceptedButtons: Qt.LeftButton
                                            visible: !itemView.isMobilePlatform_

                                            onPressed: {
                                                itemView.changeSelectionToMe(0)
                                                QtHandler.goToAttachmentForItem(itemView.itemUID)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            id: progressCell

                            width: 16 * itemView.pixelScaleFactor
                            height: parent.height
                            visible: itemView.itemProgress > 0

                            Loader {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 5 * itemView.pixelScaleFactor
                                active: progressCell.visible

                                sourceComponent: XAProgressButton {
                                    progress: itemView.itemProgress
                                }
                            }
                        }

                        Item {
                            id: durationCell

                            width: (durationLabelLoader_.item ? durationLabelLoader_.item.implicitWidth : 0)
                                   + 4 * itemView.pixelScaleFactor
                            height: parent.height
                            visible: itemView.itemDuration !== ""

                            Loader {
                                id: durationLabelLoader_

                                anchors.centerIn: parent
                                active: durationCell.visible

                                sourceComponent: Text {
                                    id: itemDurationLabel

                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font: itemView.layoutDurationFont
                                    renderType: itemView._globalFontRenderType
                                    textFormat: Text.PlainText
                                    color: RowParts.rowColors.detailText
                                    smooth: true
                                    text: itemView.itemDuration
                                }
                            }
                        }

                        Item {
                            id: noteCell

                            width: 16 * itemView.pixelScaleFactor
                            height: parent.height
                            visible: itemView.itemHasNote

                            Loader {
                                anchors.centerIn: parent
                                width: 12 * itemView.pixelScaleFactor
                                height: 8 * itemView.pixelScaleFactor
                                active: noteCell.visible

                                sourceComponent: XANoteButton {
                                    id: itemNoteImage

                                    pixelScaleFactor: itemView.pixelScaleFactor

                                    onClicked: {
                                        itemView.changeSelectionToMe(0)
                                        if (!itemView.isMobilePlatform_)
                                            QtHandler.showCommentInspectorForItem(itemView.itemUID)
                                    }
                                }
                            }
                        }

                        Item {
                            id: aidCell

                            width: 18 * itemView.pixelScaleFactor
                            height: parent.height
                            visible: itemView.itemAIDType >= 0 && itemView.itemProjectType > 0

                            Loader {
                                anchors.fill: parent
                                active: aidCell.visible

                                sourceComponent: Item {
                                    Rectangle {
                                        id: aidTag

                                        anchors.centerIn: parent
                                        width: 16 * itemView.pixelScaleFactor
                                        height: 16 * itemView.pixelScaleFactor
                                        radius: height
                                        color: RowParts.rowColors.aidTag
                                        border.width: 1
                                        border.color: RowParts.rowColors.detailText
                                        smooth: true

                                        Text {
                                            id: aidTagTitle

                                            anchors.fill: parent
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            color: RowParts.rowColors.detailText
                                            smooth: true
                                            renderType: itemView._globalFontRenderType
                                            font: itemView.lightFont_((itemView.platformName_ === "windows" ? 14 : 11)
                                                                      * itemView.pixelScaleFactor)
                                            text: itemView.itemAIDType === 1 ? qsTr("I")
                                                                             : itemView.itemAIDType === 2 ? qsTr("D")
                                                                                                          : qsTr("A")
                                        }
                                    }

                                    MouseArea {
                                        id: itemAIDMouseArea

                                        anchors.fill: parent
                                        acceptedButtons: Qt.LeftButton
                                        visible: !itemView.isMobilePlatform_

                                        onPressed: {
                                            itemView.changeSelectionToMe(0)
                                            QtHandler.displayAIDPickerAt(aidCell.x + rightBoundInfoTags.x
                                                                         + Math.ceil(aidCell.width / 2),
                                                                         aidCell.y + aidTag.height / 2, itemView,
                                                                         itemView.itemModelIndex)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Made for completed tasks only.
                Loader {
                    anchors.top: parent.top
                    anchors.topMargin: 1 * itemView.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: itemFlaggedActionArea.width
                    active: itemView.itemCompleted

                    sourceComponent: Text {
                        id: itemNextReviewLabel

                        horizontalAlignment: Text.AlignRight
                        text: itemView.itemCompletedDTS
                        textFormat: Text.PlainText
                        color: RowParts.rowColors.completedText
                        font: itemView.layoutTimeFont
                        renderType: itemView._globalFontRenderType
                    }
                }

                // Made for repeating tasks only.
                Loader {
                    anchors.fill: parent
                    active: itemView.itemRepeatReviewDTS !== ""

                    sourceComponent: Item {
                        Text {
                            id: itemRepeatReviewLabel

                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3 * itemView.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: displayAsTaskBackground.repeatCaptionRightInset_
                            // At most the room right of the project and date pills, less
                            // 20: a narrow row cuts the line short instead of letting it
                            // run over the pills and out of the row.
                            width: Math.max(0, Math.min(implicitWidth, parent.width - anchors.rightMargin
                                                        - infoPillRow.x - infoPillRow.width
                                                        - 20 * itemView.pixelScaleFactor))
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            text: itemView.itemRepeatReviewDTS
                            textFormat: Text.PlainText
                            color: RowParts.rowColors.detailText
                            font: itemView.layoutTimeFont
                            renderType: itemView._globalFontRenderType
                            // Hidden when it would come closer than 20 to the context pills.
                            visible: text !== "" && width > 0 && (!contextPillRect.visible
                                                                  || contextPillRect.x + contextPillRect.implicitWidth
                                                                     <= x - 20 * itemView.pixelScaleFactor)
                        }

                        Image {
                            id: itemRepeatReviewIcon

                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                            anchors.right: itemRepeatReviewLabel.visible ? itemRepeatReviewLabel.left : parent.right
                            anchors.rightMargin: itemRepeatReviewLabel.visible
                                                 ? 2 * itemView.pixelScaleFactor
                                                 : displayAsTaskBackground.repeatCaptionRightInset_
                            width: 16 * itemView.pixelScaleFactor
                            height: 16 * itemView.pixelScaleFactor
                            smooth: false
                            source: RowParts.repeatIconSource(itemView.itemRepeatReviewIcon, itemView.hidpi)
                        }
                    }
                }

                ItemViewTextInput {
                    id: itemTitleInput

                    property string defaultText: itemView.itemTitle

                    anchors.top: parent.top
                    anchors.topMargin: 1 * itemView.pixelScaleFactor
                    anchors.left: itemPriorityButton.right
                    anchors.leftMargin: 4 * itemView.pixelScaleFactor
                    anchors.right: rightBoundInfoTags.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: itemView.titleBottomMargin_
                    visible: itemView.itemUID !== itemView.recentlyCompletedUID_
                    editable: itemView.isEditable && !itemView.itemIsReadOnly
                    enabled: true
                    font: itemView.layoutFont
                    _globalFontRenderType: itemView._globalFontRenderType
                    pixelScaleFactor: itemView.pixelScaleFactor
                    textColor: RowParts.rowColors.title
                    clip: true
                    smooth: false

                    onFocusReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                        if (editable)
                            itemView.startEdit()
                    }
                    onReturnPressed: itemView.endEdit(true)
                    onEscapePressed: itemView.endEdit(false)
                    onFocusLost: itemView.endEdit(true)
                }

                Row {
                    id: infoPillRow

                    anchors.top: itemTitleInput.bottom
                    anchors.topMargin: -1 * itemView.pixelScaleFactor
                    anchors.left: itemPriorityButton.right
                    anchors.leftMargin: 7 * itemView.pixelScaleFactor
                    // Cut where the strips begin, on a row too narrow for its pills.
                    width: contextAndRACIPicker.visible
                           ? Math.max(0, Math.min(implicitWidth, parent.width - x
                                                  - displayAsTaskBackground.pillLineRightInset_))
                           : implicitWidth
                    height: 13 * itemView.pixelScaleFactor
                    spacing: 4 * itemView.pixelScaleFactor
                    clip: width < implicitWidth

                    Rectangle {
                        id: projectPillRect

                        // The pill follows this, not the visibility: hiding a retired row keeps it.
                        readonly property bool shown_: itemView.itemProjectName !== ""

                        objectName: "projectPillRect"
                        color: "transparent"
                        height: 13 * itemView.pixelScaleFactor
                        width: projectPillLoader_.width
                        visible: shown_

                        Loader {
                            id: projectPillLoader_

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            active: parent.shown_

                            sourceComponent: ItemContextPill {
                                id: projectPill

                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillSubject: itemView.itemProjectName
                                pillActionEnabled: itemView.itemProjectUID !== itemView.itemCurrentListUID

                                onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                            }
                        }
                    }

                    Rectangle {
                        id: reviewDatePillRect

                        // The pill follows this, not the visibility: hiding a retired row keeps it.
                        readonly property bool shown_: itemView.itemReviewDTS !== ""

                        objectName: "reviewDatePillRect"
                        color: "transparent"
                        height: 13 * itemView.pixelScaleFactor
                        width: reviewDatePillLoader_.width
                        visible: shown_

                        Loader {
                            id: reviewDatePillLoader_

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            active: parent.shown_

                            sourceComponent: ItemContextPill {
                                id: reviewDatePill

                                property color pillColor: itemView.itemReviewDTSIsOverdue
                                                          ? RowParts.rowColors.overdueReviewPill
                                                          : RowParts.rowColors.lockedPill
                                property color pillHoverColor: itemView.itemReviewDTSIsOverdue
                                                               ? RowParts.rowColors.overdueReviewPillHover
                                                               : RowParts.rowColors.lockedPillHover

                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillActionEnabled: true
                                pillSubject: itemView.itemReviewDTS
                                pillColorLocked: pillColor
                                pillColorLockedHover: pillHoverColor

                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemReviewSQLDTS)
                            }
                        }
                    }

                    Rectangle {
                        id: startDatePillRect

                        // The pill follows this, not the visibility: hiding a retired row keeps it.
                        readonly property bool shown_: itemView.itemStartDTS.length > 0

                        objectName: "startDatePillRect"
                        color: "transparent"
                        height: 13 * itemView.pixelScaleFactor
                        width: startDatePillLoader_.width
                        visible: shown_

                        Loader {
                            id: startDatePillLoader_

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            active: parent.shown_

                            sourceComponent: ItemContextPill {
                                id: startDatePill

                                property color pillColor: itemView.itemStartDTSIsOverdue
                                                          ? RowParts.rowColors.overdueStartPill
                                                          : RowParts.rowColors.lockedPill
                                property color pillHoverColor: itemView.itemStartDTSIsOverdue
                                                               ? RowParts.rowColors.overdueStartPillHover
                                                               : RowParts.rowColors.lockedPillHover

                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillActionEnabled: true
                                pillSubject: qsTr("Start ") + itemView.itemStartDTS
                                pillColorLocked: pillColor
                                pillColorLockedHover: pillHoverColor

                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemStartSQLDTS)
                            }
                        }
                    }

                    Rectangle {
                        id: dueDatePillRect

                        // The pill follows this, not the visibility: hiding a retired row keeps it.
                        readonly property bool shown_: itemView.itemEndDTS.length > 0

                        objectName: "dueDatePillRect"
                        color: "transparent"
                        height: 13 * itemView.pixelScaleFactor
                        width: dueDatePillLoader_.width
                        visible: shown_

                        Loader {
                            id: dueDatePillLoader_

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            active: parent.shown_

                            sourceComponent: ItemContextPill {
                                id: dueDatePill

                                property color pillColor: itemView.itemEndDTSIsOverdue
                                                          ? RowParts.rowColors.overdueReviewPill
                                                          : RowParts.rowColors.lockedPill
                                property color pillHoverColor: itemView.itemEndDTSIsOverdue
                                                               ? RowParts.rowColors.overdueReviewPillHover
                                                               : RowParts.rowColors.lockedPillHover

                                pixelScaleFactor: itemView.pixelScaleFactor
                                pillLocked: true
                                pillActionLabel: qsTr(">>>")
                                pillActionEnabled: true
                                pillSubject: qsTr("Due ") + itemView.itemEndDTS
                                pillColorLocked: pillColor
                                pillColorLockedHover: pillHoverColor

                                onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemEndSQLDTS)
                            }
                        }
                    }
                }

                // Filled with context pills by the controller.
                Row {
                    id: contextPillRect

                    objectName: "contextPillRect"
                    anchors.top: itemTitleInput.bottom
                    anchors.topMargin: -1 * itemView.pixelScaleFactor
                    anchors.left: infoPillRow.right
                    anchors.leftMargin: 4 * itemView.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: displayAsTaskBackground.pillLineRightInset_
                    height: 13 * itemView.pixelScaleFactor
                    spacing: 4 * itemView.pixelScaleFactor
                    clip: true
                    visible: itemView.contextPillCount > 0
                }

                Item {
                    id: itemFlaggedActionArea

                    anchors.top: parent.top
                    anchors.right: parent.right
                    width: 44 * itemView.pixelScaleFactor
                    height: 44 * itemView.pixelScaleFactor

                    XAFlagButton {
                        id: itemFlaggedImage

                        anchors.top: parent.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 18 * itemView.pixelScaleFactor
                        height: 30 * itemView.pixelScaleFactor
                        pixelScaleFactor: itemView.pixelScaleFactor
                        isFlagged: (itemView.itemIsFlagged & 1) === 1

                        onClicked: {
                            itemView.changeSelectionToMe(0)
                            QtHandler.setFlaggedForItem(itemView.itemModelIndex, (itemView.itemIsFlagged & 1) === 0)
                        }
                    }
                }
            }

            Rectangle {
                id: contentArea

                anchors.fill: parent
                anchors.topMargin: itemView.titleHeight - 1
                visible: itemView.layoutExpanded
                // Tinted and dimmed with the row's frame it lies in, not once more.
                color: "transparent"
                radius: itemView.backgroundRadius
                border.width: 0
                antialiasing: false

                // The note preview is made only when the list shows previews.
                Loader {
                    anchors.fill: parent
                    active: itemView.layoutExpanded

                    sourceComponent: Item {
                        Text {
                            id: note

                            anchors.left: parent.left
                            anchors.leftMargin: 48 * itemView.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 3 * itemView.pixelScaleFactor
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 3
                            text: itemView.itemNotePreview
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            maximumLineCount: Math.max(1, itemView.layoutDisplayNotePreviewLines)
                            color: itemView.layoutNotePreviewColor
                            font.pixelSize: itemView.layoutNoteFontSize
                            font.family: itemView.layoutNoteFontName
                            font.weight: itemView.layoutNoteFontWeight
                            renderType: itemView._globalFontRenderType
                            clip: true
                            smooth: true
                        }

                        MouseArea {
                            id: contentMouseArea

                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            acceptedButtons: Qt.LeftButton
                            enabled: visible

                            onClicked: {
                                itemView.changeSelectionToMe(0)
                                mouse.accepted = true
                            }
                            onDoubleClicked: xaQuickItemViewDrag.doubleClicked(0)
                        }

                        MouseArea {
                            id: contentRightMouseArea

                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            visible: itemView.itemType === ""
                            enabled: visible

                            onClicked: {
                                itemView.changeSelectionToMe(0)
                                QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                                mouse.accepted = true
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bottomLine

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#33333333"
            }
        }

        // Made for header rows only.
        Loader {
            id: displayAsProjectBackground

            anchors.fill: parent
            active: itemView.itemType !== ""
            visible: active

            sourceComponent: Item {
                Item {
                    id: recentlyCompletedSectionFrame

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: itemProjectLabel.implicitWidth + 24 * itemView.pixelScaleFactor
                    height: itemProjectLabel.implicitHeight + 12 * itemView.pixelScaleFactor
                    visible: itemView.itemUID === itemView.recentlyCompletedUID_

                    Rectangle {
                        id: recentlyCompletedSectionBackground

                        anchors.fill: parent
                        color: RowParts.rowColors.sectionBox
                        radius: 2
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true

                        onEntered: recentlyCompletedSectionBackground.color = RowParts.rowColors.sectionBoxHover
                        onExited: recentlyCompletedSectionBackground.color = RowParts.rowColors.sectionBox
                        onClicked: {
                            if (itemView.itemIsCollapsed)
                                QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                            else
                                QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                        }
                    }
                }

                Image {
                    id: itemProjectIcon

                    anchors.left: parent.left
                    anchors.leftMargin: 12 * itemView.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24 * itemView.pixelScaleFactor
                    height: 24 * itemView.pixelScaleFactor
                    source: itemView.itemIconPathSelected
                    visible: itemView.itemUID !== itemView.recentlyCompletedUID_

                    Image {
                        id: itemRunstatusImage

                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 10 * itemView.pixelScaleFactor
                        height: 10 * itemView.pixelScaleFactor
                        smooth: false
                        visible: itemView.itemRunstatus > 0
                        source: RowParts.runstatusIconSource(itemView.itemRunstatus, itemView.hidpi)
                    }
                }

                Text {
                    id: itemProjectLabel

                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    anchors.left: itemProjectIcon.visible ? itemProjectIcon.right : parent.left
                    anchors.leftMargin: 12 * itemView.pixelScaleFactor
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignLeft
                    color: RowParts.rowColors.headerLabel
                    font: itemView.buttonFont
                    renderType: itemView._globalFontRenderType
                    textFormat: Text.PlainText
                    text: itemView.itemTitle
                }
            }
        }
    }

    Rectangle {
        id: itemColorMarker

        anchors.left: widgetFrame.left
        anchors.leftMargin: 3 * itemView.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: 3 * itemView.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3 * itemView.pixelScaleFactor
        width: 3 * itemView.pixelScaleFactor
        color: "transparent"
        visible: itemView.itemType === ""
    }

    // The inline pickers of a selected task: contexts and the four roles. The
    // cells are made when the strip first shows; its size holds without them.
    Rectangle {
        id: contextAndRACIPicker

        property int tabWidth: 14 * itemView.pixelScaleFactor
        property int tabHeight: 14 * itemView.pixelScaleFactor
        property int tabSpacing: 1 * itemView.pixelScaleFactor
        property int lrMargin: 1 * itemView.pixelScaleFactor
        readonly property var cells: RowParts.contextCells

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 114 * itemView.pixelScaleFactor
        height: 16 * itemView.pixelScaleFactor
        width: itemView.stripWidth_(contextAndRACIPicker, cells.length)
        color: "white"
        border.width: 1
        border.color: itemView.selectionColor
        clip: true
        visible: false

        Loader {
            anchors.fill: parent
            anchors.leftMargin: contextAndRACIPicker.tabSpacing + contextAndRACIPicker.lrMargin
            anchors.rightMargin: contextAndRACIPicker.tabSpacing + contextAndRACIPicker.lrMargin
            active: contextAndRACIPicker.visible

            sourceComponent: Row {
                spacing: contextAndRACIPicker.tabSpacing

                Repeater {
                    model: contextAndRACIPicker.cells

                    Rectangle {
                        objectName: modelData.name
                        anchors.bottom: parent.bottom
                        width: contextAndRACIPicker.tabWidth
                        height: contextAndRACIPicker.tabHeight
                        color: RowParts.rowColors.pickerCell

                        Text {
                            anchors.fill: parent
                            // Raises the "@" a little, except where the font sits it right already.
                            anchors.bottomMargin: modelData.label === "@" && itemView.platformName_ !== "osx"
                                                  ? 1 * itemView.pixelScaleFactor : 0
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: RowParts.rowColors.pickerLabel
                            font: itemView.layoutPickerButtonFont
                            renderType: itemView._globalFontRenderType
                            text: modelData.label
                        }

                        MouseArea {
                            anchors.fill: parent

                            onPressed: itemView.contextPickerRequested(modelData.type)
                        }
                    }
                }
            }
        }
    }

    // The inline pickers of a selected task: review date and repeat rule.
    Rectangle {
        id: timeAndRepeatPicker

        property int tabWidth: 16 * itemView.pixelScaleFactor
        property int tabHeight: 14 * itemView.pixelScaleFactor
        property int tabSpacing: 1 * itemView.pixelScaleFactor
        property int lrMargin: 1 * itemView.pixelScaleFactor
        readonly property var cells: RowParts.timeCells

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 70 * itemView.pixelScaleFactor
        height: 16 * itemView.pixelScaleFactor
        width: itemView.stripWidth_(timeAndRepeatPicker, cells.length)
        color: "white"
        border.width: 1
        border.color: "#4d9adf"
        clip: true
        visible: false

        Loader {
            anchors.fill: parent
            anchors.leftMargin: timeAndRepeatPicker.tabSpacing + timeAndRepeatPicker.lrMargin
            anchors.rightMargin: timeAndRepeatPicker.tabSpacing + timeAndRepeatPicker.lrMargin
            active: timeAndRepeatPicker.visible

            sourceComponent: Row {
                spacing: timeAndRepeatPicker.tabSpacing

                Repeater {
                    model: timeAndRepeatPicker.cells

                    Rectangle {
                        objectName: modelData.name
                        anchors.bottom: parent.bottom
                        width: timeAndRepeatPicker.tabWidth
                        height: timeAndRepeatPicker.tabHeight
                        color: RowParts.rowColors.pickerCell

                        Image {
                            anchors.centerIn: parent
                            width: 12 * itemView.pixelScaleFactor
                            height: 12 * itemView.pixelScaleFactor
                            source: modelData.icon + itemView.hidpi + ".png"
                        }

                        MouseArea {
                            anchors.fill: parent

                            onPressed: {
                                if (index === 0)
                                    itemView.datePickerRequested("")
                                else
                                    itemView.repeatPickerRequested_()
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: selectionMarker

        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        color: "transparent"
        antialiasing: false
        radius: itemView.backgroundRadius
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : itemView.layoutBorderWidth
        border.color: itemView.isSelected ? itemView.selectionColor : "transparent"
        visible: itemView.itemUID !== itemView.recentlyCompletedUID_ && !itemView.accessoryButtonVisible
    }

    // Over the row while it is dragged or held after a long press.
    Rectangle {
        id: longPressMarker

        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        color: RowParts.rowColors.dragMarker
        radius: itemView.backgroundRadius
        smooth: false
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : itemView.layoutBorderWidth
        border.color: itemView.isSelected ? itemView.selectionColor
                                          : (itemView.itemType === "I" || itemView.itemType === "P"
                                             || itemView.itemType === "C") ? background.color : "transparent"
        visible: itemView.inDragOperation || itemView.inLongPressOperation

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: RowParts.rowColors.dragMarkerText
            font: itemView.longPressInfoFont
            // Laid out only while it shows: every row of a long list has one.
            text: longPressMarker.visible ? qsTr("Drag to rearrange") + " L" + itemView._itemLevel : ""
        }
    }

    // Where a drag over this row would land: before it, onto it or after it.
    Rectangle {
        id: dragOverMarkerFrameAbove

        anchors.left: widgetFrame.left
        anchors.leftMargin: -2 * itemView.pixelScaleFactor
        anchors.right: widgetFrame.right
        anchors.bottom: widgetFrame.top
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
        height: 2 * itemView.pixelScaleFactor
        radius: itemView.backgroundRadius
        smooth: itemView.backgroundRadius !== 0
        color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        visible: itemView.dropMarkerShownFor_(1)
    }

    Rectangle {
        id: dragOverMarkerFrame

        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        radius: itemView.backgroundRadius
        smooth: itemView.backgroundRadius !== 0
        color: "transparent"
        border.width: itemView.showDragOverMarker ? 2 * itemView.pixelScaleFactor : 0
        border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        visible: itemView.dropMarkerShownFor_(0)
    }

    Rectangle {
        id: dragOverMarkerFrameBelow

        anchors.left: widgetFrame.left
        anchors.leftMargin: itemView.isFlatModel ? -2 * itemView.pixelScaleFactor
                                                 : QtHandler.treeItemSpacingX() - 2 * itemView.pixelScaleFactor
        anchors.right: widgetFrame.right
        anchors.top: widgetFrame.bottom
        anchors.topMargin: 1 * itemView.pixelScaleFactor
        height: 2 * itemView.pixelScaleFactor
        radius: itemView.backgroundRadius
        smooth: itemView.backgroundRadius !== 0
        color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        visible: itemView.dropMarkerShownFor_(2)
    }

    // Floats over the task view in the row's place during a touch drag; the
    // receivers read the task from it.
    Item {
        id: dragMarker_

        property string myName: itemView.itemTitle
        property string myUID: itemView.itemUID
        property string myProjectUID: itemView.itemProjectUID
        property string mySuperUID: itemView.itemSuperUID
        property alias myItemView: itemView
        property alias myLevel: itemView._itemLevel
        property int _mobileDragInsetStartX: 0
        property int _mobileDragInsetCurrentX: 0
        property int _mobileDragInsetDragItemStartX: 0
        property int _mobileDragInsetLevelSpacing: 0
        property int _mobileDragInsetLevelMin: 0
        property int _mobileDragInsetLevelMax: 0
        property int _mobileDragInsetLevelDefault: 0
        property int _mobileDragInsetLevelCurrent: 0

        x: 0
        y: 0
        width: itemView.width
        height: itemView.height
        visible: false
        focus: visible

        Drag.dragType: Drag.Internal
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction

        Keys.enabled: true
        Keys.onEscapePressed: itemLeftInternalDragMouseArea_.cancelDrag()

        onVisibleChanged: {
            if (visible)
                forceActiveFocus()
        }

        // Its look is made while it floats.
        Loader {
            anchors.fill: parent
            active: dragMarker_.visible

            sourceComponent: Item {
                Rectangle {
                    id: dragMarkerBackground_

                    anchors.fill: parent
                    anchors.topMargin: -2 * itemView.pixelScaleFactor
                    anchors.bottomMargin: -2 * itemView.pixelScaleFactor
                    anchors.leftMargin: -itemView.x + Math.min(dragMarker_._mobileDragInsetCurrentX, 0)
                    anchors.rightMargin: -(itemView._itemContainerWidth - (itemView.x + itemView.width))
                    color: "#a0ffffff"

                    Rectangle {
                        anchors.bottom: parent.top
                        width: parent.width
                        height: 2 * itemView.pixelScaleFactor
                        color: "#42000000"

                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: "#82000000"
                        }
                    }

                    Rectangle {
                        anchors.top: parent.bottom
                        width: parent.width
                        height: 2 * itemView.pixelScaleFactor
                        color: "#42000000"

                        Rectangle {
                            anchors.top: parent.top
                            width: parent.width
                            height: 1
                            color: "#82000000"
                        }
                    }
                }

                Rectangle {
                    id: dragMarkerTaskFrame_

                    anchors.fill: parent
                    anchors.leftMargin: (dragMarker_._mobileDragInsetLevelCurrent - dragMarker_.myLevel)
                                        * dragMarker_._mobileDragInsetLevelSpacing
                    color: "#20ffffff"
                    border.color: "#0354bd"
                    border.width: 2 * itemView.pixelScaleFactor
                }

                Repeater {
                    model: [dragMarker_._mobileDragInsetLevelMin, dragMarker_._mobileDragInsetLevelMax]

                    Rectangle {
                        x: (modelData - dragMarker_.myLevel) * dragMarker_._mobileDragInsetLevelSpacing
                        width: 1 * itemView.pixelScaleFactor
                        height: dragMarker_.height
                        color: "#42424242"
                        visible: modelData !== 0
                    }
                }
            }
        }
    }

    // The row's pointer handling in the touch style: long press and drag,
    // swipe, click and double click.
    MouseArea {
        id: itemLeftInternalDragMouseArea_

        property point origin
        property int dragThreshold: 32 * itemView.pixelScaleFactor
        property bool _dragStartedHere: false
        property var _nativeParent: undefined
        property int _nativeParentX: 0
        property int _nativeParentY: 0

        // Presses over the checkbox and the flag belong to them.
        function outsideOwnZone_(x) {
            var checkboxEdge = itemCompletedImage.mapToItem(itemView, itemCompletedImage.width, 0).x
            var flagEdge = itemFlaggedActionArea.mapToItem(itemView, 0, 0).x
            return x < checkboxEdge || x > flagEdge
        }

        function startDragForAction(mouse) {
            QtHandler.endEdit(true)
            if (!itemView.isDragable || itemView.accessoryButtonVisible || itemView.swipeOngoing)
                return
            _nativeParent = dragMarker_.parent
            _nativeParentX = dragMarker_.x
            _nativeParentY = dragMarker_.y
            var root = QtHandler.sceneRoot()
            var p = mapToItem(root, 0, 0)
            dragMarker_.parent = root
            dragMarker_.x = p.x
            dragMarker_.y = p.y
            dragMarker_.visible = true
            drag.target = dragMarker_
            dragMarker_.Drag.keys = itemView.composeDragKeys()
            dragMarker_.Drag.mimeData = itemView.composeDragMimeData()
            itemView.inDragOperation = true
            itemView.opacity = 0.01
            dragMarker_.Drag.hotSpot.x = mouse.x
            dragMarker_.Drag.hotSpot.y = mouse.y
            dragScrollTimer.start()
            dragMarker_.Drag.start(Qt.MoveAction)
        }

        function putMarkerBack_() {
            dragMarker_.visible = false
            dragMarker_.parent = _nativeParent
            dragMarker_.x = _nativeParentX
            dragMarker_.y = _nativeParentY
            itemView.opacity = 1
        }

        function cancelDrag() {
            if (itemView.inDragOperation) {
                dragScrollTimer.stop()
                dragMarker_.Drag.cancel()
                drag.target = null
                itemView.inDragOperation = false
                putMarkerBack_()
            }
            _dragStartedHere = false
        }

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        visible: itemView.mobileDragStyle && itemView.itemIsDragable
        enabled: visible

        onPressed: {
            _dragStartedHere = false
            origin = Qt.point(mouse.x, mouse.y)
            if (itemView.accessoryButtonVisible) {
                mouse.accepted = false
                QtHandler.hideAccessoryButtons()
                return
            }
            QtHandler.endSwipeForAllNodes(itemView)
            itemView.swipeOngoing = false
            itemView.swipeStarted = false
            if (itemView.platformName_ === "winrt" && mouse.x <= dragHandleIndicator_.width) {
                _dragStartedHere = true
                itemView.inLongPressOperation = true
                _nativeParent = undefined
                return
            }
            if (outsideOwnZone_(mouse.x)) {
                mouse.accepted = false
                return
            }
            _nativeParent = undefined
        }
        onPressAndHold: {
            if (itemView.accessoryButtonVisible || itemView.swipeOngoing)
                return
            if (itemView.itemHasChildren && !itemView.itemIsCollapsed) {
                itemView.itemIsCollapsed = true
                itemView.itemCollapseIsTemporaryForDrag = true
                QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
            }
            _dragStartedHere = true
            itemView.inLongPressOperation = true
            origin = Qt.point(mouse.x, mouse.y)
        }
        onPositionChanged: {
            if (_dragStartedHere && !itemView.inDragOperation && !itemView.swipeOngoing) {
                dragMarker_._mobileDragInsetStartX = mouse.x
                dragMarker_._mobileDragInsetDragItemStartX = mapToItem(QtHandler.sceneRoot(), 0, 0).x
                startDragForAction(mouse)
            } else if (!itemView.inDragOperation) {
                if (_dragStartedHere)
                    return
                var leftwards = origin.x - mouse.x
                var rightwards = mouse.x - origin.x
                if (leftwards > dragThreshold)
                    itemView.swipeTo_(swipeButtonRightSide_, leftwards)
                else if (rightwards > dragThreshold)
                    itemView.swipeTo_(swipeButtonLeftSide_, rightwards)
                else
                    itemView.hideAccessoryButtons()
            } else {
                dragMarker_._mobileDragInsetCurrentX = mouse.x
                if (mouse.x > 0)
                    dragMarker_.x = dragMarker_._mobileDragInsetDragItemStartX
            }
        }
        onReleased: {
            if (itemView.accessoryButtonPartiallyVisible && !itemView.accessoryButtonFullyVisible
                    && itemView.swipeOngoing)
                QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
            if (itemView.inDragOperation) {
                dragScrollTimer.stop()
                var result = dragMarker_.Drag.drop()
                drag.target = null
                itemView.inDragOperation = false
                if (result === Qt.IgnoreAction)
                    putMarkerBack_()
            }
            if (itemView.itemHasChildren && itemView.itemIsCollapsed && itemView.itemCollapseIsTemporaryForDrag) {
                itemView.itemCollapseIsTemporaryForDrag = false
                QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
            }
            itemView.inLongPressOperation = false
            _dragStartedHere = false
        }
        onClicked: {
            if (itemView.swipeStarted) {
                itemView.endSwipeAction()
                return
            }
            if (itemView.accessoryButtonVisible) {
                QtHandler.hideAccessoryButtons()
                QtHandler.unlockScrollInList()
                return
            }
            if (outsideOwnZone_(mouse.x)) {
                mouse.accepted = false
                return
            }
            itemView.selectByClick_(0)
        }
        onDoubleClicked: itemView.handleDoubleClickAction()
    }

    // Shows the drag grip while the pointer is over the row. A handler, not a
    // mouse area, so the row's own controls keep their hover feedback.
    HoverHandler {
        id: rowHoverArea

        enabled: itemView.mobileDragStyle ? false : itemView.itemIsDragable

        onHoveredChanged: {
            if (hovered)
                dragHandleIndicator_.visible = true
            else if (!dragHandleIndicator_.dragHandleActive)
                dragHandleIndicator_.visible = false
        }
    }

    Rectangle {
        id: dragHandleIndicator_

        property bool dragHandleActive: false
        property color indicatorColor: dragHandleActive ? hoveredIndicatorColor : regularIndicatorColor
        property color hoveredIndicatorColor: "#444444"
        property color regularIndicatorColor: "#aaaaaa"

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 10 * itemView.pixelScaleFactor
        height: 7 * itemView.pixelScaleFactor
        color: "transparent"
        visible: false

        // Made when the grip first shows.
        Loader {
            anchors.fill: parent
            active: dragHandleIndicator_.visible

            sourceComponent: Item {
                Repeater {
                    model: 3

                    Rectangle {
                        y: index * (dragHandleIndicator_.height - 1) / 2
                        width: dragHandleIndicator_.width
                        height: 1
                        color: dragHandleIndicator_.indicatorColor
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.OpenHandCursor

                    onEntered: dragHandleIndicator_.dragHandleActive = true
                    onExited: dragHandleIndicator_.dragHandleActive = false
                }
            }
        }
    }

    Rectangle {
        id: expandCollapseIndicator

        property int style: 1
        readonly property bool shown_: itemView.itemHasChildren && itemView.itemUID !== itemView.recentlyCompletedUID_

        anchors.right: widgetFrame.right
        anchors.rightMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? 0 : 7 * itemView.pixelScaleFactor
        anchors.top: parent.top
        height: itemView.titleHeight + itemView.platformHeightAdjust()
        width: (itemView.uiStyle === 0 || itemView.uiStyle === 1 ? 26 : 16) * itemView.pixelScaleFactor
        radius: style === 0 ? 7 * itemView.pixelScaleFactor : 0
        color: style === 0 ? "#707070" : "transparent"
        visible: shown_

        // Made for rows with children only.
        Loader {
            anchors.fill: parent
            active: expandCollapseIndicator.shown_

            sourceComponent: Item {
                Image {
                    id: expandCollapseCaret

                    property bool isOpened: !itemView.itemIsCollapsed

                    anchors.centerIn: parent
                    width: 16 * itemView.pixelScaleFactor
                    height: 16 * itemView.pixelScaleFactor
                    source: "qrc:icons3/UI2/carret" + (isOpened ? "Up" : "Down") + widgetFrame.indicatorColor
                            + itemView.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true

                    onEntered: {
                        if (itemView.uiStyle === 0)
                            expandCollapseIndicator.color = "#30000000"
                        else if (itemView.uiStyle === 1)
                            expandCollapseIndicator.color = "#30ffffff"
                    }
                    onExited: expandCollapseIndicator.color = "transparent"
                    onClicked: {
                        expandCollapseIndicator.color = "transparent"
                        if (itemView.itemIsCollapsed)
                            QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                        else
                            QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                    }
                }
            }
        }
    }

    // The uncovered swipe buttons take their clicks above everything else.
    MouseArea {
        id: swipeButtonLeftClickArea_

        anchors.fill: swipeButtonLeftSide_
        visible: !itemView.swipeOngoing && itemView.accessoryButtonFullyVisible && swipeButtonLeftSide_.visible
        enabled: visible

        onClicked: {
            if (itemView.itemCompleted)
                QtHandler.uncompleteItemAtIndex(itemView.itemModelIndex)
            else
                QtHandler.completeItemAtIndex(itemView.itemModelIndex, true)
            QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
        }
    }

    MouseArea {
        id: swipeButtonRightClickArea_

        anchors.fill: swipeButtonRightSide_
        visible: !itemView.swipeOngoing && itemView.accessoryButtonFullyVisible && swipeButtonRightSide_.visible
        enabled: visible

        onClicked: {
            if (itemView.itemDeleted)
                QtHandler.undeleteItem(itemView.itemUID)
            else
                QtHandler.deleteItem(itemView.itemUID)
            QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
        }
    }
}
