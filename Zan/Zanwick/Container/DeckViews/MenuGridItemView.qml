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
        isEditing = true
        menu_item_title_frame_.open(name)
    }

    // A new title goes to the controller by the tab; the editor closes.
    function acceptAndCloseEdit() {
        if (Deck.isNewTitle(isEditing, menu_item_title_frame_.editedText, name)) {
            if (modelType === 1)
                QtHandler.updateProjectTitle(uid, menu_item_title_frame_.editedText)
            else if (modelType === 2)
                QtHandler.updateContextTitle(uid, menu_item_title_frame_.editedText)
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

    DeckTitleEditor {
        id: menu_item_title_frame_

        pixelScaleFactor: menu_item_frame_.pixelScaleFactor
        fontFamily: menu_item_frame_.fontFamily
        fontPixelSize: menu_item_frame_.fontPixelSize
        selected: menu_item_frame_.itemIsSelected
        editing: menu_item_frame_.isEditing
        editorShown: menu_item_frame_.editorShown_
        borderWidth: 1 * menu_item_frame_.pixelScaleFactor
        titleIndent: menu_item_frame_.titleIndent_
        editIndent: menu_item_frame_.titleIndent_
        title: menu_item_frame_.name
        titleColor: fontColor
        editColor: "white"
        onAccepted: menu_item_frame_.acceptAndCloseEdit()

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
    }

    DeckEditButton {
        id: editFrame_

        objectName: "editFrame_"
        pixelScaleFactor: menu_item_frame_.pixelScaleFactor
        row: menu_item_frame_
        visible: menu_item_frame_.showEditIndicator && !Deck.isReservedUID(menu_item_frame_.uid)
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
    DeckDeleteButton {
        id: swipe_button_

        objectName: "swipe_button_"
        x: menu_item_frame_.width
        y: 0
        width: 112
        height: menu_item_frame_.height
        pixelScaleFactor: menu_item_frame_.pixelScaleFactor
        onDeletePressed: menu_item_frame_.deleteEntry_()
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
