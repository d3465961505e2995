import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "LibraryLook.js" as Look
import "RowDrops.js" as RowDrops

// The library sidebar: tab bars for focus, projects and contexts, the focus
// list, the scrolling list of library rows and the bottom bar. The container
// creates it as "menu_content_"; the task view controller writes its inputs
// and calls its functions by name.
Item {
    id: menu_frame_

    // Set by the container and the controller.
    property real pixelScaleFactor: 1
    property bool desktopStyle: false
    property int uiStyle: 0
    property int uiSize: 0
    property string baseEmail: ""
    // Whether a cloud account is signed in; the scene never holds its token.
    property bool signedIn: false
    property int itemInboxCount: 0
    property string itemInboxPublishedByMe: ""
    property string selectedUID: "GLOBAL INBOX"
    property int projectSortOrder: -1
    property int contextSortOrder: -1
    property int headerAdjustedHeightBy: 48 * pixelScaleFactor
    property color headerBackgroundColor: tabButtonBarBackgroundColor
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 300 * pixelScaleFactor
    property bool showTabBarOnTop: false
    property bool showTabBarOnLeft: true
    property bool applyTintColor: false
    property color tintColor: "transparent"
    property bool sectionHeaderEnabled: false
    property bool reviewSectionExpanded: false
    property color selectionBackgroundColor: "#f00068d8"

    // State.
    property int selectedTab: 0
    property bool inReorderMode: false
    property bool isInSourceDragOperation: false
    property var dragOperationSource
    property bool enableRateMePanel: QtHandler ? QtHandler.featureCheckForRateMe() : false

    // By platform.
    readonly property string platform_: XAGlobalsHandler.platformName
    readonly property bool touch_: platform_ === "android" || platform_ === "ios"
    readonly property bool desktopPlatform_: platform_ === "windows" || platform_ === "winrt" || platform_ === "osx"
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string imageSizeTag: touch_ ? "28px" : "18px"
    property int imageSizeForButton: (platform_ === "android" ? 28 : platform_ === "ios" ? 22 : 18) * pixelScaleFactor
    property bool inImplicitEditMode: !touch_
    property bool swipeActionEnabled: touch_
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()

    // By library style.
    property int tabStyle: Look.byStyle(uiStyle, [2, 2, 1, 1, 1])
    property bool tabImageEnabled: Look.byStyle(uiStyle, [true, true, false, false, false])
    property bool markerIsWhite: uiStyle === 1
    property color fontColor: Look.byStyle(uiStyle, ["#424242", "white", "#202020", "#202020", "#202020"])
    property color actionFontColor: Look.byStyle(uiStyle, ["#e0424242", "#e0ffffff", "#e0202020", "#e0202020",
                                                           "#e0202020"])
    property color fontStyleColor: Look.byStyle(uiStyle, ["#60dbdbdb", "white", "transparent", "transparent",
                                                          "transparent"])
    property color tabButtonBarBackgroundColor: applyTintColor ? tintColor
                                                : Look.byStyle(uiStyle, ["#f6f6fa", touch_ ? "#161616" : "#393a39",
                                                                         "#f6f6fa", "white", "#f6f6fa"])
    property color tabButtonBarSelectedBackgroundColor: Look.byStyle(uiStyle, [platform_ === "osx" ? "#fefeff"
                                                                                                   : "white",
                                                                               "#252525", "transparent", "transparent",
                                                                               "transparent"])
    property color tabFontColor: uiStyle === 1 ? fontColor : "black"
    property color tabSelectedFontColor: uiStyle === 1 ? fontColor : "#1762be"
    property color tabSelectedBackgroundColor: platform_ === "osx" && uiStyle === 0 ? "#40d0d0d0"
                                               : platform_ === "osx" && uiStyle === 1 ? "#50040404" : "#d1e4f7"
    property color footerBackgroundColor: platform_ === "osx" ? tabButtonBarSelectedBackgroundColor
                                          : Look.byStyle(uiStyle, ["white", "#252525", "#ececec", "#ececec",
                                                                   "#30000000"])
    property color divisionLineColor: uiStyle === 0 ? tabButtonBarBackgroundColor
                                      : uiStyle === 1 ? "#393a39" : "#909090"
    property color starColor: uiStyle === 1 ? "#9e9f9e" : "#c3c3c7"
    property color sectionHeaderBackgroundColor: uiStyle === 2 || uiStyle === 3 ? "#ceccd5"
                                                 : uiStyle === 0 || uiStyle === 1 || desktopStyle ? "transparent"
                                                 : "#27323a"
    property real tabBarDeselectedIconTransparency: Look.byStyle(uiStyle, [0.48, 0.38, 1, 1, 1])
    property int fontStyle: Text.Normal

    // Fixed.
    property color tabBarBackgroundColor: "white"
    property color tabBackgroundColor: "transparent"
    property int tabButtonRadius: 3
    property color starActiveColor: "#4d9adf"
    property string itemFontFamily: "Lucida Grande"

    // Sizes.
    property int tabWidth: width / 3
    property int tabHeight: (desktopStyle ? 24 : 32) * pixelScaleFactor - 1
    property int tabButtonWidth: (tabImageEnabled ? 64 : 32) * pixelScaleFactor
    property int tabButtonHeight: (tabImageEnabled ? 64 : 84) * pixelScaleFactor
    property int tabButtonMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    property int tabBarFontSize: (desktopStyle && desktopPlatform_ ? 11 : 13) * pixelScaleFactor
    property int sectionHeaderHeight: Look.sectionHeaderHeight(uiStyle, uiSize) * pixelScaleFactor
    property int sectionHeaderFontSize: Look.sectionHeaderFontSize(uiSize, desktopStyle) * pixelScaleFactor
    property int sectionHeaderLeftInset: (desktopStyle ? 12 : 8) * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property int itemFontSize: Look.itemFontSize(uiSize, desktopStyle) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int itemHeight: Look.itemHeight(uiSize, desktopStyle) * pixelScaleFactor
    property int itemLeftInset: 12 * pixelScaleFactor

    // Fonts.
    property font tabBarFont: lightFont_(tabBarFontSize)
    property font tabBarFontSelected: tabStyle === 2 && uiStyle === 0 ? regularFont_(tabBarFontSize) : tabBarFont
    property font sectionHeaderFont: lightFont_(sectionHeaderFontSize)
    property font sectionHeaderActionFont: lightFont_(touch_ ? sectionHeaderFontSize - 3 * pixelScaleFactor
                                                             : sectionHeaderFontSize)
    property font itemFont: lightFont_(itemFontSize)
    property font itemSubtitleFont: lightFont_(itemFontSize)
    property font itemCounterFont: lightFont_((platform_ === "winrt" ? 10 : 9) * pixelScaleFactor)
    property font itemBadgeFont: regularFont_(6 * pixelScaleFactor)
    property font footerFont: lightFont_(13 * pixelScaleFactor)
    property int tabBarFontRenderType: globalFontRenderType
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int itemFontRenderType: globalFontRenderType

    // Read back by the container to place its pickers.
    property int footerInset: menuDeckBottomBar.x
    property int footerWidth: menuDeckBottomBar.width
    property int footerHeight: menuDeckBottomBar.height
    property int wheelButtonInset: wheel_button_.x
    property int wheelButtonWidth: wheel_button_.width

    // Where the elements beside the left tab bar start.
    readonly property real contentLeft_: menu_left_tabBar_.visible ? menu_left_tabBar_.width : 0
    readonly property real contentTop_: menu_header_tabBar_.visible
                                        ? menu_header_tabBar_div_.y + menu_header_tabBar_div_.height
                                        : menu_header_.visible ? menu_header_.height : 0

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()

    // A list icon of the white or the black set, at the scene's resolution.
    function listIcon(name, white) {
        var stem = white ? "qrc:/ISB/icons/Icon Set White/isb" + name + "White"
                         : "qrc:/ISB/icons/Icon Set Black/isb" + name
        return stem + hidpi + ".png"
    }

    // The task view controller fills QtHandler once the scene is loaded; until
    // then the texts take plain fonts of the same size.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : Qt.font({ pixelSize: Math.max(pixelSize, 6) })
    }

    function regularFont_(pixelSize) {
        return QtHandler ? QtHandler.regularFont(pixelSize) : Qt.font({ pixelSize: Math.max(pixelSize, 6) })
    }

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

    Rectangle {
        id: menu_header_

        objectName: "menu_header_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: menu_frame_.headerAdjustedHeightBy
        color: menu_frame_.headerBackgroundColor
        visible: menu_frame_.desktopStyle ? false : menu_frame_.sectionHeaderEnabled

        Image {
            x: 8 * menu_frame_.pixelScaleFactor
            y: 5 * menu_frame_.pixelScaleFactor
            width: 23 * menu_frame_.pixelScaleFactor
            height: 23 * menu_frame_.pixelScaleFactor
            source: menu_header_.visible
                    ? "qrc:/ISD/QMLUI/Map/IconSetDark/xa-login-head23" + menu_frame_.hidpi + ".png" : ""
        }

        Rectangle {
            id: menu_header_button_

            anchors.left: parent.left
            anchors.leftMargin: 34 * menu_frame_.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: menu_frame_.headerTextTopMargin + 2 * menu_frame_.pixelScaleFactor
            height: menu_header_title_.implicitHeight + menu_header_subtitle_.implicitHeight
                    + 6 * menu_frame_.pixelScaleFactor
            color: "transparent"
            clip: true
            border.color: "#44444444"
            border.width: 0
            radius: 3

            Text {
                id: menu_header_title_

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 2 * menu_frame_.pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                text: menu_frame_.baseEmail !== "" ? menu_frame_.baseEmail : qsTr("Zanderwick SKARNEL4")
                textFormat: Text.PlainText
                font.family: "Helvetica Neue"
                font.pixelSize: 14 * menu_frame_.pixelScaleFactor
                color: menu_frame_.fontColor
                style: menu_frame_.fontStyle
                styleColor: menu_frame_.fontStyleColor
                renderType: menu_frame_.globalFontRenderType
            }

            Text {
                id: menu_header_subtitle_

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: menu_header_title_.bottom
                anchors.leftMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.rightMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.topMargin: 2 * menu_frame_.pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                text: menu_frame_.signedIn ? qsTr("Logged in") : qsTr("Not logged in")
                font.family: "Helvetica Neue"
                font.pixelSize: 12 * menu_frame_.pixelScaleFactor
                color: menu_frame_.fontColor
                opacity: 0.8
                style: menu_frame_.fontStyle
                styleColor: menu_frame_.fontStyleColor
                renderType: menu_frame_.globalFontRenderType
            }

            // No account page exists to open: a click only resets the look.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onPressed: QtHandler.hideContextMenu()
                onEntered: {
                    menu_header_button_.border.width = 1
                    menu_header_button_.border.color = "#30ffffff"
                }
                onExited: {
                    menu_header_button_.border.width = 0
                    menu_header_button_.border.color = "transparent"
                }
                onClicked: {
                    menu_header_button_.border.width = 0
                    menu_header_button_.border.color = "transparent"
                }
            }
        }

        Rectangle {
            id: menu_header_bottom_divider_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "white"
            visible: menu_frame_.headerShowBottomDivider
        }
    }

    Rectangle {
        id: menu_left_filler_full_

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

    Rectangle {
        id: menu_left_tabBar_

        objectName: "menu_left_tabBar_"
        anchors.left: parent.left
        anchors.top: menu_header_.visible ? menu_header_.bottom : parent.top
        anchors.bottom: parent.bottom
        width: menu_frame_.tabButtonWidth
        color: "transparent"
        visible: menu_frame_.showTabBarOnLeft

        Column {
            id: leftTabs_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top

            Repeater {
                model: tabModel_

                Rectangle {
                    id: leftTab_

                    readonly property bool selected: menu_frame_.selectedTab === index
                    readonly property string iconPath: menu_frame_.listIcon(model.icon, menu_frame_.markerIsWhite)
                    readonly property real opacity_: selected ? 1 : menu_frame_.tabBarDeselectedIconTransparency
                    readonly property color textColor_: selected ? menu_frame_.fontColor : menu_frame_.tabFontColor

                    objectName: model.leftId
                    width: leftTabs_.width
                    height: menu_frame_.tabButtonHeight
                    color: menu_frame_.tabStyle === 1 && selected ? menu_frame_.tabButtonBarSelectedBackgroundColor
                                                                  : menu_frame_.tabButtonBarBackgroundColor

                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 12 * menu_frame_.pixelScaleFactor
                        width: 24 * menu_frame_.pixelScaleFactor
                        height: 24 * menu_frame_.pixelScaleFactor
                        smooth: true
                        visible: menu_frame_.tabImageEnabled
                        source: visible ? leftTab_.iconPath : ""
                        opacity: leftTab_.opacity_
                    }

                    Text {
                        anchors.centerIn: parent
                        rotation: -90
                        visible: !menu_frame_.tabImageEnabled
                        text: model.label
                        color: leftTab_.textColor_
                        font: leftTab_.selected ? menu_frame_.tabBarFontSelected : menu_frame_.tabBarFont
                        opacity: leftTab_.opacity_
                        style: menu_frame_.fontStyle
                        styleColor: menu_frame_.fontStyleColor
                        renderType: menu_frame_.tabBarFontRenderType
                    }

                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * menu_frame_.pixelScaleFactor
                        horizontalAlignment: Text.AlignHCenter
                        visible: menu_frame_.tabImageEnabled
                        text: model.label
                        color: leftTab_.textColor_
                        font: leftTab_.selected ? menu_frame_.tabBarFontSelected : menu_frame_.tabBarFont
                        opacity: leftTab_.opacity_
                        style: menu_frame_.fontStyle
                        styleColor: menu_frame_.fontStyleColor
                        renderType: menu_frame_.tabBarFontRenderType
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: menu_frame_.changeTabBarSelection(model.argument)
                    }

                    // The lines of the lined look; the right one opens at the selected tab.
                    Item {
                        anchors.fill: parent
                        visible: menu_frame_.tabStyle === 1

                        Rectangle {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: 1 * menu_frame_.pixelScaleFactor
                            color: menu_frame_.divisionLineColor
                            visible: !leftTab_.selected
                        }

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1 * menu_frame_.pixelScaleFactor
                            color: menu_frame_.divisionLineColor
                        }
                    }
                }
            }
        }

        Rectangle {
            id: menu_left_filler_bottom_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: leftTabs_.bottom
            anchors.bottom: parent.bottom
            visible: menu_frame_.tabStyle === 1
            color: menu_frame_.tabButtonBarBackgroundColor

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1 * menu_frame_.pixelScaleFactor
                color: menu_frame_.divisionLineColor
            }
        }
    }

    Rectangle {
        id: menu_header_tabBar_

        objectName: "menu_header_tabBar_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 1 * menu_frame_.pixelScaleFactor
        anchors.top: menu_frame_.desktopStyle ? parent.top : menu_header_.bottom
        height: menu_frame_.tabHeight
        color: menu_frame_.tabBarBackgroundColor
        visible: menu_frame_.showTabBarOnTop

        Repeater {
            model: tabModel_

            Rectangle {
                id: topTab_

                readonly property bool selected: menu_frame_.selectedTab === index

                objectName: model.topId
                x: index === 0 ? menu_frame_.tabButtonMargin
                   : index === 2 ? menu_header_tabBar_.width - menu_frame_.tabWidth - menu_frame_.tabButtonMargin
                   : menu_frame_.tabWidth + 2 * menu_frame_.tabButtonMargin
                y: menu_frame_.tabButtonMargin
                width: index === 1
                       ? menu_header_tabBar_.width - 2 * menu_frame_.tabWidth - 4 * menu_frame_.tabButtonMargin
                       : menu_frame_.tabWidth
                height: menu_header_tabBar_.height - 2 * menu_frame_.tabButtonMargin
                radius: menu_frame_.tabButtonRadius
                color: selected ? menu_frame_.tabSelectedBackgroundColor : menu_frame_.tabBackgroundColor

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.label
                    color: topTab_.selected ? menu_frame_.tabSelectedFontColor : menu_frame_.tabFontColor
                    font: menu_frame_.tabBarFont
                    style: menu_frame_.fontStyle
                    styleColor: menu_frame_.fontStyleColor
                    renderType: menu_frame_.tabBarFontRenderType
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: menu_frame_.changeTabBarSelection(model.argument)
                }
            }
        }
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

    Rectangle {
        id: menu_subheader_frame_

        objectName: "menu_subheader_frame_"
        anchors.left: parent.left
        anchors.leftMargin: menu_frame_.contentLeft_
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: menu_frame_.contentTop_
        height: menu_subheader_focus_.implicitHeight
        visible: menu_frame_.selectedTab === 0
        color: rootScrollViewBackground.color

        Column {
            id: menu_subheader_focus_

            // The Inbox, then the review lists; the last four fold away.
            readonly property var rows_: [
                { uid: "GLOBAL INBOX", label: qsTr("Inbox"), icon: "Inbox", folds: false },
                { uid: "INTERNAL REVIEW NEXT STEPS", label: qsTr("Next Actions"), icon: "ReviewNextSteps",
                  folds: false },
                { uid: "INTERNAL PROJECT DASHBOARD", label: qsTr("Project Dashboard"), icon: "Dashboard",
                  folds: false },
                { uid: "INTERNAL REVIEW DURATION", label: qsTr("Review by Duration"), icon: "ReviewDuration",
                  folds: false },
                { uid: "INTERNAL REVIEW FLAGGED", label: qsTr("Review Flagged"), icon: "ReviewFlagged", folds: true },
                { uid: "INTERNAL REVIEW EVERYTHING", label: qsTr("Review Everything"), icon: "ReviewEverything",
                  folds: true },
                { uid: "INTERNAL REVIEW PRIORITY", label: qsTr("Review by Priority"), icon: "ReviewPrioritized",
                  folds: true },
                { uid: "INTERNAL REVIEW REPEATING", label: qsTr("Review Repeating"), icon: "ReviewRepeating",
                  folds: true }
            ]

            objectName: "menu_subheader_focus_"
            width: parent.width
            visible: menu_frame_.selectedTab === 0

            Repeater {
                model: menu_subheader_focus_.rows_.slice(0, 1)
                delegate: focusRow_
            }

            MenuSectionHeaderView {
                objectName: "reviewHeader_"
                width: menu_subheader_focus_.width
                height: menu_frame_.itemHeight
                backgroundColor: menu_frame_.sectionHeaderBackgroundColor
                pixelScaleFactor: menu_frame_.pixelScaleFactor
                itemLabel: qsTr("REVIEW")
                actionLabel: menu_frame_.reviewSectionExpanded ? qsTr("Less") : qsTr("More")
                fontColor: menu_frame_.fontColor
                actionFontColor: menu_frame_.actionFontColor
                sectionHeaderFont: menu_frame_.sectionHeaderFont
                sectionHeaderActionFont: menu_frame_.sectionHeaderActionFont
                fontStyle: menu_frame_.fontStyle
                fontStyleColor: menu_frame_.fontStyleColor
                activeHeaderHeight: menu_frame_.sectionHeaderHeight
                sectionHeaderBottomInset: menu_frame_.sectionHeaderBottomInset
                sectionHeaderLeftInset: menu_frame_.sectionHeaderLeftInset
                onActionTriggered: menu_frame_.reviewSectionExpanded = !menu_frame_.reviewSectionExpanded
            }

            Repeater {
                model: menu_subheader_focus_.rows_.slice(1)
                delegate: focusRow_
            }
        }

        Component {
            id: focusRow_

            MenuFocusItemView {
                width: menu_subheader_focus_.width
                height: menu_frame_.itemHeight
                visible: !modelData.folds || menu_frame_.reviewSectionExpanded
                uiStyle: menu_frame_.uiStyle
                pixelScaleFactor: menu_frame_.pixelScaleFactor
                itemUID: modelData.uid
                itemLabel: modelData.label
                itemIconPath: menu_frame_.listIcon(modelData.icon, menu_frame_.markerIsWhite)
                // The highlighted row sits on the selection colour.
                itemIconPathSelected: menu_frame_.listIcon(modelData.icon, true)
                // Only the Inbox counts its tasks and shows its sharing.
                itemCount: isInbox_ ? menu_frame_.itemInboxCount : 0
                sharedProjectPublishedByMe: isInbox_ && menu_frame_.itemInboxPublishedByMe === "true" ? "true" : ""
                currentSelectionUID: menu_frame_.selectedUID
                selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                fontColor: menu_frame_.fontColor
                itemFont: menu_frame_.itemFont
                itemCounterFont: menu_frame_.itemCounterFont
                fontStyle: menu_frame_.fontStyle
                fontStyleColor: menu_frame_.fontStyleColor
                itemLeftInset: menu_frame_.itemLeftInset
            }
        }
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

    Rectangle {
        id: settings_button_

        objectName: "settings_button_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
        anchors.bottom: parent.bottom
        height: (menu_frame_.desktopStyle ? 36 : 48) * menu_frame_.pixelScaleFactor - 1
        color: "transparent"
        scale: settings_ma_.pressed ? 1.2 : 1
        visible: menu_frame_.showTabBarOnLeft

        Image {
            anchors.centerIn: parent
            width: menu_frame_.imageSizeForButton
            height: menu_frame_.imageSizeForButton
            source: (menu_frame_.markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear"
                                               : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                    + menu_frame_.imageSizeTag + menu_frame_.hidpi + ".png"
        }

        MouseArea {
            id: settings_ma_

            anchors.fill: parent
            onClicked: {
                menu_frame_.endEdit()
                menu_frame_.showBackstage()
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: menu_frame_.contentLeft_
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 1
        color: menu_frame_.divisionLineColor
    }

    Rectangle {
        id: menuDeckBottomBar

        property int buttonHeight: (menu_frame_.desktopPlatform_ ? 28 : menu_frame_.platform_ === "ios" ? 22 : 32)
                                   * menu_frame_.pixelScaleFactor
        readonly property var projectSortLabels_: ({
            0: qsTr("Manual"),
            1: qsTr("Name"),
            2: qsTr("Status"),
            3: qsTr("Start Date"),
            4: qsTr("Due Date"),
            5: qsTr("Priority")
        })
        readonly property var contextSortLabels_: ({
            0: qsTr("Manual"),
            6: qsTr("Name"),
            7: qsTr("Contact"),
            8: qsTr("Location")
        })

        objectName: "menuDeckBottomBar"
        anchors.left: menu_frame_.showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: (menu_frame_.desktopPlatform_ ? 36 : menu_frame_.platform_ === "ios" ? 44 : 48)
                * menu_frame_.pixelScaleFactor - 1
        opacity: 1
        color: menu_frame_.footerBackgroundColor

        Rectangle {
            id: add_button_

            objectName: "add_button_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: menuDeckBottomBar.buttonHeight
            width: height
            color: "transparent"
            smooth: false
            scale: add_ma_.pressed ? 1.2 : 1
            visible: menu_frame_.selectedTab != 0

            Image {
                anchors.centerIn: parent
                width: menu_frame_.imageSizeForButton
                height: width
                source: (menu_frame_.markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbAddWhite"
                                                   : "qrc:/ISB/icons/Icon Set Black/isbAdd")
                        + menu_frame_.imageSizeTag + menu_frame_.hidpi + ".png"
            }

            MouseArea {
                id: add_ma_

                anchors.fill: parent
                onClicked: {
                    menu_frame_.endEdit()
                    if (menu_frame_.selectedTab === 1)
                        gv_.onAddProject()
                    else
                        gv_.onAddContext()
                }
            }
        }

        Rectangle {
            id: sort_button_

            objectName: "sort_button_"
            anchors.left: add_button_.right
            anchors.leftMargin: 4 * menu_frame_.pixelScaleFactor
            anchors.right: wheel_button_.left
            anchors.rightMargin: 4 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            color: "transparent"
            clip: true
            visible: menu_frame_.selectedTab != 0

            Item {
                anchors.centerIn: parent
                width: sort_botton_label_.implicitWidth + 16 * menu_frame_.pixelScaleFactor
                height: 32 * menu_frame_.pixelScaleFactor

                Image {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * menu_frame_.pixelScaleFactor
                    height: 16 * menu_frame_.pixelScaleFactor
                    source: (menu_frame_.markerIsWhite ? "qrc:icons3/UI2/sortWhite" : "qrc:icons3/UI2/sort")
                            + menu_frame_.hidpi + ".png"
                }

                Text {
                    id: sort_botton_label_

                    objectName: "sort_botton_label_"
                    anchors.right: parent.right
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: menu_frame_.fontColor
                    font: menu_frame_.footerFont
                    renderType: fontRenderType
                    text: {
                        var tab = menu_frame_.selectedTab
                        var labels = tab == 1 ? menuDeckBottomBar.projectSortLabels_
                                   : tab == 2 ? menuDeckBottomBar.contextSortLabels_ : ({})
                        var code = tab == 1 ? menu_frame_.projectSortOrder : menu_frame_.contextSortOrder
                        return labels.hasOwnProperty(code) ? labels[code] : ""
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    menu_frame_.endEdit()
                    if (menu_frame_.selectedTab === 1)
                        menu_frame_.showSortProjectsPicker()
                    else if (menu_frame_.selectedTab === 2)
                        menu_frame_.showSortContextsPicker()
                }
            }
        }

        Rectangle {
            id: wheel_button_

            objectName: "wheel_button_"
            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: menu_frame_.imageSizeForButton + dropMenuIcon.width - 4 * menu_frame_.pixelScaleFactor
            height: menuDeckBottomBar.buttonHeight
            color: "transparent"
            smooth: false
            scale: wheel_ma_.pressed ? 1.2 : 1

            Image {
                id: dropMenuActionIcon

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: menu_frame_.imageSizeForButton
                height: width
                source: (menu_frame_.markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear"
                                                   : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                        + menu_frame_.imageSizeTag + menu_frame_.hidpi + ".png"
            }

            Image {
                id: dropMenuIcon

                anchors.left: dropMenuActionIcon.right
                anchors.verticalCenter: parent.verticalCenter
                width: 19 * menu_frame_.pixelScaleFactor
                height: 19 * menu_frame_.pixelScaleFactor
                source: (menu_frame_.markerIsWhite ? "qrc:/IC2/icons2/scopeBarExpandListWhite"
                                                   : "qrc:/IC2/icons2/scopeBarExpandList") + menu_frame_.hidpi + ".png"
            }

            MouseArea {
                id: wheel_ma_

                anchors.fill: parent
                onClicked: {
                    QtHandler.endEdit(true)
                    if (menu_frame_.selectedTab === 0)
                        menu_frame_.showFocusActionPicker()
                    else if (menu_frame_.selectedTab === 1)
                        menu_frame_.showProjectsActionPicker()
                    else if (menu_frame_.selectedTab === 2)
                        menu_frame_.showContextsActionPicker()
                }
            }
        }
    }

    // ---- Rate-me panel ----
    // The rating prompt at the foot of the Focus tab: the version to rate with
    // a close cross, and five stars that light up to the pointer.
    Rectangle {
        id: rateMePanel_

        property int lineHeight: (menu_frame_.platform_ === "android" || menu_frame_.platform_ === "winrt" ? 42 : 36)
                                 * menu_frame_.pixelScaleFactor
        property int buttonWidth: lineHeight
        property int starSize: 18 * menu_frame_.pixelScaleFactor
        property int hoverRating: 0

        objectName: "rateMePanel_"
        anchors.left: menu_frame_.showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 2 * lineHeight
        color: menu_frame_.tabButtonBarSelectedBackgroundColor
        visible: menu_frame_.enableRateMePanel && menu_frame_.selectedTab === 0

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: menu_frame_.divisionLineColor
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: rateMePanel_.hoverRating = 0
            onExited: rateMePanel_.hoverRating = 0
        }

        Item {
            id: rateMePanelLine1_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: rateMePanel_.lineHeight

            Text {
                objectName: "rateMePanelTitle_"
                // Centred in the line, moved left where the cross would cover
                // its end, and cut short only where even that is not enough.
                x: Math.max(0, Math.min((parent.width - width) / 2, rateMePanelHide_.x - width))
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, rateMePanelHide_.x)
                elide: Text.ElideRight
                // Asked for only while the prompt shows.
                text: rateMePanel_.visible ? qsTr("Rate ") + QtHandler.getShortVersionString() : ""
                textFormat: Text.PlainText
                color: menu_frame_.fontColor
                font: menu_frame_.itemFont
                renderType: fontRenderType
            }

            Rectangle {
                id: rateMePanelHide_

                property color backgroundColor: "transparent"
                property color hoverBackgroundColor: "#20000000"

                objectName: "rateMePanelHide_"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 1
                anchors.bottom: parent.bottom
                width: rateMePanel_.buttonWidth
                color: "transparent"

                MenuGridCloseX {
                    anchors.centerIn: parent
                    width: (menu_frame_.touch_ || menu_frame_.platform_ === "winrt" ? 15 : 13)
                           * menu_frame_.pixelScaleFactor
                    height: width
                    color: menu_frame_.fontColor
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: rateMePanelHide_.color = rateMePanelHide_.hoverBackgroundColor
                    onExited: rateMePanelHide_.color = rateMePanelHide_.backgroundColor
                    onClicked: {
                        log_.trace("MenuGridView rateMePanelHide_ onClicked")
                        QtHandler.disableRateMeForCurrentVersion()
                    }
                }
            }
        }

        Item {
            id: rateMePanelLine2_

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: rateMePanelLine1_.bottom
            anchors.topMargin: -8 * menu_frame_.pixelScaleFactor
            height: rateMePanel_.lineHeight

            MouseArea {
                anchors.fill: rateMeStars_
                hoverEnabled: true
            }

            Row {
                id: rateMeStars_

                objectName: "rateMeStars_"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 5 * rateMePanel_.lineHeight
                height: rateMePanel_.lineHeight

                Repeater {
                    model: 5

                    MouseArea {
                        width: rateMePanel_.lineHeight
                        height: rateMePanel_.lineHeight
                        hoverEnabled: true
                        onEntered: rateMePanel_.hoverRating = index + 1
                        // The hover area beneath hears nothing while a star is
                        // hovered: leaving the panel from a star clears here.
                        onExited: rateMePanel_.hoverRating = 0
                        onClicked: {
                            log_.trace("MenuGridView rateMeStars_ onClicked", index + 1)
                            QtHandler.rateCurrentVersion(index + 1)
                        }

                        MenuGridStar {
                            anchors.centerIn: parent
                            width: rateMePanel_.starSize
                            height: rateMePanel_.starSize
                            color: rateMePanel_.hoverRating > index ? menu_frame_.starActiveColor
                                                                    : menu_frame_.starColor
                        }
                    }
                }
            }
        }
    }
    // ---- End of rate-me panel ----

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
                    property int itemCount: model.count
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
                // Built-in review and section rows name no stored list, and a
                // project joined as a team member is its owner's: neither
                // takes tasks or links.
                readonly property bool takesContent_: uid.substring(0, 8) !== "INTERNAL"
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
                    var isProject = drop.keys.indexOf(RowDrops.ProjectRowKey) >= 0
                    if (drop.keys.indexOf(RowDrops.TaskFormat) >= 0)
                        dropTask_(drop)
                    else if (isProject || drop.keys.indexOf(RowDrops.ContextRowKey) >= 0)
                        dropRow_(drop, isProject)
                    else
                        dropLink_(drop)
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
