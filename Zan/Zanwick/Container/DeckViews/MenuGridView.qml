import QtQuick 2.7
import QtQml.Models 2.2
import "../../Shell"
import "Deck.js" as Deck

// The edition's project deck: the account header, the Focus, Project and
// Context tabs, a sub-header of built-in lists, the grid of the tab's
// entries (delegates only for the rows on show) and a bottom bar with the
// add and edit buttons. The new order and parents of dragged entries are
// written through the tab's library model, each drop in one write.
Item {
    id: menu_frame_

    property real pixelScaleFactor: 1
    // "ZANWICK" is the project deck; any other value the tabbed deck.
    property string operationMode: "ZANWICK"
    property string platformName: Qt.platform.os
    property alias menuGridView: root
    property string selectedUID: "GLOBAL INBOX"
    property int headerAdjustedHeightBy: 48 * pixelScaleFactor
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property alias headerTextColor: menu_header_title_.color
    property int footerAdjustHeightBy: 300 * pixelScaleFactor
    property int tabWidth: Math.floor(width / 3)
    property int tabHeight: 32 * pixelScaleFactor
    // 0 focus lists, 1 projects, 2 contexts.
    property int selectedTab: operationMode === "ZANWICK" ? 1 : 0
    property int sectionHeaderHeight: 26 * pixelScaleFactor
    property color sectionHeaderBackgroundColor: "#27323a"
    property string sectionHeaderFontFamily: "Open Sans Light"
    property int sectionHeaderFontSize: 16 * pixelScaleFactor
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property string itemFontFamily: "Open Sans Light"
    property int itemFontSize: 17 * pixelScaleFactor
    property int itemHeight: 48 * pixelScaleFactor
    property int itemLeftInset: 12 * pixelScaleFactor
    property bool inEditMode: false
    property bool inImplicitEditMode: platformName === "osx" || platformName === "windows"
    property string baseEmail: ""
    // A marker of a logged-in account, never the token itself.
    property string baseToken: ""
    // The visual order was changed by a drag and is not stored yet.
    property bool unsavedReorder: false
    readonly property bool loggedIn_: baseToken !== "" && baseToken !== "deactivated"
    readonly property bool projects_: selectedTab !== 2

    function changeTabBarSelection(targetTab) {
        log_.trace("changeTabBarSelection ", targetTab)
        inEditMode = false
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

    function toggleEditMode() {
        inEditMode = !inEditMode
    }

    function prepareCloseDeck() {
        log_.trace("prepareCloseDeck")
    }

    // The uid of the row at a place of the visual order; empty past the rows.
    function uidAt(visualIndex) {
        if (visualIndex < 0 || visualIndex >= visualModel.items.count)
            return ""
        return visualModel.items.get(visualIndex).model.uid
    }

    // The user's entries in their visual order: no section headers, focus
    // cells or built-in lists.
    function visualOrder_() {
        var uids = []
        for (var i = 0; i < visualModel.items.count; ++i) {
            var row = visualModel.items.get(i).model
            if (Number(row.level) >= 0 && !Deck.isReservedUID(row.uid) && !Deck.isJoinedProject(row))
                uids.push(row.uid)
        }
        return uids
    }

    // A dragged entry dropped as the sub-entry of another, with the order.
    function dropUnder(uid, targetUID) {
        unsavedReorder = false
        if (projects_)
            visualModel.model.dropProjectUnder(visualOrder_(), uid, targetUID)
        else
            visualModel.model.dropContextUnder(visualOrder_(), uid, targetUID)
    }

    // A dragged entry dropped in its new place: it takes the parent of the
    // entry that now follows it (none after the last row), with the order.
    function dropBefore(uid, followingUID) {
        unsavedReorder = false
        if (projects_)
            visualModel.model.reorderProjects(visualOrder_(), uid, followingUID)
        else
            visualModel.model.reorderContexts(visualOrder_(), uid, followingUID)
    }

    // A reorder let go outside every row: the order alone, read again once.
    function storeOrder() {
        unsavedReorder = false
        if (projects_)
            visualModel.model.replaceProjectSortOrder(visualOrder_())
        else
            visualModel.model.replaceContextSortOrder(visualOrder_())
        visualModel.model.reloadProjects()
    }

    Rectangle {
        id: menu_header_

        objectName: "menu_header_"
        anchors.top: menu_frame_.top
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        // At least as tall as the account button, whose two lines need more
        // than the desktop's 36 pixels: the list below never covers "Not logged in".
        height: Math.max(menu_frame_.headerAdjustedHeightBy, menu_header_button_.y + menu_header_button_.height)
        color: menu_frame_.headerBackgroundColor

        Image {
            objectName: "menu_header_icon_"
            anchors.left: menu_header_.left
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.top: menu_header_.top
            anchors.topMargin: 5 * menu_frame_.pixelScaleFactor
            width: 23 * menu_frame_.pixelScaleFactor
            height: width
            source: menu_frame_.pixelScaleFactor > 1.5 ? "qrc:/ISD/QMLUI/Map/IconSetDark/xa-login-head23@2x.png"
                                                       : "qrc:/ISD/QMLUI/Map/IconSetDark/xa-login-head23.png"
        }

        Rectangle {
            id: menu_header_button_

            objectName: "menu_header_button_"
            anchors.left: menu_header_.left
            anchors.leftMargin: 34 * menu_frame_.pixelScaleFactor
            anchors.right: menu_header_.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.top: menu_header_.top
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

                objectName: "menu_header_title_"
                anchors.left: menu_header_button_.left
                anchors.leftMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.right: menu_header_button_.right
                anchors.rightMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.top: menu_header_button_.top
                anchors.topMargin: 2 * menu_frame_.pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                font.family: "Helvetica"
                font.pixelSize: 14 * menu_frame_.pixelScaleFactor
                textFormat: Text.PlainText
                text: menu_frame_.baseEmail !== "" ? menu_frame_.baseEmail : qsTr("Zanderwick SKARNEL4")
            }

            Text {
                id: menu_header_subtitle_

                objectName: "menu_header_subtitle_"
                anchors.left: menu_header_button_.left
                anchors.leftMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.right: menu_header_button_.right
                anchors.rightMargin: 2 * menu_frame_.pixelScaleFactor
                anchors.top: menu_header_title_.bottom
                anchors.topMargin: 2 * menu_frame_.pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                font.family: "Helvetica"
                font.pixelSize: 12 * menu_frame_.pixelScaleFactor
                color: menu_header_title_.color
                opacity: 0.8
                text: menu_frame_.loggedIn_ ? qsTr("Logged in") : qsTr("Not logged in")
            }

            MouseArea {
                anchors.fill: menu_header_button_
                hoverEnabled: true
                onEntered: {
                    menu_header_button_.border.width = 1
                    menu_header_button_.color = "#30ffffff"
                }
                onExited: {
                    menu_header_button_.border.width = 0
                    menu_header_button_.color = "transparent"
                }
                onClicked: {
                    menu_header_button_.border.width = 0
                    menu_header_button_.color = "transparent"
                    QtHandler.settingsActionSelected("SKARNEL2LOGIN")
                }
            }
        }

        Rectangle {
            objectName: "menu_header_bottom_divider_"
            anchors.left: menu_header_.left
            anchors.right: menu_header_.right
            anchors.bottom: menu_header_.bottom
            height: 1
            color: "white"
            visible: menu_frame_.headerShowBottomDivider
        }
    }

    Item {
        id: menu_header_tabBar_

        objectName: "menu_header_tabBar_"
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.top: menu_header_.bottom
        height: menu_frame_.tabHeight
        visible: menu_frame_.operationMode !== "ZANWICK"

        MenuGridTab {
            id: menu_header_focusTab_

            objectName: "menu_header_focusTab_"
            anchors.left: menu_header_tabBar_.left
            height: menu_header_tabBar_.height
            width: menu_frame_.tabWidth
            selected: menu_frame_.selectedTab === 0
            label: qsTr("Focus")
            textColor: menu_frame_.headerTextColor
            onClicked: menu_frame_.changeTabBarSelection("FOCUS")
        }

        MenuGridTab {
            objectName: "menu_header_projectTab_"
            anchors.left: menu_header_focusTab_.right
            height: menu_header_tabBar_.height
            anchors.right: menu_header_contextTab_.left
            selected: menu_frame_.selectedTab === 1
            label: qsTr("Project")
            textColor: menu_frame_.headerTextColor
            onClicked: menu_frame_.changeTabBarSelection("PROJECT")
        }

        MenuGridTab {
            id: menu_header_contextTab_

            objectName: "menu_header_contextTab_"
            anchors.right: menu_header_tabBar_.right
            height: menu_header_tabBar_.height
            width: menu_frame_.tabWidth
            selected: menu_frame_.selectedTab === 2
            label: qsTr("Context")
            textColor: menu_frame_.headerTextColor
            onClicked: menu_frame_.changeTabBarSelection("CONTEXT")
        }
    }

    Rectangle {
        id: menu_subheader_frame_

        objectName: "menu_subheader_frame_"
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_.bottom : menu_header_.bottom
        height: menu_frame_.selectedTab === 0 && menu_subheader_focus_.visible
                ? menu_subheader_focus_.implicitHeight : 0
        color: "transparent"

        MenuGridFixedRows {
            id: menu_subheader_focus_

            objectName: "menu_subheader_focus_"
            width: menu_subheader_frame_.width
            deck: menu_frame_
            visible: menu_frame_.selectedTab === 0 && menu_frame_.operationMode !== "ZANWICK"
            rows: [
                {label: qsTr("Inbox"), uid: "GLOBAL INBOX"},
                {label: qsTr("Review")},
                {label: qsTr("Next Actions"), uid: "INTERNAL REVIEW NEXT STEPS"},
                {label: qsTr("Project Dashboard"), uid: "INTERNAL PROJECT DASHBOARD"},
                {label: qsTr("Review by Duration"), uid: "INTERNAL REVIEW DURATION"},
                {label: qsTr("Joined Projects - change to Filter/Search?")}
            ]
        }
    }

    Rectangle {
        id: menu_zan_subheader_frame_

        objectName: "menu_zan_subheader_frame_"
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.top: menu_header_.bottom
        height: menu_zan_subheader_focus_.visible ? menu_zan_subheader_focus_.implicitHeight : 0
        color: "transparent"

        MenuGridFixedRows {
            id: menu_zan_subheader_focus_

            objectName: "menu_zan_subheader_focus_"
            width: menu_zan_subheader_frame_.width
            deck: menu_frame_
            visible: menu_frame_.operationMode === "ZANWICK"
            rows: [
                {label: qsTr("Inbox"), uid: "GLOBAL INBOX"},
                {label: qsTr("Review")},
                {label: qsTr("By Date"), uid: "INTERNAL REVIEW NEXT STEPS"},
                {label: qsTr("Urgent/Important Matrix"), uid: "INTERNAL REVIEW URGENT IMPORTANT MATRIX"},
                {label: qsTr("Projects")}
            ]
        }
    }

    // One column; delegates only for the rows on show and the view's cache.
    GridView {
        id: root

        property bool accessoryButtonVisible: false
        property int accessoryButtonIndex: 0

        objectName: "menuGridView_"
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.top: menu_frame_.operationMode === "ZANWICK" ? menu_zan_subheader_frame_.bottom
                                                             : menu_subheader_frame_.bottom
        anchors.bottom: menuDeckBottomBar.top
        clip: true
        cellWidth: width
        cellHeight: 48 * menu_frame_.pixelScaleFactor
        model: visualModel

        displaced: Transition {
            NumberAnimation {
                properties: "x,y"
                easing.type: Easing.OutQuad
            }
        }

        DelegateModel {
            id: visualModel

            model: menu_frame_.operationMode === "ZANWICK" ? projectSelectionModel : focusSelectionModel
            delegate: MenuGridRowView {
                deck: menu_frame_
                grid: root
                delegateModel: visualModel
            }
        }
    }

    Rectangle {
        id: menuDeckBottomBar

        objectName: "menuDeckBottomBar"
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.bottom: menu_frame_.bottom
        height: 48 * menu_frame_.pixelScaleFactor
        color: "#30000000"

        MenuDeckAddButton {
            id: add_button_

            objectName: "deckAddButton_"
            anchors.left: menuDeckBottomBar.left
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: menuDeckBottomBar.verticalCenter
            pixelScaleFactor: menu_frame_.pixelScaleFactor
            onClicked: {
                if (menu_frame_.selectedTab === 0)
                    gv_.onAddFocus()
                else if (menu_frame_.selectedTab === 1)
                    gv_.onAddProject()
                else
                    gv_.onAddContext()
            }
        }

        Rectangle {
            id: edit_button_

            objectName: "edit_button_"
            anchors.right: menuDeckBottomBar.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: menuDeckBottomBar.verticalCenter
            width: 64 * menu_frame_.pixelScaleFactor
            height: 32 * menu_frame_.pixelScaleFactor
            color: "transparent"
            border.color: "white"
            border.width: 1
            radius: 3
            visible: !menu_frame_.inImplicitEditMode
            scale: edit_ma_.pressed ? 1.2 : 1

            Text {
                anchors.fill: edit_button_
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "white"
                font.family: "Helvetica Neue"
                font.pixelSize: 15 * menu_frame_.pixelScaleFactor
                text: menu_frame_.inEditMode ? qsTr("Done") : qsTr("Edit")
            }

            MouseArea {
                id: edit_ma_

                anchors.fill: edit_button_
                onClicked: menu_frame_.toggleEditMode()
            }
        }
    }

    EditionLog {
        id: log_
    }
}
