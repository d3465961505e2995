import QtQuick 2.7
import "../../Shell"
import "Deck.js" as Deck

// One project of the deck list or the deck tree (treeRow): a click selects
// it, a double click or the edit control renames it in place, a swipe to
// the left on the current row pulls a Delete button out of its right edge.
// A tree row is indented by its level, and a press and hold lifts it to be
// dragged onto another row's place. The Inbox is selected, never swiped or
// renamed.
Rectangle {
    id: menu_item_frame_

    property bool treeRow: false
    property real pixelScaleFactor: 1
    property int fontPixelSize: (compact_ ? 12 : 17) * pixelScaleFactor
    property string fontFamily: "Open Sans Light"
    property bool isEditing: false
    property bool accessoryButtonVisible: false
    property bool swipeStarted: false
    property bool swipeOngoing: false
    property int swipeStartX: -1
    property int swipeStartY: -1
    readonly property ListView list_: ListView.view
    readonly property bool current_: list_ !== null && modelIndex_ === list_.currentIndex
    readonly property bool editorShown_: isEditing && current_
    // The row's roles; none while the row is made outside a list.
    readonly property var row_: typeof model !== "undefined" && model ? model : ({})
    readonly property int level_: row_.level !== undefined ? Number(row_.level) : 0
    readonly property bool compact_: treeRow && level_ === -1
    readonly property string uid_: row_.uid !== undefined ? row_.uid : ""
    readonly property string name_: row_.name !== undefined ? row_.name : ""
    readonly property real psf_: pixelScaleFactor
    // The row's index, as a drop on another row reads it.
    readonly property int modelIndex_: typeof index === "number" ? index : -1

    function isInternalProject() {
        return uid_ === "GLOBAL INBOX"
    }

    function resetAccessoryButton() {
        swipe_button_.visible = false
        swipeStarted = false
        swipe_button_.anchors.rightMargin = 0
    }

    function startEdit() {
        if (isInternalProject() || Deck.isReservedUID(uid_))
            return
        isEditing = true
        menu_item_title_frame_.open(name_)
    }

    // Only a new title goes to the controller; every way out closes the editor.
    function acceptAndCloseEdit() {
        if (Deck.isNewTitle(isEditing, menu_item_title_frame_.editedText, name_))
            QtHandler.updateProjectTitle(uid_, menu_item_title_frame_.editedText)
        isEditing = false
        Qt.inputMethod.hide()
    }

    function currentIndexChanged() {
        if (isEditing)
            acceptAndCloseEdit()
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    // The lifted row put down: back in its place, the list scrolls again.
    function putDown_() {
        if (!dragArea.held)
            return
        dragArea.held = false
        dragArea.drag.target = null
        z = 0
        opacity = 1
        y = dragArea.positionStarted
        list_.rowLifted = false
    }

    width: list_ ? list_.width : 0
    height: (compact_ ? 24 : 48) * psf_
    color: compact_ ? "#33ffffff" : "transparent"
    // The row a lifted one is dragged with: its index on the drag.
    Drag.active: dragArea.held
    Drag.source: menu_item_frame_
    Drag.keys: ["deckTreeRow"]
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    ListView.onPooled: {
        putDown_()
        isEditing = false
        resetAccessoryButton()
        accessoryButtonVisible = false
    }

    MouseArea {
        id: dragArea

        property int positionStarted: 0
        property int positionEnded: 0
        property bool held: false

        objectName: "dragArea"
        anchors.fill: menu_item_frame_
        drag.axis: Drag.YAxis
        onPressed: {
            if (menu_item_frame_.isInternalProject() || !menu_item_frame_.current_)
                return
            menu_item_frame_.swipeStarted = true
            menu_item_frame_.swipeStartX = mouse.x
            menu_item_frame_.swipeStartY = mouse.y
            menu_item_frame_.swipeOngoing = true
        }
        onPressAndHold: {
            if (!menu_item_frame_.treeRow)
                return
            menu_item_frame_.z = 2
            positionStarted = menu_item_frame_.y
            drag.target = menu_item_frame_
            menu_item_frame_.opacity = 0.5
            menu_item_frame_.list_.rowLifted = true
            held = true
            drag.minimumY = 0
            // A lifted row swipes nothing.
            menu_item_frame_.swipeStarted = false
            swipe_button_.visible = false
        }
        onPositionChanged: {
            positionEnded = menu_item_frame_.y
            if (!menu_item_frame_.swipeStarted)
                return
            var d = menu_item_frame_.swipeStartX - mouse.x
            if (d > 10 * menu_item_frame_.psf_) {
                swipe_button_.visible = true
                if (d > 50 * menu_item_frame_.psf_) {
                    swipe_button_.anchors.rightMargin = 0
                    menu_item_frame_.swipeStarted = false
                } else {
                    swipe_button_.anchors.rightMargin = Math.min(0, d - swipe_button_.width)
                }
                menu_item_frame_.swipeOngoing = true
            } else if (-d > 10 * menu_item_frame_.psf_) {
                swipe_button_.anchors.rightMargin = 0
                menu_item_frame_.swipeStarted = false
                swipe_button_.visible = false
            } else {
                swipe_button_.anchors.rightMargin = 0
                swipe_button_.visible = false
            }
        }
        onReleased: {
            if (held) {
                menu_item_frame_.Drag.drop()
                menu_item_frame_.putDown_()
                return
            }
            menu_item_frame_.swipeStarted = false
            menu_item_frame_.swipeOngoing = false
            var d = menu_item_frame_.swipeStartX - mouse.x
            var revealed = menu_item_frame_.swipeStartX >= 0 && mouse.x < menu_item_frame_.swipeStartX
                    && d > 50 * menu_item_frame_.psf_
            swipe_button_.visible = revealed
            menu_item_frame_.accessoryButtonVisible = revealed
            swipe_button_.anchors.rightMargin = 0
            menu_item_frame_.swipeStartX = -1
        }
        onCanceled: menu_item_frame_.putDown_()
        onClicked: {
            menu_item_frame_.list_.currentIndex = index
            QtHandler.projectSelectionChanged(menu_item_frame_.uid_)
        }
        onDoubleClicked: menu_item_frame_.startEdit()
    }

    DeckTitleEditor {
        id: menu_item_title_frame_

        pixelScaleFactor: menu_item_frame_.psf_
        fontFamily: menu_item_frame_.fontFamily
        fontPixelSize: menu_item_frame_.fontPixelSize
        selected: menu_item_frame_.current_
        editing: menu_item_frame_.isEditing
        editorShown: menu_item_frame_.editorShown_
        titleIndent: 4 * menu_item_frame_.psf_
                     + (menu_item_frame_.treeRow && menu_item_frame_.level_ > 0
                        ? 12 * menu_item_frame_.psf_ * menu_item_frame_.level_ : 0)
        title: menu_item_frame_.treeRow ? menu_item_frame_.name_ + " (" + menu_item_frame_.level_ + ")"
                                        : menu_item_frame_.name_
        titleColor: "white"
        editColor: "black"
        onAccepted: menu_item_frame_.acceptAndCloseEdit()
    }

    DeckEditButton {
        id: editFrame_

        objectName: "editFrame_"
        pixelScaleFactor: menu_item_frame_.psf_
        row: menu_item_frame_
        visible: menu_item_frame_.current_ && !menu_item_frame_.isInternalProject()
                 && !Deck.isReservedUID(menu_item_frame_.uid_)
    }

    DeckDeleteButton {
        id: swipe_button_

        objectName: "swipe_button_"
        anchors.right: menu_item_frame_.right
        anchors.top: menu_item_frame_.top
        anchors.bottom: menu_item_frame_.bottom
        width: 112 * menu_item_frame_.psf_
        pixelScaleFactor: menu_item_frame_.psf_
        onDeletePressed: QtHandler.deleteProject(menu_item_frame_.uid_)
    }

    Rectangle {
        anchors.left: menu_item_frame_.left
        anchors.leftMargin: 8 * menu_item_frame_.psf_
        anchors.right: menu_item_frame_.right
        anchors.bottom: menu_item_frame_.bottom
        height: 1
        color: "gray"
    }

    // A lifted row dropped here takes this row's place.
    DropArea {
        id: dropArea_

        objectName: "deckRowDropArea_"
        anchors.fill: menu_item_frame_
        anchors.margins: 4
        keys: ["deckTreeRow"]
        // The lifted row drops onto the others, never onto itself.
        enabled: menu_item_frame_.treeRow && !dragArea.held
        onEntered: log_.trace("MenuDeckTreeItemView DropArea onEntered")
        onDropped: {
            var from = drop.source.modelIndex_
            var to = index
            var deckModel = menu_item_frame_.list_.model
            drop.accept()
            // Once the lifted row is put down: the model's move reads the rows anew.
            if (from !== undefined && from !== to && deckModel.move !== undefined)
                Qt.callLater(function() { deckModel.move(from, to) })
        }

        Rectangle {
            anchors.fill: dropArea_
            color: "#400000ff"
            visible: QtHandler.featureCheckDebugMode()
        }
    }

    EditionLog {
        id: log_
    }
}
