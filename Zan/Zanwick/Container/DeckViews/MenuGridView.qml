import QtQuick 2.7
import "../../Shell"

// The library deck of the edition: focus lists, projects and contexts from
// the controller's three library models. For now its interface, its header
// and a plain grid of the tab's entries; the tiles, tabs, edit mode and
// drags come with the project deck.
Rectangle {
    id: menu_frame_

    property real pixelScaleFactor: 1
    property string operationMode: "ZANWICK"
    // 0 focus lists, 1 projects, 2 contexts.
    property int selectedTab: operationMode === "ZANWICK" ? 1 : 0
    property string selectedUID: "GLOBAL INBOX"
    property string baseEmail: ""
    // A marker of a logged-in account, never the token itself.
    property string baseToken: ""
    property int headerAdjustedHeightBy: 48 * pixelScaleFactor
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property color headerTextColor: "white"
    property int headerTextTopMargin: 0
    property bool inEditMode: false
    property alias menuGridView: grid_

    // The grid shows the model of the selected tab.
    function changeTabBarSelection(targetTab) {
        inEditMode = false
        selectedTab = targetTab === "PROJECT" ? 1 : targetTab === "CONTEXT" ? 2 : 0
    }

    function prepareCloseDeck() {
        log_.trace("prepareCloseDeck")
    }

    color: "transparent"

    Rectangle {
        id: header_

        anchors.top: menu_frame_.top
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        height: menu_frame_.headerAdjustedHeightBy
        color: menu_frame_.headerBackgroundColor

        Text {
            id: headerTitle_

            objectName: "menuHeaderTitle_"
            anchors.top: header_.top
            anchors.topMargin: menu_frame_.headerTextTopMargin + 2 * menu_frame_.pixelScaleFactor
            anchors.horizontalCenter: header_.horizontalCenter
            color: menu_frame_.headerTextColor
            font.pixelSize: 15 * menu_frame_.pixelScaleFactor
            textFormat: Text.PlainText
            text: menu_frame_.baseEmail !== "" ? menu_frame_.baseEmail : qsTr("Zanderwick SKARNEL4")
        }

        Text {
            id: headerSubtitle_

            objectName: "menuHeaderSubtitle_"
            anchors.top: headerTitle_.bottom
            anchors.horizontalCenter: header_.horizontalCenter
            color: menu_frame_.headerTextColor
            font.pixelSize: 11 * menu_frame_.pixelScaleFactor
            text: menu_frame_.baseToken === "" ? qsTr("Not logged in") : qsTr("Logged in")
        }

        Rectangle {
            anchors.left: header_.left
            anchors.right: header_.right
            anchors.bottom: header_.bottom
            height: 1
            color: "white"
            visible: menu_frame_.headerShowBottomDivider
        }
    }

    // Only the cells on show are made, whatever the tab's length.
    GridView {
        id: grid_

        anchors.top: header_.bottom
        anchors.left: menu_frame_.left
        anchors.right: menu_frame_.right
        anchors.bottom: menu_frame_.bottom
        cellWidth: width
        cellHeight: 44 * menu_frame_.pixelScaleFactor
        clip: true
        model: menu_frame_.selectedTab === 1 ? projectSelectionModel
               : menu_frame_.selectedTab === 2 ? contextSelectionModel : focusSelectionModel
        delegate: Item {
            id: cellItem_

            property alias cell: cell_

            width: grid_.cellWidth
            height: grid_.cellHeight

            Loader {
                id: cell_

                anchors.fill: cellItem_
                sourceComponent: cellView_
            }

            Component {
                id: cellView_

                Item {
                    id: row_

                    property bool isEditing: false

                    // Puts the row's name into editing.
                    function startEdit() {
                        isEditing = true
                    }

                    Text {
                        anchors.fill: row_
                        anchors.leftMargin: 12 * menu_frame_.pixelScaleFactor
                        verticalAlignment: Text.AlignVCenter
                        color: fontColor
                        font.pixelSize: 15 * menu_frame_.pixelScaleFactor
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: model.name !== undefined ? model.name : ""
                    }
                }
            }
        }
    }

    EditionLog {
        id: log_
    }
}
