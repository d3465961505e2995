import QtQuick 2.7
import "Deck.js" as Deck

// The deck grid's tile of one project or context: its title, indented by
// its level and bold while selected, edited in place; in edit mode an edit
// control or a move grip at its right edge; a blue line while a dragged
// entry would drop onto it as a sub-entry; and the red Delete button that
// the grid's swipe uncovers beyond its right edge.
Rectangle {
    id: menu_item_frame_

    // What the grid's cell gives the tile.
    property real pixelScaleFactor: 1
    property string name: ""
    property string uid: ""
    property int level: 0
    // The grid's tab: 1 projects, 2 contexts, 0 focus lists.
    property int modelType: 1
    property bool itemIsSelected: false
    property bool showDropAsSubtaskIndicator: false
    property bool showMoveIndicator: false
    property bool showEditIndicator: false

    property int fontPixelSize: 17 * pixelScaleFactor
    property string fontFamily: "Open Sans Light"
    property bool isEditing: false
    property bool accessoryButtonVisible: false
    property bool swipeStarted: false
    readonly property bool editorShown_: isEditing && itemIsSelected
    readonly property real titleIndent_: 4 * pixelScaleFactor + (level > 0 ? 12 * pixelScaleFactor * level : 0)

    // A swipe begins: the Delete button comes into view with the tile.
    function enableRightAccessoryButton() {
        swipe_button_.visible = !Deck.isReservedUID(uid)
    }

    function showRightAccessoryButton() {
        swipe_button_.visible = !Deck.isReservedUID(uid)
        accessoryButtonVisible = swipe_button_.visible
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (!accessoryButtonVisible)
            swipe_button_.visible = false
    }

    function hideAccessoryButtons() {
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    function resetAccessoryButton() {
        swipe_button_.visible = false
        swipeStarted = false
    }

    // The editor opens on the title as it is now.
    function startEdit() {
        if (Deck.isReservedUID(uid))
            return
        menu_item_title_edit_.text = name
        isEditing = true
        menu_item_title_edit_.selectAll()
        menu_item_title_edit_.forceActiveFocus()
        Qt.inputMethod.show()
    }

    // A new title goes to the controller by the tab; the editor closes.
    function acceptAndCloseEdit() {
        if (Deck.isNewTitle(isEditing, menu_item_title_edit_.text, name)) {
            if (modelType === 1)
                QtHandler.updateProjectTitle(uid, menu_item_title_edit_.text)
            else if (modelType === 2)
                QtHandler.updateContextTitle(uid, menu_item_title_edit_.text)
        }
        isEditing = false
        Qt.inputMethod.hide()
    }

    function currentIndexChanged() {
        if (isEditing)
            acceptAndCloseEdit()
        hideAccessoryButtons()
    }

    // A project and a context are deleted each by their own call.
    function deleteEntry_() {
        if (modelType === 2)
            QtHandler.deleteContext(uid)
        else
            QtHandler.deleteProject(uid)
    }

    height: 48 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        id: menu_item_title_frame_

        objectName: "menu_item_title_frame_"
        anchors.left: menu_item_frame_.left
        anchors.leftMargin: 8 * menu_item_frame_.pixelScaleFactor
        anchors.top: menu_item_frame_.top
        anchors.topMargin: 2 * menu_item_frame_.pixelScaleFactor
        anchors.bottom: menu_item_frame_.bottom
        anchors.bottomMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.right: menu_item_frame_.right
        anchors.rightMargin: (menu_item_frame_.itemIsSelected ? 42 : 12) * menu_item_frame_.pixelScaleFactor
        color: menu_item_frame_.editorShown_ ? "#60ffffff" : "transparent"
        border.color: "#4d9adf"
        border.width: menu_item_frame_.editorShown_ ? 1 * menu_item_frame_.pixelScaleFactor : 0

        Rectangle {
            id: dropAsSubtaskIndicator

            objectName: "dropAsSubtaskIndicator"
            anchors.left: menu_item_title_frame_.left
            anchors.leftMargin: 24 * menu_item_frame_.pixelScaleFactor
            anchors.right: menu_item_title_frame_.right
            anchors.bottom: menu_item_title_frame_.bottom
            height: 2 * menu_item_frame_.pixelScaleFactor
            color: "#4d9adf"
            visible: menu_item_frame_.showDropAsSubtaskIndicator
        }

        Text {
            id: menu_item_title_

            objectName: "menu_item_title_"
            anchors.left: menu_item_title_frame_.left
            anchors.leftMargin: menu_item_frame_.titleIndent_
            anchors.right: menu_item_title_frame_.right
            anchors.verticalCenter: menu_item_title_frame_.verticalCenter
            color: fontColor
            clip: true
            wrapMode: Text.NoWrap
            font.family: menu_item_frame_.fontFamily
            font.pixelSize: menu_item_frame_.fontPixelSize
            font.bold: menu_item_frame_.itemIsSelected
            textFormat: Text.PlainText
            text: menu_item_frame_.name
            visible: !menu_item_frame_.editorShown_
        }

        TextInput {
            id: menu_item_title_edit_

            objectName: "menu_item_title_edit_"
            anchors.left: menu_item_title_frame_.left
            anchors.leftMargin: menu_item_frame_.titleIndent_
            anchors.right: menu_item_title_frame_.right
            anchors.rightMargin: 4 * menu_item_frame_.pixelScaleFactor
            anchors.verticalCenter: menu_item_title_frame_.verticalCenter
            color: "white"
            selectionColor: "#b9d4fe"
            wrapMode: TextInput.NoWrap
            clip: true
            font.family: menu_item_frame_.fontFamily
            font.pixelSize: menu_item_frame_.fontPixelSize
            visible: menu_item_frame_.editorShown_
            focus: menu_item_frame_.isEditing
            activeFocusOnPress: menu_item_frame_.isEditing
            cursorVisible: menu_item_frame_.isEditing
            selectByMouse: true
            onAccepted: menu_item_frame_.acceptAndCloseEdit()
        }
    }

    Rectangle {
        id: editFrame_

        objectName: "editFrame_"
        anchors.right: menu_item_frame_.right
        anchors.top: menu_item_frame_.top
        anchors.bottom: menu_item_frame_.bottom
        width: 42 * menu_item_frame_.pixelScaleFactor
        color: "#55555555"
        visible: menu_item_frame_.showEditIndicator && !Deck.isReservedUID(menu_item_frame_.uid)

        Image {
            anchors.centerIn: editFrame_
            width: 32 * menu_item_frame_.pixelScaleFactor
            height: width
            source: menu_item_frame_.pixelScaleFactor > 1.5 ? "../Map/pics/ActionEdit32@2x.png"
                                                            : "../Map/pics/ActionEdit32.png"
        }

        MouseArea {
            anchors.fill: editFrame_
            onClicked: {
                if (menu_item_frame_.isEditing)
                    menu_item_frame_.acceptAndCloseEdit()
                else
                    menu_item_frame_.startEdit()
            }
        }
    }

    Rectangle {
        id: moveFrame_

        objectName: "moveFrame_"
        anchors.right: menu_item_frame_.right
        anchors.top: menu_item_frame_.top
        anchors.bottom: menu_item_frame_.bottom
        width: 42 * menu_item_frame_.pixelScaleFactor
        color: "#55555555"
        visible: menu_item_frame_.showMoveIndicator && !menu_item_frame_.showEditIndicator

        Repeater {
            model: [-3, 0, 3]

            Rectangle {
                anchors.left: moveFrame_.left
                anchors.leftMargin: 13 * menu_item_frame_.pixelScaleFactor
                anchors.right: moveFrame_.right
                anchors.rightMargin: 13 * menu_item_frame_.pixelScaleFactor
                anchors.verticalCenter: moveFrame_.verticalCenter
                anchors.verticalCenterOffset: modelData * menu_item_frame_.pixelScaleFactor
                height: 1 * menu_item_frame_.pixelScaleFactor
                color: "white"
            }
        }
    }

    // Beyond the tile's right edge; the grid shifts the tile to show it.
    Rectangle {
        id: swipe_button_

        objectName: "swipe_button_"
        x: menu_item_frame_.width
        y: 0
        width: 112
        height: menu_item_frame_.height
        color: "red"
        visible: false

        Text {
            anchors.fill: swipe_button_
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 17 * menu_item_frame_.pixelScaleFactor
            color: "white"
            text: qsTr("Delete")
        }

        MouseArea {
            anchors.fill: swipe_button_
            onPressed: menu_item_frame_.deleteEntry_()
        }
    }

    Rectangle {
        anchors.left: menu_item_frame_.left
        anchors.leftMargin: 8 * menu_item_frame_.pixelScaleFactor
        anchors.right: menu_item_frame_.right
        anchors.bottom: menu_item_frame_.bottom
        height: 1
        color: "gray"
    }
}
