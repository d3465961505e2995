import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "LibraryLook.js" as Look
import "RowDrops.js" as RowDrops
import "MenuGridView"

// The library sidebar: tab bars for focus, projects and contexts, the focus
// list, the scrolling list of library rows and the bottom bar. The container
// creates it as "menu_content_"; the task view controller writes its inputs
// and calls its functions by name.
MenuGridFrame {
    id: menu_frame_

    // Read back by the container to place its pickers.
    property int footerInset: menuDeckBottomBar.x
    property int footerWidth: menuDeckBottomBar.width
    property int footerHeight: menuDeckBottomBar.height
    property int wheelButtonInset: menuDeckBottomBar.wheelButton.x
    property int wheelButtonWidth: menuDeckBottomBar.wheelButton.width

    // Where the elements beside the left tab bar start.
    readonly property real contentLeft_: menu_left_tabBar_.visible ? menu_left_tabBar_.width : 0
    readonly property real contentTop_: menu_header_tabBar_.visible
                                        ? menu_header_tabBar_div_.y + menu_header_tabBar_div_.height
                                        : menu_header_.visible ? menu_header_.height : 0

    function changeTabBarSelection(targetTab) {
        log_.trace("MenuGridView changeTabBarSelection", targetTab)
        inReorderMode = false
        QtHandler.hideContextMenu()
        QtHandler.closeAllPickers()
        if (targetTab === "PROJECT") {
            visualModel.model = projectSelectionModel
            selectedTab = 1
        } else if (targetTab === "CONTEXT") {
            visualModel.model = contextSelectionModel
            selectedTab = 2
        } else {
            visualModel.model = focusSelectionModel
            selectedTab = 0
        }
    }

    // The row scene of the list's current row, when one is loaded.
    function currentRow_() {
        var current = root.currentItem
        if (current === undefined || current === null || !current.cell)
            return null
        return current.cell.item
    }

    function startEdit() {
        log_.trace("MenuGridView startEdit")
        log_.trace("MenuGridView startEdit currentIndex", root.currentIndex)
        var row = currentRow_()
        if (row && typeof row.startEdit === "function")
            row.startEdit()
    }

    function endEdit() {
        log_.trace("MenuGridView endEdit")
        log_.trace("MenuGridView endEdit currentIndex", root.currentIndex)
        var row = currentRow_()
        if (!row || root.currentItem.cell.level < 0 || !row.isEditing)
            return
        row.acceptAndCloseEdit()
    }

    function toggleEditMode() {
        inReorderMode = !inReorderMode
    }

    function cancelSourceDrag() {
        log_.trace("MenuGridView cancelSourceDrag")
        if (!isInSourceDragOperation)
            return
        log_.trace("CANCEL DRAG")
        dragOperationSource.cancelDrag()
    }

    function reloadRating() {
        log_.trace("MenuGridView reloadRating")
        enableRateMePanel = QtHandler.featureCheckForRateMe()
    }

    function prepareCloseDeck() {
        log_.trace("MenuGridView prepareCloseDeck")
    }

    // The uids of the list's rows in their visual order, every kind of row included.
    function visualOrder_() {
        var uids = []
        for (var i = 0; i < visualModel.items.count; ++i) {
            var entry = visualModel.items.get(i)
            if (entry && entry.model)
                uids.push(entry.model.uid)
        }
        return uids
    }

    // The list's visual order, kept as the manual order of the tab shown, in
    // one write of the model; the list is then read again in that order.
    function saveVisualOrder() {
        log_.trace("MenuGridView saveVisualOrder")
        storeVisualOrder_(selectedTab !== 2)
        visualModel.unsafedReorderChanges = false
        visualModel.model.reloadProjects()
    }

    // The tab shown is ordered by hand: rows dragged over others take their place.
    function manualSortOrder_() {
        return (selectedTab === 1 && projectSortOrder === 0) || (selectedTab === 2 && contextSortOrder === 0)
    }

    // A drag of a row of this grid, rather than a task or a link: its source
    // is a row delegate, whose own drag group carries no task key.
    function isGridRowSource_(source) {
        return source !== undefined && source !== null && source.myUID !== undefined
               && source.Drag.keys.indexOf(RowDrops.TaskFormat) < 0
    }

    // A dragged project or context made the child of parentUID (empty for the
    // top level); the model refuses a parent below the entry itself.
    function moveDraggedRow_(isProject, parentUID, draggedUID) {
        if (isProject)
            visualModel.model.moveAIProjectUIDToAIProjectUID(parentUID, draggedUID)
        else
            visualModel.model.moveAIContextUIDToAIContextUID(parentUID, draggedUID)
    }

    // The visual order kept as the hand-made order of the tab's tree.
    function storeVisualOrder_(isProject) {
        if (isProject)
            visualModel.model.replaceProjectSortOrder(visualOrder_())
        else
            visualModel.model.replaceContextSortOrder(visualOrder_())
    }

    // The visual order kept, and the dragged entry given the parent of the
    // entry that now follows it, in one write; none when that parent lies in
    // the dragged entry's own subtree.
    function reorderDraggedRow_(isProject, draggedUID, followingUID) {
        if (isProject)
            visualModel.model.reorderProjects(visualOrder_(), draggedUID, followingUID)
        else
            visualModel.model.reorderContexts(visualOrder_(), draggedUID, followingUID)
    }

    // Presses and wheel turns over uncovered parts of the sidebar go no further.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
    }

    MenuGridHeader {
        id: menu_header_

        objectName: "menu_header_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        libraryDeck: menu_frame_
    }

    Rectangle {
        id: menu_left_filler_full_

        objectName: "menu_left_filler_full_"
        anchors.fill: parent
        visible: menu_frame_.tabStyle === 2
        color: menu_frame_.tabButtonBarBackgroundColor

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1 * menu_frame_.pixelScaleFactor
            color: menu_frame_.divisionLineColor
        }
    }

    MenuGridLeftTabBar {
        id: menu_left_tabBar_

        objectName: "menu_left_tabBar_"
        tabs: tabModel_
        anchors.left: parent.left
        anchors.top: menu_header_.visible ? menu_header_.bottom : parent.top
        anchors.bottom: parent.bottom
        libraryDeck: menu_frame_
    }

    MenuGridTopTabBar {
        id: menu_header_tabBar_

        objectName: "menu_header_tabBar_"
        tabs: tabModel_
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 1 * menu_frame_.pixelScaleFactor
        anchors.top: menu_frame_.desktopStyle ? parent.top : menu_header_.bottom
        libraryDeck: menu_frame_
    }

    Rectangle {
        id: menu_header_tabBar_div_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.bottom
        height: 1
        color: menu_frame_.divisionLineColor
        visible: menu_frame_.showTabBarOnTop
    }

    MenuGridFocusList {
        id: menu_subheader_frame_

        objectName: "menu_subheader_frame_"
        anchors.left: parent.left
        anchors.leftMargin: menu_frame_.contentLeft_
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: menu_frame_.contentTop_
        color: rootScrollViewBackground.color
        libraryDeck: menu_frame_
    }

    Rectangle {
        id: rootScrollViewBackground

        objectName: "rootScrollViewBackground"
        anchors.left: parent.left
        anchors.leftMargin: menu_frame_.contentLeft_
        anchors.right: parent.right
        anchors.top: menu_subheader_frame_.visible ? menu_subheader_frame_.bottom : parent.top
        anchors.topMargin: menu_subheader_frame_.visible ? 0 : menu_frame_.contentTop_
        anchors.bottom: rateMePanel_.visible ? rateMePanel_.top : menuDeckBottomBar.top
        color: "transparent"

        MenuInlineMouseArea {
            anchors.fill: parent
            pixelScaleFactor: menu_frame_.pixelScaleFactor
            onClicked: {
                if (menu_frame_.swipeActionEnabled)
                    QtHandler.setProjectDockVisible(false)
            }
        }

        // Catches drags over the part of the list no row covers: a row
        // dropped here moves to the top level.
        DropArea {
            id: rootDropArea_

            objectName: "rootDropArea_"
            anchors.fill: parent

            onEntered: {
                log_.trace("MenuGridView rootDropArea_ onEntered", drag.keys)
                drag.accept()
                if (menu_frame_.isGridRowSource_(drag.source))
                    drag.source.cell.showDropAsTopleveltaskIndicator = true
            }
            onExited: {
                log_.trace("MenuGridView rootDropArea_ onExited")
                if (menu_frame_.isGridRowSource_(drag.source))
                    drag.source.cell.showDropAsTopleveltaskIndicator = false
            }
            onDropped: {
                log_.trace("MenuGridView rootDropArea_ onDropped", drop.keys)
                var source = drop.source
                // Tasks and drops from outside change nothing here.
                if (!menu_frame_.isGridRowSource_(source))
                    return
                var isProject = drop.keys.indexOf(RowDrops.ProjectRowKey) >= 0
                if (!isProject && drop.keys.indexOf(RowDrops.ContextRowKey) < 0)
                    return
                var cell = source.cell
                menu_frame_.moveDraggedRow_(isProject, "", source.myUID)
                cell.showDropAsTopleveltaskIndicator = false
                drop.accept()
            }
        }

        ScrollView {
            id: rootScrollView

            objectName: "rootScrollView"
            anchors.fill: parent
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

            GridView {
                id: root

                property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                property bool accessoryButtonVisible: false
                property int accessoryButtonIndex: 0

                objectName: "root"
                cellWidth: width
                cellHeight: menu_frame_.itemHeight
                implicitHeight: cellHeight * count
                clip: true
                pixelAligned: true
                model: visualModel
            }
        }
    }

    MenuGridSettingsButton {
        id: settings_button_

        objectName: "settings_button_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
        anchors.bottom: parent.bottom
        libraryDeck: menu_frame_
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: menu_frame_.contentLeft_
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 1
        color: menu_frame_.divisionLineColor
    }

    MenuGridBottomBar {
        id: menuDeckBottomBar

        objectName: "menuDeckBottomBar"
        anchors.left: menu_frame_.showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        libraryDeck: menu_frame_
    }

    MenuGridRateMePanel {
        id: rateMePanel_

        objectName: "rateMePanel_"
        anchors.left: menu_frame_.showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        libraryDeck: menu_frame_
    }

    VisualDataModel {
        id: visualModel

        property bool unsafedReorderChanges: false

        model: focusSelectionModel
        delegate: delegateComponent_
    }

    Component {
        id: delegateComponent_

        MouseArea {
            id: delegateRoot

            property int visualIndex: VisualDataModel.itemsIndex
            property string myName: name
            property string myUID: uid
            property alias cell: actionCell
            property int currentIndex: root.currentIndex
            property int accessoryButtonIndex: root.accessoryButtonIndex
            property point origin: Qt.point(0, 0)
            property point iconOrigin: Qt.point(0, 0)
            property bool showRightAccessoryButton: false
            property int dragStartX: 0
            property int dragStartY: 0
            readonly property bool editing_: menu_frame_.inImplicitEditMode || menu_frame_.inReorderMode
            readonly property real threshold_: 32 * root.pixelScaleFactor
            readonly property real swipeDistance_: 100 * root.pixelScaleFactor

            // Calls the loaded row's function when its scene has one; focus
            // entries and headings have no swipe button and no editor.
            function callRow_(name) {
                var row = actionCell.item
                if (row && typeof row[name] === "function")
                    row[name]()
            }

            function pointXInsideDragYArea(x) {
                if (menu_frame_.desktopPlatform_)
                    return true
                var inside = x >= width - 48 * root.pixelScaleFactor
                log_.trace("MenuGridView pointXInsideDragYArea", inside ? "strip" : "outside", x, width)
                return inside
            }

            function hideAccessoryButton(updateRoot) {
                if (showRightAccessoryButton) {
                    showRightAccessoryButton = false
                    icon.x = 0
                    callRow_("hideAccessoryButtons")
                }
                if (updateRoot) {
                    root.accessoryButtonVisible = false
                    root.accessoryButtonIndex = -1
                }
            }

            function rememberPress_(mouse) {
                origin = Qt.point(mouse.x, mouse.y)
                dragStartX = icon.x
                dragStartY = icon.y
                QtHandler.hideContextMenu()
            }

            function claimAccessoryIndex_() {
                if (root.accessoryButtonVisible && root.accessoryButtonIndex !== visualIndex)
                    root.accessoryButtonIndex = visualIndex
            }

            // The mobile platforms hide the dock on a sideways move outside both edit modes.
            function swipeClosesDock_() {
                return !editing_ && menu_frame_.touch_
            }

            objectName: "delegateRoot"
            width: root.cellWidth
            height: level === -2 ? menu_frame_.sectionHeaderHeight : root.cellHeight
            propagateComposedEvents: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            drag.target: editing_ && !Look.isBuiltIn(uid) ? icon : null

            onCurrentIndexChanged: hideAccessoryButton(true)
            onAccessoryButtonIndexChanged: {
                if (showRightAccessoryButton && root.accessoryButtonVisible
                        && root.accessoryButtonIndex !== visualIndex)
                    hideAccessoryButton(false)
            }

            onPressed: {
                log_.trace("MenuGridView delegateRoot onPressed", mouse.x, mouse.y, mouse.button)
                rememberPress_(mouse)
                if (mouse.button === Qt.RightButton) {
                    QtHandler.showLibraryContextMenu(origin.x, origin.y - rootScrollView.flickableItem.contentY,
                                                     root.x, delegateRoot.y + root.y, uid)
                    mouse.accepted = false
                    return
                }
                claimAccessoryIndex_()
                if (showRightAccessoryButton) {
                    hideAccessoryButton(true)
                    return
                }
                var strip = pointXInsideDragYArea(mouse.x)
                if (!menu_frame_.swipeActionEnabled && strip)
                    drag.axis = Drag.YAxis
                else if (editing_)
                    drag.axis = strip ? Drag.XAndYAxis : Drag.XAxis
                else
                    drag.axis = Drag.XAxis
            }
            onPressAndHold: {
                log_.trace("MenuGridView delegateRoot onPressAndHold", mouse.x, mouse.y)
                rememberPress_(mouse)
                claimAccessoryIndex_()
                if (showRightAccessoryButton) {
                    hideAccessoryButton(true)
                    return
                }
                if (pointXInsideDragYArea(mouse.x))
                    drag.axis = Drag.YAxis
            }
            onPositionChanged: {
                var dx = Math.abs(mouse.x - origin.x)
                if (drag.axis === Drag.XAndYAxis) {
                    if (dx > threshold_) {
                        if (swipeClosesDock_()) {
                            QtHandler.setProjectDockVisible(false)
                            mouse.accepted = false
                        } else {
                            icon.y = iconOrigin.y
                            drag.axis = Drag.XAxis
                            callRow_("enableRightAccessoryButton")
                        }
                    } else if (Math.abs(mouse.y - origin.y) > threshold_ && pointXInsideDragYArea(mouse.x)) {
                        icon.parent = root
                        icon.x = iconOrigin.x
                        icon.y = delegateRoot.mapToItem(root, iconOrigin.x, iconOrigin.y).y
                        drag.axis = Drag.YAxis
                    }
                } else if (drag.axis === Drag.XAxis && dx > swipeDistance_) {
                    if (swipeClosesDock_()) {
                        QtHandler.setProjectDockVisible(false)
                        mouse.accepted = false
                    } else {
                        callRow_("showRightAccessoryButton")
                    }
                }
            }
            onReleased: {
                log_.trace("MenuGridView delegateRoot onReleased", mouse.x, mouse.y)
                if (mouse.button === Qt.RightButton || !editing_)
                    return
                callRow_("verifyAccessoryButtonsAfterSwipe")
                if (drag.axis === Drag.XAxis) {
                    if (mouse.x - origin.x < -swipeDistance_ && actionCell.itemIsEditable) {
                        icon.x = -112 * root.pixelScaleFactor
                        showRightAccessoryButton = true
                        root.accessoryButtonVisible = true
                        root.accessoryButtonIndex = visualIndex
                    } else {
                        icon.x = 0
                        icon.y = iconOrigin.y
                        showRightAccessoryButton = false
                        root.accessoryButtonVisible = false
                        root.accessoryButtonIndex = -1
                    }
                } else if (drag.axis === Drag.YAxis) {
                    icon.Drag.drop()
                    icon.parent = delegateRoot
                    icon.x = dragStartX
                    icon.y = dragStartY
                }
            }
            onClicked: {
                log_.trace("MenuGridView delegateRoot onClicked", mouse.button)
                if (mouse.button === Qt.RightButton)
                    return
                root.currentIndex = index
                if (menu_frame_.selectedTab === 1)
                    QtHandler.projectSelectionChanged(uid)
                else if (menu_frame_.selectedTab === 2)
                    QtHandler.contextSelectionChanged(uid)
                else
                    QtHandler.focusSelectionChanged(uid)
                if (menu_frame_.inReorderMode)
                    menu_frame_.inReorderMode = false
            }
            onDoubleClicked: {
                log_.trace("MenuGridView delegateRoot onDoubleClicked", mouse.button)
                if (mouse.button === Qt.RightButton)
                    return
                if (actionCell.itemIsEditable)
                    callRow_("startEdit")
            }

            Item {
                id: icon

                property bool activeDrag: delegateRoot.drag.active

                function cancelDrag() {
                    log_.trace("MenuGridView icon cancelDrag")
                    icon.Drag.cancel()
                    visualModel.model.reloadProjects()
                }

                objectName: "icon"
                width: root.cellWidth
                height: root.cellHeight
                opacity: 1

                Drag.active: activeDrag
                Drag.source: delegateRoot
                Drag.hotSpot.x: 36
                Drag.hotSpot.y: root.cellHeight / 2
                Drag.keys: menu_frame_.selectedTab === 1 ? ["aiprojects_uid", "name"]
                         : menu_frame_.selectedTab === 2 ? ["aicontexts_uid", "name"] : []
                Drag.mimeData: menu_frame_.selectedTab === 1 ? { "aiprojects_uid": uid, "name": name }
                             : menu_frame_.selectedTab === 2 ? { "aicontexts_uid": uid, "name": name } : {}
                Drag.dragType: Drag.Internal

                states: [
                    State {
                        when: icon.Drag.active
                        StateChangeScript {
                            name: "startSwipeOrDragScript"
                            script: {
                                log_.trace("MenuGridView startSwipeOrDragScript", icon.x, icon.y,
                                           icon.parent.objectName)
                                delegateRoot.iconOrigin = Qt.point(icon.x, icon.y)
                                // A row dragged up or down floats over the list: the rows
                                // move below it as it passes them, its own delegate too.
                                if (delegateRoot.drag.axis === Drag.YAxis && icon.parent === delegateRoot) {
                                    var lifted = delegateRoot.mapToItem(root, icon.x, icon.y)
                                    icon.parent = root
                                    icon.x = lifted.x
                                    icon.y = lifted.y
                                }
                                icon.opacity = 0.6
                                menu_frame_.isInSourceDragOperation = true
                                menu_frame_.dragOperationSource = icon
                            }
                        }
                    },
                    State {
                        when: !icon.Drag.active
                        StateChangeScript {
                            name: "endSwipeOrDragScript"
                            script: {
                                log_.trace("MenuGridView endSwipeOrDragScript", icon.x, icon.y, icon.parent.objectName)
                                icon.opacity = 1
                                if (delegateRoot.showRightAccessoryButton)
                                    icon.x = -112 * root.pixelScaleFactor
                                // Saving rebuilds the rows, this one included.
                                var frame = menu_frame_
                                if (visualModel.unsafedReorderChanges)
                                    frame.saveVisualOrder()
                                frame.isInSourceDragOperation = false
                                frame.dragOperationSource = undefined
                            }
                        }
                    }
                ]

                Loader {
                    id: actionCell

                    property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                    property string hidpi: menu_frame_.hidpi
                    property int uiStyle: menu_frame_.uiStyle
                    property bool multiLine: false
                    property bool itemIsEditable: !Look.isBuiltIn(uid)
                    property string name: model.name
                    property string subtitle: model.subtitle
                    property int level: model.level
                    property bool hasChildren: model.hasChildren
                    property bool isOpened: model.isOpened
                    property int activeHeaderHeight: menu_frame_.sectionHeaderHeight
                    property string itemUID: uid
                    property string itemLabel: model.name
                    // The count is a text, empty until it has been read.
                    property int itemCount: Number(model.count) || 0
                    property string itemIconPath: model.iconpath
                    property string itemIconPathSelected: model.iconpathSelected
                    property string itemType: model.modeltype
                    property int colorMarker: model.viewsettings
                    property int trafficLight: model.status
                    property int activity: model.runstatus
                    property string sharedProjectOwner: model.informonprogress
                    property string joinedProjectMemberType: model.publish_flag
                    property string sharedProjectPublishedByMe: model.i_shared_it
                    property int modelType: menu_frame_.selectedTab
                    property int index: model.index
                    property bool itemIsSelected: uid === menu_frame_.selectedUID
                    property bool showDropAsSubtaskIndicator: false
                    property bool showDropAsTopleveltaskIndicator: false
                    property bool showDragOverMarker: false
                    property bool showMoveIndicator: menu_frame_.inImplicitEditMode ? false
                                                     : menu_frame_.inReorderMode && itemIsEditable
                    property bool showEditIndicator: menu_frame_.desktopPlatform_ ? false
                                                     : menu_frame_.inImplicitEditMode ? itemIsSelected && itemIsEditable
                                                     : itemIsSelected && !menu_frame_.inReorderMode && itemIsEditable
                    property string currentSelectionUID: menu_frame_.selectedUID
                    property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                    property color backgroundColor: menu_frame_.sectionHeaderBackgroundColor
                    property color fontColor: menu_frame_.fontColor
                    property int fontStyle: menu_frame_.fontStyle
                    property color fontStyleColor: menu_frame_.fontStyleColor
                    property color selectionFontColor: "white"
                    property int fontRenderType: menu_frame_.itemFontRenderType
                    property font itemFont: menu_frame_.itemFont
                    property font itemSubtitleFont: menu_frame_.itemSubtitleFont
                    property font itemCounterFont: menu_frame_.itemCounterFont
                    property font itemBadgeFont: menu_frame_.itemBadgeFont
                    property int subtitleFontPixelSize: menu_frame_.itemSubtitleFontSize
                    property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                    property font sectionHeaderFont: menu_frame_.sectionHeaderFont
                    property string sectionHeaderLeftInset: menu_frame_.sectionHeaderLeftInset
                    property string sectionHeaderBottomInset: menu_frame_.sectionHeaderBottomInset

                    // The grid's current row follows the selection made elsewhere.
                    function followSelection_() {
                        if (itemIsSelected)
                            root.currentIndex = index
                    }

                    objectName: "actionCell"
                    width: root.cellWidth
                    height: icon.height
                    y: 0
                    source: level === -2 ? "MenuGridSectionHeaderView.qml"
                          : level === -1 ? "MenuGridFocusItemView.qml" : "MenuGridItemView.qml"

                    onCurrentSelectionUIDChanged: followSelection_()
                    Component.onCompleted: followSelection_()
                }
            }

            // Lies over the whole row and takes every drag that reaches it:
            // rows of the grid are reordered or re-parented, tasks move into
            // the row's project, links are filed there.
            DropArea {
                id: gridItemDropArea_

                property alias currentGridItemCell_: actionCell
                readonly property real bottomStripHeight_: 15 * root.pixelScaleFactor
                // Built-in review and section rows name no stored list, the
                // trash and the completed list hold no task by its project, and
                // a project joined as a team member is its owner's: none of
                // them takes tasks or links.
                readonly property bool takesContent_: RowDrops.filesUnderRow(uid)
                                                      && (actionCell.sharedProjectOwner === ""
                                                          || actionCell.joinedProjectMemberType !== "0")

                function clearFeedback_() {
                    currentGridItemCell_.showDropAsSubtaskIndicator = false
                    currentGridItemCell_.showDropAsTopleveltaskIndicator = false
                    currentGridItemCell_.showDragOverMarker = false
                }

                function inBottomStrip_(y) {
                    return y > delegateRoot.height - bottomStripHeight_
                }

                // Tasks go to the rows of a task tab only.
                function takesTasks_() {
                    return takesContent_ && menu_frame_.selectedTab !== RowDrops.ContextsTab
                }

                function processDragActionAtPosition(drag) {
                    var cell = currentGridItemCell_
                    if (uid === RowDrops.ArchivesUID)
                        return
                    var source = drag.source
                    var ownKeys = source ? source.Drag.keys : []
                    if (RowDrops.isTaskOrLink(ownKeys) || RowDrops.isTaskOrLink(drag.keys)) {
                        var isTask = ownKeys.indexOf(RowDrops.TaskFormat) >= 0
                                     || drag.keys.indexOf(RowDrops.TaskFormat) >= 0
                        cell.showDropAsSubtaskIndicator = false
                        cell.showDropAsTopleveltaskIndicator = false
                        cell.showDragOverMarker = isTask ? takesTasks_() : takesContent_
                        drag.accept()
                        return
                    }
                    if (RowDrops.OutsideScopeUIDs.indexOf(uid) >= 0)
                        return
                    if (!menu_frame_.inImplicitEditMode && !menu_frame_.inReorderMode)
                        return
                    if (level < 0)
                        return
                    if (inBottomStrip_(drag.y)) {
                        var ownRow = !source || source.myUID === uid
                        cell.showDropAsSubtaskIndicator = !ownRow
                        cell.showDropAsTopleveltaskIndicator = ownRow
                        drag.accept()
                        return
                    }
                    if ((menu_frame_.selectedTab === 1 && menu_frame_.projectSortOrder !== 0)
                            || (menu_frame_.selectedTab === 2 && menu_frame_.contextSortOrder !== 0))
                        return
                    cell.showDropAsSubtaskIndicator = false
                    if (!menu_frame_.isGridRowSource_(source))
                        return
                    visualModel.items.move(source.visualIndex, delegateRoot.visualIndex)
                    visualModel.unsafedReorderChanges = true
                }

                // A link is filed under the row's entry: into the project on
                // a task tab, into the Inbox with the context on the contexts tab.
                function dropLink_(drop) {
                    if (drop.formats.indexOf(RowDrops.UriListFormat) < 0 || !takesContent_) {
                        drop.accepted = false
                        return
                    }
                    QtHandler.dropURLOnMap(drop.x, drop.y, RowDrops.text(drop, RowDrops.UriListFormat),
                                           RowDrops.text(drop, RowDrops.UrlNameListFormat), currentGridItemCell_.itemUID,
                                           menu_frame_.selectedTab, RowDrops.text(drop, RowDrops.PublicUrlNameFormat))
                    drop.accept()
                }

                // A refused task stays where it was, and in view.
                function dropTask_(drop) {
                    var task = RowDrops.draggedTask(drop)
                    log_.trace("MenuGridView task drop", task.uid, task.projectUID, uid)
                    if (!takesTasks_()) {
                        drop.accepted = false
                        return
                    }
                    QtHandler.moveAIItemToAIProject(task.uid, uid, task.projectUID)
                    drop.accept()
                    if (task.projectUID !== uid && drop.source)
                        drop.source.visible = false
                }

                function dropRow_(drop, isProject) {
                    var source = drop.source
                    var manual = menu_frame_.manualSortOrder_()
                    var outsideScope = RowDrops.OutsideScopeUIDs.indexOf(uid) >= 0
                    if (!menu_frame_.isGridRowSource_(source) || (outsideScope && manual)) {
                        drop.accepted = false
                        return
                    }
                    var draggedUID = source.myUID
                    if (!manual) {
                        // Sorted by a field: the row becomes a child of the row it lands on.
                        visualModel.unsafedReorderChanges = false
                        menu_frame_.moveDraggedRow_(isProject, outsideScope ? "" : uid, draggedUID)
                        drop.accept()
                        return
                    }
                    if (inBottomStrip_(drop.y)) {
                        menu_frame_.storeVisualOrder_(isProject)
                        visualModel.unsafedReorderChanges = false
                        menu_frame_.moveDraggedRow_(isProject, uid, draggedUID)
                        drop.accept()
                        return
                    }
                    var below = source.visualIndex + 1
                    var followingUID = below < visualModel.items.count ? visualModel.items.get(below).model.uid : ""
                    visualModel.unsafedReorderChanges = false
                    menu_frame_.reorderDraggedRow_(isProject, draggedUID, followingUID)
                }

                objectName: "gridItemDropArea_"
                anchors.fill: parent

                onEntered: {
                    log_.trace("MenuGridView gridItemDropArea_ onEntered", name, level)
                    if (drag.source)
                        log_.trace("MenuGridView gridItemDropArea_ source", drag.source.objectName,
                                   drag.source.Drag.keys)
                    processDragActionAtPosition(drag)
                }
                onPositionChanged: processDragActionAtPosition(drag)
                onExited: {
                    log_.trace("MenuGridView gridItemDropArea_ onExited", name)
                    clearFeedback_()
                }
                onDropped: {
                    log_.trace("MenuGridView gridItemDropArea_ onDropped", name, drop.keys)
                    clearFeedback_()
                    // A row moved by the drop may leave its delegate without its model.
                    var archives = uid === RowDrops.ArchivesUID
                    var isProject = drop.keys.indexOf(RowDrops.ProjectRowKey) >= 0
                    if (drop.keys.indexOf(RowDrops.TaskFormat) >= 0)
                        dropTask_(drop)
                    else if (isProject || drop.keys.indexOf(RowDrops.ContextRowKey) >= 0)
                        dropRow_(drop, isProject)
                    else
                        dropLink_(drop)
                    // The archives' heading takes nothing: where the drop ends, it says so.
                    if (archives && !drop.accepted) {
                        var at = gridItemDropArea_.mapToItem(null, drop.x, drop.y)
                        QtHandler.showSceneToolTip(at.x, at.y,
                                                   qsTr("ARCHIVES takes no drops: it holds COMPLETED and TRASH."))
                    }
                }
            }
        }
    }

    ListModel {
        id: tabModel_

        ListElement {
            leftId: "menu_left_focusTab_"
            topId: "menu_header_focusTab_"
            argument: "FOCUS"
            icon: "Inbox"
            label: qsTr("Focus")
        }
        ListElement {
            leftId: "menu_left_projectTab_"
            topId: "menu_header_projectTab_"
            argument: "PROJECT"
            icon: "Project"
            label: qsTr("Projects")
        }
        ListElement {
            leftId: "menu_left_contextTab_"
            topId: "menu_header_contextTab_"
            argument: "CONTEXT"
            icon: "ContextDesktop"
            label: qsTr("Contexts")
        }
    }

    LibraryLog {
        id: log_
    }
}
