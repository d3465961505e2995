import QtQuick 2.12
import "../imports/XAComponents"
import "ItemViewTreeParts.js" as RowParts
import "ItemViewTree"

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
    property int _itemContainerWidth: RowParts.unlistedSizes.containerWidth * pixelScaleFactor
    property int _itemLevel: 0
    property bool itemIsReadOnly: false
    property bool isFlatModel: true
    property bool itemIsDragable: !itemIsReadOnly && !isInternalRow_ && itemType === ""
    // A read-only task is not dragged, but a click on it still selects it.
    readonly property bool bodyTakesClicks_: itemIsDragable || (itemIsReadOnly && itemType === "" && !isInternalRow_)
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
    property color deactivatedTextColor: "#6b6b6b"
    // A header row's preview lies on its dark body.
    property color layoutNotePreviewColor: itemType === "" ? RowParts.rowColors.notePreview
                                                           : RowParts.rowColors.headerLabel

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
    property int titleHeight: RowParts.unlistedSizes.titleHeight * pixelScaleFactor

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
    // What the parts ask of the row's uid: a scene bound to another task
    // changes neither, so its parts are not evaluated again for the uid.
    readonly property bool isRecentlyCompleted_: itemUID === recentlyCompletedUID_
    readonly property bool isInternalRow_: itemUID.indexOf("INTERNAL") === 0
    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property bool isMobilePlatform_: platformName_ === "ios" || platformName_ === "android"
    readonly property bool isTouchPlatform_: isMobilePlatform_ || platformName_ === "winrt"

    function dropMarkerShownFor_(segment) {
        return isValidDropTarget && showDragOverMarker && !inDragOperation && showDragOverMarkerInSegment === segment
    }

    function lightFont_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({ pixelSize: size })
    }

    function setTitle(title) {
        // A changed title reaches the editor through onItemTitleChanged; an
        // unchanged one too: a refused edit shows the stored title again.
        if (itemTitle === title)
            mirrorTitle_()
        else
            itemTitle = title
    }

    function mirrorTitle_() {
        displayAsTaskBackground.titleInput.text = itemTitle
        displayAsTaskBackground.titleInput.defaultText = itemTitle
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
        displayAsTaskBackground.titleInput.deactivateControl()
        isSelected = false
        isPartOfMultiselection = false
    }

    function changeSelectionToMe(modifiers) {
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemType, itemUID, modifiers, itemReviewSQLDTS)
        itemView.forceActiveFocus()
    }

    function startEdit() {
        if (isEditing)
            return
        displayAsTaskBackground.titleInput.activateControl(true)
        isEditing = true
        isSelected = true
    }

    function endEdit(success) {
        if (!isEditing)
            return
        var edited = displayAsTaskBackground.titleInput.text
        // A blank title is no title: it keeps the stored one.
        if (success && edited.trim() === "")
            success = false
        if (success && edited !== displayAsTaskBackground.titleInput.defaultText) {
            QtHandler.dataChangedByIndex(itemUID, itemType, "name", edited, itemReviewSQLDTS)
            // A refusal has put the stored title back meanwhile.
            displayAsTaskBackground.titleInput.defaultText = displayAsTaskBackground.titleInput.text
        } else if (!success) {
            displayAsTaskBackground.titleInput.text = displayAsTaskBackground.titleInput.defaultText
        }
        displayAsTaskBackground.titleInput.deactivateControl()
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

    // A row goes from a list to a panel and back in the same scene: each
    // style sizes it as it would a new one.
    function setMapStyle(style) {
        if (mapStyle === 2 && style !== 2)
            takeUnlistedSizes_()
        mapStyle = style
        if (style !== 2)
            return
        // A selected row's pills may take lines of their own below the title.
        var base = (isMobilePlatform_ ? 48 : 44) * pixelScaleFactor + displayAsTaskBackground.extraPillHeight
        titleHeight = base
        var rowHeight = base
        if (layoutExpanded && itemNotePreview !== "") {
            // The preview is drawn at the note size, already scaled by the caller.
            var lineSize = Math.max(layoutNoteFontSize, 6 * pixelScaleFactor)
            rowHeight += lineSize * 1.2 * layoutDisplayNotePreviewLines + 5 * pixelScaleFactor
        }
        height = rowHeight + platformHeightAdjust()
    }

    // What the list set goes back to what follows the scale.
    function takeUnlistedSizes_() {
        var sizes = RowParts.unlistedSizes
        height = Qt.binding(function () { return sizes.height * pixelScaleFactor })
        titleHeight = Qt.binding(function () { return sizes.titleHeight * pixelScaleFactor })
        _itemContainerWidth = Qt.binding(function () { return sizes.containerWidth * pixelScaleFactor })
        _itemLevel = 0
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
            body = isRecentlyCompleted_ ? "transparent" : specialColor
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
        QtHandler.displayContextPickerAt(x, contextAndRACIPicker.y, itemView, raciType, false, itemUID,
                                         itemReviewSQLDTS)
    }

    // A picker strip's width: its cells side by side inside its margins.
    function stripWidth_(strip, cellCount) {
        return cellCount * strip.tabWidth + (cellCount - 1) * strip.tabSpacing + 2 * (strip.tabSpacing + strip.lrMargin)
    }

    function datePickerRequested(field) {
        if (field !== "" && field !== "review_dt")
            return
        QtHandler.displayDatePickerAt("review_dt", timeAndRepeatPicker.x, timeAndRepeatPicker.y, itemView, false,
                                      itemUID, itemReviewSQLDTS)
    }

    function repeatPickerRequested_() {
        QtHandler.displayRepeatPickerAt(timeAndRepeatPicker.x + timeAndRepeatPicker.tabWidth
                                        + timeAndRepeatPicker.tabSpacing, timeAndRepeatPicker.y, itemView, false,
                                        itemUID, itemReviewSQLDTS)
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
            displayAsTaskBackground.titleInput.activateControl(true)
    }

    // A click that selects the row; the inspector follows when the user wants it.
    function selectByClick_(modifiers) {
        changeSelectionToMe(modifiers)
        if (QtHandler.autoshowTaskInspector())
            QtHandler.showTaskInspector()
    }

    // The text commands of the controller, relayed to the open title editor.
    function hasSelectedText() {
        return displayAsTaskBackground.titleInput.hasSelectedText()
    }

    function selectedText() {
        return displayAsTaskBackground.titleInput.selectedText()
    }

    function deleteSelectedText() {
        displayAsTaskBackground.titleInput.deleteSelectedText()
    }

    function pasteText(text) {
        displayAsTaskBackground.titleInput.pasteText(text)
    }

    function undo() {
        displayAsTaskBackground.titleInput.undo()
    }

    function redo() {
        displayAsTaskBackground.titleInput.redo()
    }

    function isUndoAvailable() {
        return displayAsTaskBackground.titleInput.isUndoAvailable()
    }

    function isRedoAvailable() {
        return displayAsTaskBackground.titleInput.isRedoAvailable()
    }

    function selectAll() {
        displayAsTaskBackground.titleInput.selectAll()
    }

    objectName: "ItemViewTreeNode"
    color: "transparent"
    border.color: "#444444"
    border.width: 0
    focus: true
    width: 300 * pixelScaleFactor
    height: RowParts.unlistedSizes.height * pixelScaleFactor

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
    onIsRecentlyCompleted_Changed: loadBackgroundColor()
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

    SwipeButton {
        id: swipeButtonLeftSide_

        row: itemView
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        radius: widgetFrame.radius
        color: RowParts.rowColors.doneButton
        label: itemView.itemCompleted ? qsTr("Undo") : qsTr("DONE")
    }

    SwipeButton {
        id: swipeButtonRightSide_

        row: itemView
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        radius: widgetFrame.radius
        color: itemView.itemDeleted ? RowParts.rowColors.undeleteButton : RowParts.rowColors.deleteButton
        label: itemView.itemDeleted ? qsTr("Undelete") : qsTr("Delete")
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

            TaskRowDragArea {
                id: xaQuickItemViewDrag

                row: itemView
                scrollTimer: dragScrollTimer
                anchors.fill: parent
            }

            MouseArea {
                id: itemRightMouseArea

                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: !itemView.mobileDragStyle
                enabled: visible

                onClicked: {
                    itemView.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemUID,
                                              itemView.itemReviewSQLDTS)
                    mouse.accepted = true
                }
            }

            TaskRowBody {
                id: displayAsTaskBackground

                row: itemView
                contextStrip: contextAndRACIPicker
                anchors.rightMargin: itemView.isFlatModel ? 0 : expandCollapseIndicator.width

                onExtraPillHeightChanged: itemView.setMapStyle(itemView.mapStyle)
            }

            TaskRowNotePreview {
                id: contentArea

                row: itemView

                onDoubleClicked: xaQuickItemViewDrag.doubleClicked(0)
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

        // Made for header rows only: a row scene shows headers or tasks, never
        // both, and a header's is made with its type.
        Loader {
            id: displayAsProjectBackground

            anchors.fill: parent
            active: itemView.itemType !== ""
            visible: active

            sourceComponent: TaskRowHeader {
                row: itemView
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

    // The inline pickers of a selected task: contexts and the four roles.
    InlinePickerStrip {
        id: contextAndRACIPicker

        row: itemView
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 114 * itemView.pixelScaleFactor
        cells: RowParts.contextCells
        border.color: itemView.selectionColor

        onCellPressed: itemView.contextPickerRequested(cell.type)
    }

    // The inline pickers of a selected task: review date and repeat rule.
    InlinePickerStrip {
        id: timeAndRepeatPicker

        row: itemView
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 70 * itemView.pixelScaleFactor
        cells: RowParts.timeCells
        tabWidth: 16 * itemView.pixelScaleFactor
        border.color: "#4d9adf"

        onCellPressed: {
            if (index === 0)
                itemView.datePickerRequested("")
            else
                itemView.repeatPickerRequested_()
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
        visible: !itemView.isRecentlyCompleted_ && !itemView.accessoryButtonVisible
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
    TaskRowDropLine {
        id: dragOverMarkerFrameAbove

        row: itemView
        segment: 1
        anchors.left: widgetFrame.left
        anchors.leftMargin: -2 * itemView.pixelScaleFactor
        anchors.right: widgetFrame.right
        anchors.bottom: widgetFrame.top
        anchors.bottomMargin: 1 * itemView.pixelScaleFactor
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

    TaskRowDropLine {
        id: dragOverMarkerFrameBelow

        row: itemView
        segment: 2
        anchors.left: widgetFrame.left
        anchors.leftMargin: itemView.isFlatModel ? -2 * itemView.pixelScaleFactor
                                                 : QtHandler.treeItemSpacingX() - 2 * itemView.pixelScaleFactor
        anchors.right: widgetFrame.right
        anchors.top: widgetFrame.bottom
        anchors.topMargin: 1 * itemView.pixelScaleFactor
    }

    TaskRowDragMarker {
        id: dragMarker_

        row: itemView

        onCancelRequested: itemLeftInternalDragMouseArea_.cancelDrag()
    }

    // The row's pointer handling in the touch style: long press and drag,
    // swipe, click and double click.
    TaskRowTouchArea {
        id: itemLeftInternalDragMouseArea_

        row: itemView
        marker: dragMarker_
        scrollTimer: dragScrollTimer
        taskRow: displayAsTaskBackground
        dragHandle: dragHandleIndicator_
        swipeLeftButton: swipeButtonLeftSide_
        swipeRightButton: swipeButtonRightSide_
    }

    // Shows the drag grip while the pointer is over the row. A handler, not a
    // mouse area, so the row's own controls keep their hover feedback.
    HoverHandler {
        id: rowHoverArea

        enabled: itemView.mobileDragStyle ? false : itemView.itemIsDragable

        onHoveredChanged: dragHandleIndicator_.followRowHover(hovered)
    }

    TaskRowDragGrip {
        id: dragHandleIndicator_

        row: itemView
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    TaskRowExpandMark {
        id: expandCollapseIndicator

        row: itemView
        caretColor: widgetFrame.indicatorColor
        anchors.right: widgetFrame.right
        anchors.rightMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? 0 : 7 * itemView.pixelScaleFactor
        anchors.top: parent.top
    }

    // The uncovered swipe buttons take their clicks above everything else.
    MouseArea {
        id: swipeButtonLeftClickArea_

        anchors.fill: swipeButtonLeftSide_
        visible: !itemView.swipeOngoing && itemView.accessoryButtonFullyVisible && swipeButtonLeftSide_.visible
        enabled: visible

        onClicked: {
            if (itemView.itemCompleted)
                QtHandler.uncompleteItemAtIndex(itemView.itemUID, itemView.itemReviewSQLDTS)
            else
                QtHandler.completeItemAtIndex(itemView.itemUID, true, itemView.itemReviewSQLDTS)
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
