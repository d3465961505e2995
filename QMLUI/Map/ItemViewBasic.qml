import QtQuick 2.7
import "../imports/XAComponents"
import "DeckViews/ColorMarkers.js" as ColorMarkers
import "ItemViewBasicParts.js" as NodeParts

// A node of the mind map and the WBS: a header node for the list on show or
// one task. It holds no data of its own; the task view controller fills it
// and it reports clicks, edits and drags back through QtHandler.
Item {
    id: itemView

    // Environment and identity.
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property string platform: qtPlatformID
    readonly property string osName_: XAGlobalsHandler.platformName
    // The controller writes them for each row the node shows.
    property string itemType: ""
    property string itemUID: ""
    property string itemProjectUID: ""
    property var itemModelIndex
    property bool itemIsReadOnly: false

    // Entry values.
    property string itemTitle: ""
    property bool itemCompleted: false
    property int itemPriority: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNotePreview: ""
    property int itemBackgroundColor: 0
    property int itemRunstatus: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property int itemAIDType: 0
    property string itemNote: ""
    property int itemIsFlagged: 0
    property int itemStatus: 0

    // Layout and fonts. The global object serves the same fonts where no
    // controller is placed yet.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property bool layoutExpanded: qtLayoutExpanded
    property int layoutDisplayNotePreviewLines: qtLayoutDisplayNotePreviewLines
    property int titleHeight: 28 * pixelScaleFactor
    property int headerFontSize: layoutExpanded ? (osName_ === "winrt" ? 17 : 15) * pixelScaleFactor : layoutFontSize
    property font headerFont: fontSource_.thinFont(headerFontSize)
    property int layoutFontSize: (osName_ === "winrt" ? 15 : 13) * pixelScaleFactor
    property font layoutFont: fontSource_.lightFont(layoutFontSize)
    property string layoutNoteFontName: "Arial"
    property int layoutNoteFontSize: 11 * pixelScaleFactor
    property int layoutNoteScaledFontSize: 11 * pixelScaleFactor
    property int layoutNoteFontWeight: 25 * pixelScaleFactor
    property int layoutDurationFontSize: (osName_ === "osx" ? 10 : 7) * pixelScaleFactor
    property font layoutDurationFont: fontSource_.lightFont(layoutDurationFontSize)
    property int layoutFooterFontSize: (platform === "WIN" ? 10 : 11) * pixelScaleFactor
    property font layoutFooterFont: fontSource_.lightFont(layoutFooterFontSize)
    property int longPressInfoFontSize: 17 * pixelScaleFactor
    property font longPressInfoFont: fontSource_.lightFont(longPressInfoFontSize)
    property int layoutBorderWidth: 1 * pixelScaleFactor
    property int backgroundRadius: osName_ === "osx" ? 2 * pixelScaleFactor : (osName_ === "ios" ? 3 * pixelScaleFactor : 0)

    // Styles and state.
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int layoutCollapsedIndicatorStyle: 0
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool inDragOperation: false
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    property alias dragViewReference: itemViewDragFrame

    // Colours.
    property color backgroundColor: "#ffffff"
    property color specialColor: osName_ === "ios" ? "#161616" : "#393a39"
    property color backgroundColorCC1: "#dfdf7c"
    property color backgroundColorCC2: "#df0b16"
    property color backgroundColorCC3: "#af7129"
    property color backgroundColorCC4: "#92df13"
    property color backgroundColorCC5: "#3691df"
    property color backgroundColorCC6: "#de81d7"
    property color backgroundColorCC7: "#b35fdf"
    // A task's title: dark grey, or black or white where a colour code's body
    // leaves dark grey hard to read.
    readonly property color taskTitleColor_: ColorMarkers.readableTextColor(background.color, NodeParts.nodeColors.text)
    // The note and the footer, read on the body as the title is.
    readonly property color bodyTextColor_: isHeaderType_ ? NodeParts.nodeColors.headerText : taskTitleColor_
    readonly property color detailTextColor_: ColorMarkers.readableTextColor(background.color,
                                                                             NodeParts.nodeColors.detailText)

    // Lines of a header node vanish into its own fill.
    readonly property bool isHeaderType_: ["I", "P", "C"].indexOf(itemType) >= 0
    readonly property color typeColor_: isHeaderType_ ? background.color : "black"
    readonly property bool isEdgeToEdge_: platform === "WIN"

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
            QtHandler.changeSelectionByIndex(itemType, itemUID, modifiers)
        itemView.forceActiveFocus()
    }

    function remove() {
        itemView.destroy()
    }

    function setNodeLabelFont(nodefont) {
        layoutFont = nodefont
    }

    function setNotesFont(fontName, fontSize, fontWeight) {
        layoutNoteFontName = fontName
        layoutNoteFontSize = Math.ceil(fontSize)
        layoutNoteFontWeight = fontWeight
        layoutNoteScaledFontSize = Math.max(Math.ceil(layoutNoteFontSize * pixelScaleFactor), 6 * pixelScaleFactor)
        setMapStyle(mapStyle)
    }

    // The controller reads the height right after this call for its layout.
    function setMapStyle(style) {
        mapStyle = style
        var nodeHeight
        if (layoutExpanded) {
            titleHeight = 28 * pixelScaleFactor
            layoutNoteScaledFontSize = Math.max(Math.ceil(layoutNoteFontSize), 6 * pixelScaleFactor)
            nodeHeight = Math.floor(titleHeight + 40 * pixelScaleFactor
                                    + layoutNoteScaledFontSize * 1.2 * layoutDisplayNotePreviewLines)
            if (platform === "WIN")
                nodeHeight += 5 * pixelScaleFactor
        } else {
            nodeHeight = titleHeight
        }
        height = Math.max(nodeHeight, 28 * pixelScaleFactor)
    }

    function setNodeStyle(style) {
        nodeStyle = style
        if (style === 0) {
            backgroundRadius = 3
            layoutBorderWidth = 0
            backgroundColor = "white"
            bottomLine.visible = false
        } else if (style === 1) {
            backgroundRadius = 0
            layoutBorderWidth = 0
            backgroundColor = "transparent"
            bottomLine.visible = true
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

    function loadBackgroundColor() {
        if (itemType !== "") {
            background.color = specialColor
            return
        }
        var codes = [backgroundColorCC1, backgroundColorCC2, backgroundColorCC3, backgroundColorCC4,
                     backgroundColorCC5, backgroundColorCC6, backgroundColorCC7]
        var code = Math.floor(itemBackgroundColor)
        background.color = NodeParts.taskBody(code >= 1 && code <= 7 ? codes[code - 1] : backgroundColor, itemCompleted)
    }

    function startEdit() {
        itemTitleInput.setFocus()
        itemTitleInput.activateControl(true)
    }

    function endEdit(success) {
        if (success && itemTitleInput.text !== itemTitleInput.defaultText)
            QtHandler.dataChangedByIndex(itemUID, itemType, "name", itemTitleInput.text)
        // Show the stored title: the new one once the controller has refilled
        // the node, the old one when it refused or the edit was cancelled.
        itemTitleInput.text = Qt.binding(function() { return itemView.itemTitle })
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

    function cancelDrag() {
        inDragOperation = false
    }

    function initFromDefaults() {
    }

    width: Math.ceil(300 * pixelScaleFactor)
    height: Math.ceil(40 * pixelScaleFactor)
    focus: isSelected

    onItemBackgroundColorChanged: loadBackgroundColor()
    onItemCompletedChanged: loadBackgroundColor()
    // A node shows one row after another: a header's colour follows its kind.
    onItemTypeChanged: loadBackgroundColor()
    // A refill without setTitle still moves the title an edit compares against.
    onItemTitleChanged: itemTitleInput.defaultText = itemTitle
    onInDragOperationChanged: {
        if (inDragOperation) {
            QtHandler.initMapDragSource(itemView)
            dragScrollTimer.start()
        } else {
            dragScrollTimer.stop()
        }
    }

    Timer {
        id: dragScrollTimer

        interval: 50
        repeat: true
        running: false
        onTriggered: {
            QtHandler.dragScrollTrigger(itemView, itemViewDragFrame.x, itemViewDragFrame.y, itemViewDragFrame)
            itemViewDragFrame.update()
        }
    }

    Rectangle {
        id: itemViewDragFrame

        objectName: "itemViewDragFrame"
        width: itemView.width
        height: itemView.height
        visible: false
        color: NodeParts.nodeColors.dragMarker
        radius: itemView.backgroundRadius
        border.color: "#0354bd"
        border.width: 2 * itemView.pixelScaleFactor

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: NodeParts.nodeColors.dragText
            font: itemView.longPressInfoFont
            text: qsTr("Drag to rearrange")
        }
    }

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        border.color: "black"
        border.width: itemView.isSelected ? 0 : itemView.layoutBorderWidth
        radius: itemView.backgroundRadius

        MouseArea {
            id: itemMouseArea

            objectName: "itemMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            visible: itemView.itemType === ""
            enabled: visible
            // Read-only tasks stay where they are.
            drag.target: itemView.itemType === "" && itemView.isDragable && !itemView.itemIsReadOnly
                         ? itemViewDragFrame : null
            drag.onActiveChanged: itemView.inDragOperation = drag.active

            onPressed: {
                mouse.accepted = true
                QtHandler.initDropTargetMarker(mouse.x, mouse.y, itemView)
            }
            onClicked: {
                itemView.changeSelectionToMe(mouse.modifiers)
                mouse.accepted = true
            }
            onDoubleClicked: {
                if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
                    QtHandler.showTaskInspector()
                else if (itemView.itemIsReadOnly)
                    QtHandler.edit() // refused, and the controller says why
                else
                    itemTitleInput.activateControl(true)
            }
            // Taking the long press keeps the release from counting as a click.
            onPressAndHold: mouse.accepted = true
            onPositionChanged: {
                if (!itemView.inDragOperation)
                    return
                var point = mapToItem(itemView.parent, mouse.x, mouse.y)
                QtHandler.updateMapDropTargetMarker(point.x, point.y, itemView)
            }
            onReleased: {
                QtHandler.removeMapDropTargetMarker()
                if (itemView.inDragOperation)
                    QtHandler.dropNodeAt(itemView, mouse.x, mouse.y)
            }
        }

        MouseArea {
            id: itemRightMouseArea

            objectName: "itemRightMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            visible: itemMouseArea.visible
            enabled: visible

            onClicked: {
                itemView.changeSelectionToMe(0)
                QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemUID)
                mouse.accepted = true
            }
        }

        Item {
            id: titleAreaForHeader_

            objectName: "titleAreaForHeader_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: itemView.titleHeight
            visible: itemView.itemType !== ""

            Text {
                anchors.fill: parent
                text: itemView.itemTitle
                textFormat: Text.PlainText
                color: NodeParts.nodeColors.headerText
                font: itemView.headerFont
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: itemView._globalFontRenderType
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Item {
            id: titleAreaForTask_

            // The editor ends one step before the leftmost visible indicator.
            readonly property real editorRightMargin_: {
                var margin = 1 * itemView.pixelScaleFactor
                var chain = [itemPriorityButton, itemAttachmentImage, itemNoteImage, itemProgressImage,
                             itemDurationLabel]
                for (var i = 0; i < chain.length; ++i) {
                    if (chain[i].visible)
                        margin += chain[i].width + 4 * itemView.pixelScaleFactor
                }
                return margin
            }

            objectName: "titleAreaForTask_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: itemView.titleHeight
            visible: itemView.itemType === ""

            XACheckboxButton {
                id: itemCompletedImage

                objectName: "itemCompletedImage"
                anchors.left: parent.left
                anchors.leftMargin: 5 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: itemView.osName_ === "ios" ? -1 * itemView.pixelScaleFactor : 0
                width: Math.floor(14 * itemView.pixelScaleFactor)
                height: 14 * itemView.pixelScaleFactor
                visible: itemView.itemType === ""
                isSmallControl: true
                pixelScaleFactor: itemView.pixelScaleFactor
                isChecked: itemView.itemCompleted

                onClicked: {
                    itemView.changeSelectionToMe(0)
                    QtHandler.toggleCompletedForIndex(itemView.itemUID)
                }
            }

            Image {
                id: itemRunstatusImage

                readonly property var sources_: ["", "qrc:/IC2/icons2/RunStatusPause10px",
                                                 "qrc:/IC2/icons2/RunStatusStop10px",
                                                 "qrc:/IC2/icons2/RunStatusCompleted10px"]

                objectName: "itemRunstatusImage"
                x: 2 * itemView.pixelScaleFactor
                y: 2 * itemView.pixelScaleFactor
                width: 10 * itemView.pixelScaleFactor
                height: 10 * itemView.pixelScaleFactor
                smooth: false
                visible: itemView.itemRunstatus > 0
                source: itemView.itemRunstatus >= 1 && itemView.itemRunstatus <= 3
                        ? sources_[itemView.itemRunstatus] + itemView.hidpi + ".png" : ""
            }

            XAPriorityButton {
                id: itemPriorityButton

                objectName: "itemPriorityButton"
                anchors.right: parent.right
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 6 * itemView.pixelScaleFactor
                height: 17 * itemView.pixelScaleFactor
                visible: itemView.itemType === ""
                pixelScaleFactor: itemView.pixelScaleFactor
                priority: itemView.itemPriority

                onClicked: {
                    itemView.changeSelectionToMe(0)
                    if (["android", "ios", "winrt"].indexOf(itemView.osName_) >= 0)
                        return
                    if (itemView.itemIsReadOnly)
                        return
                    QtHandler.displayPriorityPickerAt(x, y + height / 2, itemView, itemView.itemUID)
                }
            }

            Image {
                id: itemAttachmentImage

                objectName: "itemAttachmentImage"
                anchors.right: itemPriorityButton.left
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * itemView.pixelScaleFactor
                height: 13 * itemView.pixelScaleFactor
                smooth: true
                visible: itemView.itemAttachmentCount > 0
                source: "qrc:/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip" + itemView.hidpi + ".png"

                MouseArea {
                    id: itemAttachmentMouseArea

                    objectName: "itemAttachmentMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton

                    onPressed: {
                        itemView.changeSelectionToMe(0)
                        QtHandler.goToAttachmentForItem(itemView.itemUID)
                    }
                }
            }

            Item {
                id: itemNoteImage

                objectName: "itemNoteImage"
                anchors.right: itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * itemView.pixelScaleFactor
                height: 14 * itemView.pixelScaleFactor
                visible: !itemView.layoutExpanded && itemView.itemHasNote

                XANoteButton {
                    anchors.centerIn: parent
                    width: 12 * itemView.pixelScaleFactor
                    height: 8 * itemView.pixelScaleFactor
                    pixelScaleFactor: itemView.pixelScaleFactor

                    onClicked: {
                        itemView.changeSelectionToMe(0)
                        if (["android", "ios"].indexOf(itemView.osName_) >= 0)
                            return
                        QtHandler.showCommentInspectorForItem(itemView.itemUID)
                    }
                }
            }

            Item {
                id: itemProgressImage

                objectName: "itemProgressImage"
                anchors.right: itemNoteImage.visible ? itemNoteImage.left
                               : (itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left)
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * itemView.pixelScaleFactor
                height: 14 * itemView.pixelScaleFactor
                visible: !itemView.layoutExpanded && itemView.itemProgress > 0

                XAProgressButton {
                    anchors.centerIn: parent
                    width: 12 * itemView.pixelScaleFactor
                    height: 5 * itemView.pixelScaleFactor
                    progress: itemView.itemProgress
                    visible: itemView.itemProgress > 0
                }
            }

            Text {
                id: itemDurationLabel

                objectName: "itemDurationLabel"
                anchors.right: itemProgressImage.visible ? itemProgressImage.left
                               : (itemNoteImage.visible ? itemNoteImage.left
                                  : (itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left))
                anchors.rightMargin: 4 * itemView.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: !itemView.layoutExpanded && itemView.itemDuration.length > 0
                text: itemView.itemDuration
                textFormat: Text.PlainText
                color: itemView.detailTextColor_
                font: itemView.layoutDurationFont
                renderType: itemView._globalFontRenderType
                smooth: true
            }

            ItemViewTextInput {
                id: itemTitleInput

                property string defaultText: ""

                objectName: "itemTitleInput"
                anchors.top: parent.top
                anchors.topMargin: 1 * itemView.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * itemView.pixelScaleFactor
                anchors.left: itemCompletedImage.right
                anchors.leftMargin: 2 * itemView.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: titleAreaForTask_.editorRightMargin_
                visible: true
                enabled: true
                smooth: false
                clip: true
                pixelScaleFactor: itemView.pixelScaleFactor
                _globalFontRenderType: itemView._globalFontRenderType
                text: itemView.itemTitle
                font: itemView.layoutFont
                editable: itemView.isEditable && !itemView.itemIsReadOnly
                textColor: itemView.isHeaderType_ ? "white" : itemView.taskTitleColor_

                onEscapePressed: itemView.endEdit(false)
                onReturnPressed: itemView.endEdit(true)
                onFocusLost: itemView.endEdit(true)
                onFocusReceived: {
                    if (!itemView.isSelected)
                        itemView.isSelected = true
                    if (editable)
                        itemView.isEditing = true
                }
            }
        }

        Rectangle {
            id: titleToContentSeparatorLine_

            objectName: "titleToContentSeparatorLine_"
            anchors.top: titleAreaForTask_.bottom
            anchors.topMargin: -2 * itemView.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: itemView.isEdgeToEdge_ ? 0 : 1
            anchors.right: parent.right
            anchors.rightMargin: itemView.isEdgeToEdge_ ? 0 : 1 * itemView.pixelScaleFactor
            height: 1 * itemView.pixelScaleFactor
            color: itemView.typeColor_
            visible: itemView.layoutExpanded
        }

        Item {
            id: contentArea

            readonly property real w_: itemView.width
            readonly property real s_: itemView.pixelScaleFactor

            objectName: "contentArea"
            anchors.top: titleToContentSeparatorLine_.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: itemView.layoutExpanded
            smooth: false

            Text {
                id: note

                objectName: "note"
                anchors.top: parent.top
                anchors.topMargin: 3 * contentArea.s_
                anchors.left: parent.left
                anchors.leftMargin: 3 * contentArea.s_
                anchors.right: parent.right
                anchors.rightMargin: 3 * contentArea.s_
                anchors.bottom: parent.bottom
                anchors.bottomMargin: (itemView.itemType === "" ? 37 : 2) * contentArea.s_
                text: itemView.itemNotePreview
                color: itemView.bodyTextColor_
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: Math.max(itemView.layoutDisplayNotePreviewLines, 1)
                elide: Text.ElideNone
                clip: true
                font.pixelSize: itemView.layoutNoteScaledFontSize
                font.family: itemView.layoutNoteFontName
                font.weight: itemView.layoutNoteFontWeight
                smooth: true
                renderType: Text.QtRendering
            }

            Item {
                id: taskFooterSection

                objectName: "taskFooterSection"
                anchors.fill: parent
                visible: itemView.itemType === ""

                ItemViewFooterRule {
                    id: durationSegmentBorderTopLineRectangle

                    objectName: "durationSegmentBorderTopLineRectangle"
                    anchors.bottomMargin: 35 * contentArea.s_
                    node: itemView
                    color: "transparent"
                    border.width: 1
                    border.color: itemView.typeColor_
                }

                ItemViewFooterLine {
                    id: durationSegmentBorderMidLineRectangle1

                    objectName: "durationSegmentBorderMidLineRectangle1"
                    x: contentArea.w_ / 2
                    anchors.bottomMargin: 18 * contentArea.s_
                    node: itemView
                    color: "transparent"
                    border.width: contentArea.s_
                    border.color: durationSegmentBorderTopLineRectangle.border.color
                }

                ItemViewFooterText {
                    id: durationHR

                    objectName: "durationHR"
                    x: 2 * contentArea.s_
                    anchors.bottomMargin: 18 * contentArea.s_
                    width: contentArea.w_ / 2 - 2
                    node: itemView
                    text: itemView.itemDuration === "" ? "-" : itemView.itemDuration
                }

                ItemViewFooterText {
                    id: progressHR

                    objectName: "progressHR"
                    anchors.right: parent.right
                    anchors.bottomMargin: 18 * contentArea.s_
                    width: contentArea.w_ / 2 - 2 * contentArea.s_
                    node: itemView
                    text: itemView.itemProgress + " %"
                }

                ItemViewFooterRule {
                    id: dateSegmentBorderTopLineRectangle

                    objectName: "dateSegmentBorderTopLineRectangle"
                    anchors.bottomMargin: 17 * contentArea.s_
                    node: itemView
                    color: itemView.typeColor_
                }

                ItemViewFooterLine {
                    id: dateSegmentBorderMidLineRectangle1

                    objectName: "dateSegmentBorderMidLineRectangle1"
                    x: contentArea.w_ / 3
                    node: itemView
                }

                ItemViewFooterLine {
                    id: dateSegmentBorderMidLineRectangle2

                    objectName: "dateSegmentBorderMidLineRectangle2"
                    anchors.right: parent.right
                    anchors.rightMargin: contentArea.w_ / 3
                    node: itemView
                }

                ItemViewFooterText {
                    id: reviewDTSHR

                    objectName: "reviewDTSHR"
                    x: 2 * contentArea.s_
                    width: contentArea.w_ / 3 - 2 * contentArea.s_
                    node: itemView
                    text: itemView.itemReviewDTS
                }

                ItemViewFooterText {
                    id: startDTSHR

                    objectName: "startDTSHR"
                    x: contentArea.w_ / 3
                    width: contentArea.w_ / 3 - 2 * contentArea.s_
                    node: itemView
                    text: itemView.itemStartDTS
                }

                ItemViewFooterText {
                    id: endDTSHR

                    objectName: "endDTSHR"
                    anchors.right: parent.right
                    width: contentArea.w_ / 3 - 2 * contentArea.s_
                    node: itemView
                    text: itemView.itemEndDTS
                }
            }

            Item {
                id: projectFooterSection

                objectName: "projectFooterSection"
                anchors.fill: parent
                visible: itemView.itemType !== ""

                ItemViewFooterRule {
                    id: updateSegmentBorderTopLineRectangle

                    objectName: "updateSegmentBorderTopLineRectangle"
                    anchors.bottomMargin: 18 * contentArea.s_
                    node: itemView
                    leftInset: contentArea.s_
                    color: "black"
                }

                ItemViewFooterLine {
                    id: updateSegmentBorderMidLineRectangle1

                    objectName: "updateSegmentBorderMidLineRectangle1"
                    x: contentArea.w_ / 2
                    node: itemView
                }

                ItemViewFooterText {
                    id: pstartDTSHR

                    objectName: "pstartDTSHR"
                    x: 2 * contentArea.s_
                    width: contentArea.w_ / 2 - 2 * contentArea.s_
                    node: itemView
                    color: NodeParts.nodeColors.headerText
                    text: itemView.itemStartDTS
                }

                ItemViewFooterText {
                    id: pendDTSHR

                    objectName: "pendDTSHR"
                    anchors.right: parent.right
                    width: contentArea.w_ / 2 - 2 * contentArea.s_
                    node: itemView
                    color: NodeParts.nodeColors.headerText
                    text: itemView.itemEndDTS
                }
            }
        }

        Rectangle {
            id: bottomLine

            objectName: "bottomLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#33333333"
            visible: false
        }
    }

    Rectangle {
        id: dragOverMarkerFrame

        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        color: "#404394fd"
        radius: itemView.backgroundRadius
        antialiasing: radius !== 0
        clip: true
        border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        border.width: itemView.showDragOverMarker ? 2 * itemView.pixelScaleFactor : 0
        visible: itemView.showDragOverMarker && !itemView.inDragOperation && itemView.showDragOverMarkerInSegment === 0
    }

    Rectangle {
        id: selectionMarker

        objectName: "selectionMarker"
        anchors.fill: background
        color: "transparent"
        radius: background.radius
        visible: itemView.isSelected
        border.color: "#4d9adf"
        border.width: 2 * itemView.pixelScaleFactor
    }

    Rectangle {
        id: expandCollapseIndicator

        objectName: "expandCollapseIndicator"
        width: 14 * itemView.pixelScaleFactor
        height: 14 * itemView.pixelScaleFactor
        x: itemView.layoutCollapsedIndicatorStyle === 0 ? -2 * itemView.pixelScaleFactor - width
                                                         : 7 * itemView.pixelScaleFactor - width
        y: itemView.layoutCollapsedIndicatorStyle === 0 ? (itemView.height - height) / 2
                                                         : -7 * itemView.pixelScaleFactor
        radius: 7
        color: "#707070"
        visible: itemView.itemHasChildren

        Image {
            anchors.fill: parent
            source: (itemView.itemIsCollapsed ? "pics/TreeExpand14px" : "pics/TreeCollapse14px") + itemView.hidpi + ".png"
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton

            onClicked: {
                if (itemView.itemIsCollapsed)
                    QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                else
                    QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
            }
        }
    }

    states: State {
        name: "dragging"
        when: itemView.inDragOperation

        ParentChange {
            target: itemViewDragFrame
            parent: itemView.parent
            x: itemView.x
            y: itemView.y
        }
        PropertyChanges {
            target: itemViewDragFrame
            visible: true
            z: 100
        }
    }
}
