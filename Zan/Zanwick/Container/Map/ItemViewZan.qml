import QtQuick 2.7
import "../../Shell"
import "../../../../QMLUI/Map/Platform.js" as Platform
import "ItemViewZan.js" as NodeLogic

// One row of the edition's task map: a task with its title, checkbox, flag,
// icons, date label and pills, or a row of another kind in a dark frame. A
// selected open task shows the action strip below its title. The controller
// writes the row's values into the properties, places the node and drives it
// through the functions below; the node reports every action to it and
// changes only its own look and selection.
Item {
    id: itemView

    property real pixelScaleFactor: qtPixelScaleFactor
    property string itemType: qtItemType
    property string itemUID: qtItemUID
    property string itemProjectUID: qtItemProjectUID
    property string itemTitle: qtItemTitle
    property color itemBaseColor: qtItemBaseColor
    property int itemBackgroundColor: qtItemBackgroundColor
    property bool itemCompleted: qtItemCompleted
    property int itemIsFlagged: qtInputFlagged
    property int itemPriority: qtInputPriority
    property int itemAttachmentCount: qtItemAttachmentCount
    property bool itemHasNote: qtItemHasNote
    property string itemDisplayDateSetting: qtInputDisplayDateSetting
    property string itemCompletedDTS: qtInputDTSCompleted
    property string itemReviewDTS: qtInputDTSReview
    property string itemStartDTS: qtInputDTSStart
    property string itemEndDTS: qtInputDTSEnd
    property bool itemReviewDTSIsOverdue: qtInputDTSReviewOverdue
    property int itemStatus: qtItemStatus
    property int itemRunstatus: qtItemRunstatus
    property bool layoutExpanded: qtLayoutExpanded
    property int currentProjectType: qtCurrentProjectType
    // Carried for the controller; the node does not read them.
    property string itemSuperUID: qtItemSuperUID
    property int itemAIDType: qtItemAIDType
    property string itemNote: qtItemNote
    property int itemProgress: qtItemProgress
    property string itemDuration: qtItemDuration
    property string itemRepeatReviewDTS: qtInputDTSRepeatReview
    property int itemRepeatReviewIcon: qtInputDTSRepeatReviewIcon
    property int layoutDisplayNotePreviewLines: qtLayoutDisplayNotePreviewLines

    readonly property string platformName_: XAGlobalsHandler ? XAGlobalsHandler.platformName : Qt.platform.os
    readonly property real imageScaleFactor: Platform.isMac(platformName_) || Platform.isIos(platformName_) ? 2 : 1
    property int titleHeight: 14 * pixelScaleFactor

    property int version: 1
    property int ordinalInList: -1
    property bool isSelected: false
    property bool isModified: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool itemIsHeld: false
    property bool showDragOverMarker: false
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property int layoutCollapsedIndicatorStyle: 0
    property int nodeStyle: 0
    property int mapStyle: 0
    property int colorMarkerStyle: 2
    property int layoutFontSize: 23
    property string layoutFontName: "Open Sans"
    property int layoutFontWeight: 25
    property int layoutNoteFontSize: 11
    property int layoutNoteScaledFontSize: 11
    property string layoutNoteFontName: "Open Sans"
    property int layoutNoteFontWeight: 25
    property int layoutBorderWidth: 1
    property color layoutBorderColor: "transparent"
    property int backgroundRadius: 0
    property color backgroundColor: "#d9d9d9"
    property color specialColor: "#333333"
    property color divisionLineColor: "#20333333"
    property int doubleClickInterval: 1200
    property real lastClickTimer: 0
    property int lastPressX: 0
    property int lastPressY: 0
    // Set by a swipe for the click that ends it.
    property bool ignoreNextClicked: false

    property color backgroundColorBar1: "#ffff9c"
    property color backgroundColorBar2: "#ff2b36"
    property color backgroundColorBar3: "#ce9048"
    property color backgroundColorBar4: "#b2ff33"
    property color backgroundColorBar5: "#56b1ff"
    property color backgroundColorBar6: "#ffa2f8"
    property color backgroundColorBar7: "#d37fff"
    property color backgroundColorCC1: "#f9f9de"
    property color backgroundColorCC2: "#f4bbbc"
    property color backgroundColorCC3: "#dccbb8"
    property color backgroundColorCC4: "#e0f6bd"
    property color backgroundColorCC5: "#c3dcf3"
    property color backgroundColorCC6: "#f4d9f2"
    property color backgroundColorCC7: "#e9d3f6"

    property alias mouseAreaVisible: itemTitleInput.mouseAreaVisible
    // The gesture and right-button areas show for a task row; the controller may say otherwise.
    property bool itemMouseAreaVisible: isTask_

    readonly property bool isTask_: itemType === ""
    // What the elements below show, worked out from the node's own values
    // only: an element being destroyed is never read.
    property string stripState_: "hidden"
    readonly property bool stripShown_: stripState_ === "displayed"
    property bool titleActive_: false
    readonly property bool attachmentShown_: itemAttachmentCount > 0
    readonly property bool noteIconShown_: itemHasNote && !titleActive_ && version > 1
    readonly property bool dateLabelShown_: NodeLogic.dateShown(itemCompleted, itemDisplayDateSetting, itemStartDTS,
                                                                 itemEndDTS, itemReviewDTS, version)
    // The uid the controller knows the row by: a task's own, else its project's.
    readonly property string rowUID_: isTask_ ? itemUID : itemProjectUID

    function enableEditMode() {
        isEditable = true
    }

    function disableEditMode() {
        isEditable = false
    }

    function disableDragMode() {
        isDragable = false
    }

    function setTitle(title) {
        itemTitleInput.defaultText = title
        itemTitle = title
    }

    function setStatus(status) {
        itemStatus = status
    }

    function setRunstatus(runstatus) {
        itemRunstatus = runstatus
    }

    function select() {
        isSelected = true
    }

    function deselect() {
        itemTitleInput.deactivateControl(true)
        isSelected = false
    }

    function remove() {
        itemView.destroy()
    }

    function setNodeFont(fontName, fontSize, fontWeight) {
        log_.trace("QML::ItemViewZan::setNodeFont ", fontName, " ", fontSize)
        layoutFontName = fontName
        layoutFontSize = fontSize * pixelScaleFactor
        layoutFontWeight = fontWeight
        layoutNoteScaledFontSize = Math.ceil(layoutNoteFontSize * pixelScaleFactor)
    }

    // The size given is scaled once.
    function setNotesFont(fontName, fontSize, fontWeight) {
        layoutNoteFontName = fontName
        layoutNoteFontSize = Math.ceil(fontSize * pixelScaleFactor)
        layoutNoteFontWeight = fontWeight
        layoutNoteScaledFontSize = layoutNoteFontSize
        setMapStyle(mapStyle)
    }

    // In map style 2 the title strip is the whole row, and the row keeps the
    // height its selection gives it.
    function setMapStyle(style) {
        mapStyle = style
        if (style === 2) {
            titleHeight = 49 * pixelScaleFactor
            height = selectionHeight_()
        }
    }

    function setColorMarkerStyle(style) {
        colorMarkerStyle = style
        loadBackgroundColor()
    }

    function setNodeStyle(style) {
        nodeStyle = style
        if (style === 0 || style === 1 || style === 2) {
            backgroundRadius = style === 0 ? 3 * pixelScaleFactor : 0
            layoutBorderWidth = 0
            backgroundColor = style === 1 ? "transparent" : "white"
            bottomLine.visible = style === 1
        }
        loadBackgroundColor()
    }

    function setCollapsedIndicatorStyle(style) {
        layoutCollapsedIndicatorStyle = style
    }

    function loadBackgroundColor() {
        if (!isTask_) {
            widgetFrame.color = specialColor
            return
        }
        var marker = itemBackgroundColor >= 1 && itemBackgroundColor <= 7 ? itemBackgroundColor : 0
        if (colorMarkerStyle === 0) {
            itemColorMarker.visible = false
            widgetFrame.color = marker > 0 ? itemView["backgroundColorCC" + marker] : backgroundColor
        } else if (colorMarkerStyle === 1) {
            widgetFrame.color = itemBaseColor
            itemColorMarker.visible = marker > 0
            if (marker > 0)
                itemColorMarker.color = itemView["backgroundColorBar" + marker]
        } else {
            widgetFrame.color = itemBaseColor
            itemColorMarker.visible = false
        }
    }

    function startEdit() {
        itemTitleInput.setFocus()
        itemTitleInput.activateControl(true)
    }

    function saveEdit() {
        log_.trace("QML::ItemViewZan::saveEdit")
        sendChangedTitle_()
    }

    function endEdit(success, hideKeyboard) {
        if (success)
            sendChangedTitle_()
        else
            // The saved title, followed again as the controller gives titles
            // (a node bound to another row shows that row's).
            itemTitleInput.text = Qt.binding(function() { return itemView.itemTitle })
        if (hideKeyboard === true) {
            itemTitleInput.deactivateControl(false)
            isEditing = false
        }
    }

    function sendChangedTitle_() {
        if (itemTitleInput.text !== itemTitleInput.defaultText)
            QtHandler.dataChanged(itemType, rowUID_, "name", itemTitleInput.text)
    }

    // A selected open task is the row with the action strip.
    function showsActionStrip_() {
        return isSelected && isTask_ && !itemCompleted
    }

    function selectionHeight_() {
        return Math.ceil((showsActionStrip_() ? 81 : 49) * pixelScaleFactor)
    }

    // The tabs and the icons select the row before they act.
    function selectFirst_() {
        if (!isSelected) {
            isSelected = true
            QtHandler.selectionChanged(itemType, itemUID, true)
        }
    }

    function flagPressed_(bit) {
        saveEdit()
        QtHandler.setFlaggedForItem(itemUID, NodeLogic.toggledFlag(itemIsFlagged, bit))
    }

    smooth: false
    antialiasing: false

    onItemBackgroundColorChanged: loadBackgroundColor()
    onIsSelectedChanged: {
        stripState_ = showsActionStrip_() ? "displayed" : "hidden"
        height = selectionHeight_()
        QtHandler.adjustNodemapToActualNodeHeight()
    }

    Rectangle {
        id: widgetFrame

        objectName: "widgetFrame"
        anchors.fill: itemView
        color: "white"
        opacity: itemView.itemCompleted ? 0.82 : 1
        radius: itemView.backgroundRadius
        border.width: itemView.itemIsHeld ? 2 : itemView.layoutBorderWidth
        border.color: itemView.itemIsHeld ? "white" : itemView.layoutBorderColor
        smooth: radius !== 0
        clip: true

        Rectangle {
            id: background

            objectName: "background"
            anchors.fill: widgetFrame
            anchors.bottomMargin: itemView.layoutExpanded || itemView.isSelected ? itemView.height - itemView.titleHeight
                                                                                 : 0
            color: itemView.itemIsHeld ? "#20ffffff" : "transparent"

            // Taps, a double tap, press-and-hold to move the row and a
            // left-to-right swipe; a task row's only.
            MouseArea {
                id: itemMouseArea

                property int originalZ: 0

                objectName: "itemMouseArea"
                anchors.fill: background
                acceptedButtons: Qt.LeftButton
                visible: itemView.itemMouseAreaVisible
                enabled: visible
                drag.target: itemView.itemIsHeld ? itemView : null
                drag.axis: Drag.YAxis

                onPressed: {
                    log_.trace("QML::ItemViewZan::itemMouseArea onPressed")
                    itemView.lastPressX = mouse.x
                    itemView.lastPressY = mouse.y
                    itemView.ignoreNextClicked = false
                }
                onPressAndHold: {
                    log_.trace("QML::ItemViewZan::itemMouseArea onPressAndHold")
                    // The toolkit's long press comes also while the pointer moves: a press
                    // that left its place is a swipe on its way, and its release completes.
                    var drift = Qt.styleHints.startDragDistance
                    if (Math.abs(mouse.x - itemView.lastPressX) > drift
                            || Math.abs(mouse.y - itemView.lastPressY) > drift) {
                        mouse.accepted = false
                        return
                    }
                    originalZ = itemView.z
                    itemView.z = 1000
                    QtHandler.deselectAll()
                    itemView.itemIsHeld = true
                    QtHandler.dragStarted(itemView, itemView.itemUID, mouse.y)
                }
                onPositionChanged: {
                    if (itemView.itemIsHeld)
                        QtHandler.dragItemMovedToPos(itemView, itemView.itemUID, mouse.y)
                }
                onReleased: {
                    log_.trace("QML::ItemViewZan::itemMouseArea onReleased")
                    if (itemView.itemIsHeld) {
                        QtHandler.dropItemOnPos(itemView.ordinalInList, itemView.itemUID, 0)
                        itemView.itemIsHeld = false
                        itemView.z = originalZ
                        return
                    }
                    var across = mouse.x - itemView.lastPressX
                    var upOrDown = Math.abs(mouse.y - itemView.lastPressY)
                    var travel = 30 * itemView.pixelScaleFactor
                    if (upOrDown < travel && across > travel) {
                        QtHandler.completeSwipeAction(itemView.itemUID)
                        itemView.ignoreNextClicked = true
                    }
                }
                onClicked: {
                    log_.trace("QML::ItemViewZan::itemMouseArea onClicked")
                    if (itemView.ignoreNextClicked) {
                        itemView.ignoreNextClicked = false
                        return
                    }
                    var now = XAGlobalsHandler ? XAGlobalsHandler.currentTimeMSecs() : Date.now()
                    if (now - itemView.lastClickTimer < itemView.doubleClickInterval) {
                        QtHandler.selectionChanged(itemView.itemType, itemView.itemUID, true, mouse.modifiers)
                        if (itemView.isEditable && mouse.modifiers === Qt.NoModifier)
                            itemTitleInput.activateControl(true)
                    } else if (itemView.isSelected) {
                        QtHandler.deselectAll()
                    } else {
                        QtHandler.selectionChanged(itemView.itemType, itemView.itemUID, true, mouse.modifiers)
                    }
                    itemView.lastClickTimer = now
                    mouse.accepted = true
                }
            }

            MouseArea {
                id: itemRightMouseArea

                objectName: "itemRightMouseArea"
                anchors.fill: background
                acceptedButtons: Qt.RightButton
                visible: itemView.itemMouseAreaVisible
                enabled: visible

                onClicked: {
                    QtHandler.selectionChanged(itemView.itemType, itemView.itemUID, true)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemUID)
                    mouse.accepted = true
                }
            }

            Item {
                id: itemCompletedActionArea

                objectName: "itemCompletedActionArea"
                anchors.right: background.right
                anchors.top: background.top
                anchors.bottom: background.bottom
                width: itemCompletedImage.width + 12 * itemView.pixelScaleFactor

                Image {
                    id: itemCompletedImage

                    objectName: "itemCompletedImage"
                    anchors.right: itemCompletedActionArea.right
                    anchors.rightMargin: 12 * itemView.pixelScaleFactor
                    anchors.verticalCenter: itemCompletedActionArea.verticalCenter
                    width: 34 * itemView.pixelScaleFactor
                    height: 34 * itemView.pixelScaleFactor
                    smooth: true
                    visible: itemView.isTask_
                    source: "pics/ActionCheckboxTask" + (itemView.itemCompleted ? "On" : "Off") + "34px"
                            + (itemView.pixelScaleFactor >= 1.4 ? "@2x" : "") + ".png"
                }

                // A row of another kind shows no checkbox and takes no press here.
                MouseArea {
                    id: itemCompletedMouseArea

                    objectName: "itemCompletedMouseArea"
                    anchors.fill: itemCompletedActionArea
                    acceptedButtons: Qt.LeftButton
                    enabled: itemView.isTask_

                    onPressed: {
                        itemView.saveEdit()
                        QtHandler.toggleCompletedForItem(itemView.itemUID)
                    }
                }
            }

            Rectangle {
                id: itemCompletedSegmentLine

                anchors.right: itemCompletedActionArea.left
                anchors.rightMargin: 8 * itemView.pixelScaleFactor
                anchors.top: background.top
                anchors.bottom: background.bottom
                width: 1
                color: itemView.divisionLineColor
            }

            Item {
                id: itemFlaggedActionArea

                objectName: "itemFlaggedActionArea"
                anchors.right: itemCompletedSegmentLine.left
                anchors.top: background.top
                anchors.bottom: background.bottom
                width: itemFlaggedImage.width + 8 * itemView.pixelScaleFactor

                Image {
                    id: itemFlaggedImage

                    objectName: "itemFlaggedImage"
                    anchors.right: itemFlaggedActionArea.right
                    anchors.rightMargin: 4 * itemView.pixelScaleFactor
                    anchors.verticalCenter: itemFlaggedActionArea.verticalCenter
                    width: 42 * itemView.pixelScaleFactor
                    height: 34 * itemView.pixelScaleFactor
                    smooth: true
                    opacity: itemView.itemIsFlagged > 0 ? 1 : 0.6
                    visible: itemView.isTask_
                    source: "pics/" + (itemView.itemIsFlagged === 1 ? "ActionFlagged34px"
                                       : itemView.itemIsFlagged === 2 ? "ActionBurning34px"
                                       : itemView.itemIsFlagged === 3 ? "ActionFlaggedAndBurning34px"
                                       : "ActionFlagMask34px")
                            + (itemView.pixelScaleFactor >= 1.4 ? "@2x" : "") + ".png"
                }

                // The circle of the burning mark toggles burning; the rest of
                // the area toggles the flag. A row of another kind takes no press.
                MouseArea {
                    id: itemFlaggedMouseArea

                    // The circle lies where the flag image is drawn; a point on its edge is outside.
                    function insideCircle(x, y) {
                        var radius = 30 * itemView.pixelScaleFactor / 2
                        var dx = x - itemFlaggedImage.x - radius
                        var dy = y - itemFlaggedImage.y - radius
                        var inside = dx * dx + dy * dy < radius * radius
                        log_.trace("QML::ItemViewZan::itemFlaggedMouseArea insideCircle ", x, ",", y, ": ", inside)
                        return inside
                    }

                    objectName: "itemFlaggedMouseArea"
                    anchors.fill: itemFlaggedActionArea
                    acceptedButtons: Qt.LeftButton
                    enabled: itemView.isTask_

                    onPressed: {
                        var inside = insideCircle(mouse.x, mouse.y)
                        var bit = inside ? NodeLogic.Burning : NodeLogic.Flagged
                        log_.trace("QML::ItemViewZan::itemFlaggedMouseArea onPressed ", itemView.itemIsFlagged,
                                   " inside: ", inside, " new: ", NodeLogic.toggledFlag(itemView.itemIsFlagged, bit))
                        itemView.flagPressed_(bit)
                    }
                }
            }

            Rectangle {
                id: itemFlaggedSegmentLine

                anchors.right: itemFlaggedActionArea.left
                anchors.top: background.top
                anchors.bottom: background.bottom
                width: 1
                color: itemView.divisionLineColor
            }

            // Left of the flag area, so that it never takes the flag's presses.
            Image {
                id: itemAttachmentImage

                objectName: "itemAttachmentImage"
                anchors.right: itemFlaggedSegmentLine.left
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: background.verticalCenter
                // The printed rows' dark clip vanishes on the row's dark grey: the white one.
                source: "qrc:/ICD/icons2/AIDelegate/PreviewAttachmentIconWhite14px.png"
                smooth: false
                visible: itemView.attachmentShown_

                MouseArea {
                    id: itemAttachmentMouseArea

                    anchors.fill: itemAttachmentImage
                    acceptedButtons: Qt.LeftButton
                    onPressed: {
                        itemView.selectFirst_()
                        itemView.saveEdit()
                        QtHandler.goToAttachmentForItem(itemView.itemUID)
                    }
                }
            }

            Image {
                id: itemNoteImage

                objectName: "itemNoteImage"
                anchors.bottom: background.bottom
                anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                anchors.left: background.left
                anchors.leftMargin: 13 * itemView.pixelScaleFactor
                source: "pics/PreviewNoteIconWhite14px.png"
                smooth: false
                opacity: 0.6
                visible: itemView.noteIconShown_

                MouseArea {
                    id: itemNoteMouseArea

                    anchors.fill: itemNoteImage
                    acceptedButtons: Qt.LeftButton
                    onPressed: {
                        itemView.selectFirst_()
                        itemView.saveEdit()
                        QtHandler.displayCommentPickerAt(0, 0, itemView.itemUID)
                    }
                }
            }

            Text {
                id: itemNextReviewLabel

                objectName: "itemNextReviewLabel"
                anchors.bottom: background.bottom
                anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                anchors.left: itemView.noteIconShown_ ? itemNoteImage.right : background.left
                anchors.leftMargin: (itemView.noteIconShown_ ? 4 : 15) * itemView.pixelScaleFactor
                height: 14 * itemView.pixelScaleFactor
                verticalAlignment: Text.AlignVCenter
                font.family: "Open Sans"
                font.pixelSize: 10 * itemView.pixelScaleFactor
                text: itemView.itemCompleted ? itemView.itemCompletedDTS
                      : NodeLogic.shownDate(itemView.itemDisplayDateSetting, itemView.itemStartDTS,
                                            itemView.itemEndDTS, itemView.itemReviewDTS)
                color: NodeLogic.dateColor(itemView.itemCompleted, itemView.itemReviewDTSIsOverdue)
                visible: itemView.dateLabelShown_
            }

            // The task's contexts and people, as pills the controller puts here.
            Row {
                id: itemContextPills

                objectName: "itemContextPills"
                anchors.bottom: background.bottom
                anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                anchors.left: itemView.dateLabelShown_ ? itemNextReviewLabel.right : background.left
                anchors.leftMargin: (itemView.dateLabelShown_ ? 6 : 15) * itemView.pixelScaleFactor
                anchors.right: itemTitleInput.right
                height: 14 * itemView.pixelScaleFactor
                spacing: 3
                clip: true
            }

            ItemViewTextInput {
                id: itemTitleInput

                property string defaultText: ""

                objectName: "itemTitleInput"
                anchors.top: background.top
                anchors.left: background.left
                anchors.leftMargin: 8 * itemView.pixelScaleFactor
                anchors.right: itemView.attachmentShown_ ? itemAttachmentImage.left : itemFlaggedSegmentLine.left
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.bottom: background.bottom
                anchors.bottomMargin: 2 * itemView.pixelScaleFactor
                font.bold: false
                font.pixelSize: itemView.layoutFontSize
                font.family: itemView.layoutFontName
                font.weight: itemView.layoutFontWeight
                smooth: false
                clip: true
                text: itemView.itemTitle
                editable: itemView.isEditable
                visible: true
                enabled: true
                mouseAreaVisible: false
                textColor: NodeLogic.nodeColors.title
                activatedColor: NodeLogic.nodeColors.editingField

                onInputTextChanged: itemView.isModified = true
                onIsActiveChanged: itemView.titleActive_ = isActive
                // The controller ends the edit: the row stays selected.
                onEscapePressed: {
                    itemView.endEdit(false)
                    QtHandler.keysEscapePressed()
                }
                onReturnPressed: {
                    itemView.endEdit(true)
                    QtHandler.deselectAll()
                }
                onFocusLost: itemView.endEdit(true, false)
                onSelectReceived: {
                    if (!itemView.isSelected)
                        itemView.isSelected = true
                    QtHandler.selectionChanged(itemView.itemType, itemView.rowUID_, true)
                }
                onFocusReceived: {
                    if (!itemView.isSelected) {
                        itemView.isSelected = true
                        QtHandler.selectionChanged(itemView.itemType, itemView.rowUID_, true)
                    }
                    if (editable)
                        itemView.isEditing = true
                }
            }
        }

        Rectangle {
            id: bottomLine

            objectName: "bottomLine"
            anchors.left: widgetFrame.left
            anchors.right: widgetFrame.right
            anchors.bottom: widgetFrame.bottom
            height: 1
            color: itemView.divisionLineColor
        }
    }

    Rectangle {
        id: itemColorMarker

        objectName: "itemColorMarker"
        anchors.left: itemView.left
        anchors.leftMargin: 3 * itemView.pixelScaleFactor
        anchors.top: itemView.top
        anchors.topMargin: 3 * itemView.pixelScaleFactor
        anchors.bottom: itemView.bottom
        anchors.bottomMargin: 3 * itemView.pixelScaleFactor
        width: 4 * itemView.pixelScaleFactor
        visible: itemView.isTask_
    }

    Rectangle {
        id: taskActionPickerBackground

        objectName: "taskActionPickerBackground"
        anchors.left: itemView.left
        anchors.right: itemView.right
        anchors.bottom: itemView.bottom
        color: widgetFrame.color
        clip: true
        state: itemView.stripState_

        Rectangle {
            id: taskActionPickerTopLine

            anchors.left: taskActionPickerBackground.left
            anchors.right: taskActionPickerBackground.right
            anchors.top: taskActionPickerBackground.top
            height: 1
            color: itemView.divisionLineColor
        }

        // The strip is made when it shows.
        Loader {
            id: taskActionPickerLoader

            objectName: "taskActionPickerLoader"
            anchors.bottom: taskActionPickerBackground.bottom
            anchors.horizontalCenter: taskActionPickerBackground.horizontalCenter
            active: itemView.stripShown_
            sourceComponent: ItemViewZanActionStrip {
                id: taskActionPicker

                pixelScaleFactor: itemView.pixelScaleFactor
                imageScaleFactor: itemView.imageScaleFactor
                version: itemView.version
                flagValue: itemView.itemIsFlagged

                onEditPressed: {
                    itemView.selectFirst_()
                    if (itemView.isEditing)
                        QtHandler.endEdit(true, true)
                    else
                        QtHandler.edit()
                }
                onFlagPressed: itemView.flagPressed_(NodeLogic.Flagged)
                onBurningPressed: itemView.flagPressed_(NodeLogic.Burning)
                onProjectPressed: {
                    itemView.selectFirst_()
                    itemView.saveEdit()
                    QtHandler.displayMoveToPickerAt(taskActionPickerLoader.x + tabWidth + tabSpacing,
                                                    taskActionPickerLoader.y, itemView.itemUID)
                }
                onTimePressed: {
                    itemView.selectFirst_()
                    itemView.saveEdit()
                    QtHandler.displayDatePickerAt("review_dt", taskActionPickerLoader.x, taskActionPickerLoader.y,
                                                  itemView.itemUID)
                }
                onNotePressed: {
                    itemView.selectFirst_()
                    QtHandler.displayCommentPickerAt(taskActionPickerLoader.x + tabWidth + tabSpacing,
                                                     taskActionPickerLoader.y, itemView.itemUID)
                }
            }
        }

        states: [
            State {
                name: "hidden"

                PropertyChanges {
                    target: taskActionPickerBackground
                    opacity: 0
                    visible: false
                    height: 2 * itemView.pixelScaleFactor
                }
            },
            State {
                name: "displayed"

                PropertyChanges {
                    target: taskActionPickerBackground
                    opacity: 1
                    visible: true
                    height: 34 * itemView.pixelScaleFactor
                }
            }
        ]
    }

    Rectangle {
        id: itemBottomLine

        anchors.left: itemView.left
        anchors.right: itemView.right
        anchors.bottom: itemView.bottom
        height: 1
        color: itemView.divisionLineColor
    }

    Rectangle {
        id: selectionMarker

        objectName: "selectionMarker"
        anchors.fill: itemView
        color: "transparent"
        radius: itemView.backgroundRadius
        smooth: false
        border.width: itemView.layoutBorderWidth
        border.color: itemView.isSelected ? "#4d9adf"
                      : itemView.itemType === "I" || itemView.itemType === "P" || itemView.itemType === "C"
                        ? background.color : "transparent"
    }

    Rectangle {
        id: dragOverMarkerFrame

        objectName: "dragOverMarkerFrame"
        anchors.fill: itemView
        anchors.margins: -1
        radius: itemView.backgroundRadius
        smooth: radius !== 0
        clip: true
        color: itemView.showDragOverMarker ? "#400354bd" : "transparent"
        border.width: itemView.showDragOverMarker ? 2 : 0
        border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
    }

    Rectangle {
        id: expandCollapseIndicator

        property int style: 1

        objectName: "expandCollapseIndicator"
        anchors.right: itemView.left
        anchors.rightMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? 2 : -7
        anchors.top: itemView.top
        anchors.topMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? itemView.height / 2 - height / 2 : -7
        width: 14 * itemView.pixelScaleFactor
        height: 14 * itemView.pixelScaleFactor
        radius: style === 0 ? 7 : 0
        color: style === 0 ? "#707070" : "transparent"
        visible: itemView.itemHasChildren

        Image {
            id: expandCollapseImage

            anchors.fill: expandCollapseIndicator
            source: itemView.itemIsCollapsed ? "pics/TreeExpandTriangle14px.png" : "pics/TreeCollapseTriangle14px.png"
        }

        MouseArea {
            id: expandCollapseMouseArea

            anchors.fill: expandCollapseIndicator
            onClicked: {
                itemView.selectFirst_()
                if (itemView.itemIsCollapsed)
                    QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                else
                    QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
            }
        }
    }

    EditionLog {
        id: log_
    }
}
