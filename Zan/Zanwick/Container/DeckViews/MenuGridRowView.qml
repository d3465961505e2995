import QtQuick 2.7
import QtQml.Models 2.2
import "Deck.js" as Deck

// One row of the deck grid: by its level a tile, a section header or a
// focus cell. A tap selects it, a horizontal swipe uncovers its tile's
// Delete button, and in edit mode a vertical drag moves it among the rows
// (a drop on a row's bottom band makes it that row's sub-entry).
MouseArea {
    id: delegateRoot

    // The deck frame, its grid and the grid's delegate model.
    property Item deck
    property GridView grid
    property DelegateModel delegateModel
    property int visualIndex: typeof DelegateModel.itemsIndex === "number" ? DelegateModel.itemsIndex : -1
    // The row's roles; none while the row is made outside a grid.
    readonly property var row_: typeof model !== "undefined" && model ? model : ({})
    property string myName: row_.name !== undefined ? row_.name : ""
    property string myUID: row_.uid !== undefined ? row_.uid : ""
    property int myLevel: row_.level !== undefined ? Number(row_.level) : 0
    property alias cell: actionCell
    property point origin
    property point iconOrigin
    property bool showRightAccessoryButton: false
    readonly property real psf_: deck ? deck.pixelScaleFactor : 1
    readonly property bool editMode_: deck !== null && (deck.inImplicitEditMode || deck.inEditMode)
    readonly property int selectedTab_: deck ? deck.selectedTab : 0
    // Section headers, focus cells and joined projects neither move nor swipe.
    readonly property bool movable_: myLevel >= 0 && selectedTab_ !== 0 && !Deck.isReservedUID(myUID)
                                     && !Deck.isJoinedProject(row_)
    readonly property Item tile_: actionCell.item && actionCell.item.startEdit !== undefined ? actionCell.item : null
    readonly property real bandHeight_: 15

    // Closes the row's accessory; updateRoot also clears the grid's record of one.
    function hideAccessoryButton(updateRoot) {
        if (showRightAccessoryButton) {
            showRightAccessoryButton = false
            icon.anchors.leftMargin = 0
            if (tile_)
                tile_.hideAccessoryButtons()
        }
        if (updateRoot) {
            grid.accessoryButtonVisible = false
            grid.accessoryButtonIndex = -1
        }
    }

    // A dragged row over this one: the bottom band shows the sub-entry mark,
    // above it the dragged row takes this row's place.
    function processDragActionAtPosition(drag) {
        // A row still on its way to a new place takes no part yet: else it
        // would swap back with the dragged row it just made room for.
        var resting = Math.abs(y - visualIndex * grid.cellHeight) < 1
        if (!editMode_ || myLevel < 0 || drag.source === delegateRoot || !resting)
            return
        if (drag.y > height - bandHeight_) {
            actionCell.showDropAsSubtaskIndicator = true
            drag.accept()
            return
        }
        actionCell.showDropAsSubtaskIndicator = false
        if (drag.source.visualIndex !== undefined && drag.source.visualIndex !== visualIndex) {
            delegateModel.items.move(drag.source.visualIndex, visualIndex)
            deck.unsavedReorder = true
        }
    }

    // The drop of a dragged row on this one.
    function dropOnRow_(drop) {
        var source = drop.source
        actionCell.showDropAsSubtaskIndicator = false
        if (!source || source.myUID === undefined)
            return
        if (drop.y > height - bandHeight_) {
            deck.dropUnder(source.myUID, myUID)
        } else {
            var following = deck.uidAt(source.visualIndex + 1)
            deck.dropBefore(source.myUID, following)
        }
        drop.accept()
    }

    width: grid ? grid.cellWidth : 0
    height: grid ? grid.cellHeight : 0
    drag.target: movable_ ? icon : null
    drag.threshold: 1
    // The row follows the pointer itself, also after a first large move.
    drag.smoothed: false

    onPressed: {
        origin = Qt.point(mouse.x, mouse.y)
        if (grid.accessoryButtonVisible && grid.accessoryButtonIndex !== visualIndex)
            grid.accessoryButtonIndex = visualIndex
        if (showRightAccessoryButton)
            hideAccessoryButton(true)
        else
            drag.axis = editMode_ ? Drag.XAndYAxis : Drag.XAxis
    }
    onPositionChanged: {
        if (!movable_)
            return
        var dx = mouse.x - origin.x
        var dy = mouse.y - origin.y
        if (drag.axis === Drag.XAndYAxis) {
            if (Math.abs(dx) > 4 * psf_) {
                icon.y = iconOrigin.y
                drag.axis = Drag.XAxis
                if (tile_)
                    tile_.enableRightAccessoryButton()
            } else if (Math.abs(dy) > 4 * psf_) {
                icon.x = iconOrigin.x
                drag.axis = Drag.YAxis
            }
        } else if (drag.axis === Drag.XAxis) {
            if (Math.abs(dx) > 4 * psf_ && tile_)
                tile_.enableRightAccessoryButton()
            if (Math.abs(dx) > 100 * psf_ && tile_)
                tile_.showRightAccessoryButton()
        }
    }
    onReleased: {
        if (tile_)
            tile_.verifyAccessoryButtonsAfterSwipe()
        if (!movable_)
            return
        var dx = mouse.x - origin.x
        if (drag.axis === Drag.XAxis) {
            showRightAccessoryButton = dx < -100 * psf_ && tile_ !== null && tile_.accessoryButtonVisible
            if (showRightAccessoryButton) {
                grid.accessoryButtonVisible = true
                grid.accessoryButtonIndex = visualIndex
            }
        } else if (drag.axis === Drag.YAxis) {
            icon.Drag.drop()
        }
    }
    onClicked: {
        grid.currentIndex = index
        if (selectedTab_ === 1)
            QtHandler.projectSelectionChanged(myUID)
    }
    onDoubleClicked: {
        if (tile_ && !Deck.isJoinedProject(row_))
            tile_.startEdit()
    }

    Connections {
        target: delegateRoot.grid

        function onCurrentIndexChanged() {
            delegateRoot.hideAccessoryButton(true)
        }

        function onAccessoryButtonIndexChanged() {
            if (delegateRoot.showRightAccessoryButton && delegateRoot.grid.accessoryButtonVisible
                    && delegateRoot.grid.accessoryButtonIndex !== delegateRoot.visualIndex)
                delegateRoot.hideAccessoryButton(false)
        }
    }

    Item {
        id: icon

        objectName: "gridRowContent_"
        width: delegateRoot.width
        height: delegateRoot.height
        anchors.left: delegateRoot.left
        anchors.top: delegateRoot.top
        Drag.active: delegateRoot.drag.active
        Drag.source: delegateRoot
        Drag.hotSpot.x: 36
        Drag.hotSpot.y: height / 2
        Drag.keys: delegateRoot.selectedTab_ === 1 ? ["aiprojects_uid", "name"]
                   : delegateRoot.selectedTab_ === 2 ? ["aicontexts_uid", "name"] : []

        Loader {
            id: actionCell

            property bool showDropAsSubtaskIndicator: false

            anchors.fill: icon
            active: delegateRoot.deck !== null
            sourceComponent: delegateRoot.myLevel === -2 ? sectionHeaderComponent_
                             : delegateRoot.myLevel === -1 ? focusCellComponent_ : tileComponent_
        }

        states: State {
            when: icon.Drag.active

            ParentChange {
                target: icon
                parent: delegateRoot.grid
            }

            AnchorChanges {
                target: icon
                anchors.left: undefined
                anchors.top: undefined
            }

            StateChangeScript {
                script: delegateRoot.iconOrigin = Qt.point(icon.x, icon.y)
            }
        }

        // Back at rest: a swipe left open keeps the row shifted, a reorder
        // let go outside every row is stored.
        onStateChanged: {
            if (state !== "")
                return
            if (delegateRoot.showRightAccessoryButton)
                icon.anchors.leftMargin = -112 * delegateRoot.psf_
            else if (delegateRoot.deck.unsavedReorder)
                delegateRoot.deck.storeOrder()
        }
    }

    DropArea {
        id: dropArea_

        anchors.fill: delegateRoot
        keys: ["aiprojects_uid", "aicontexts_uid"]
        onEntered: delegateRoot.processDragActionAtPosition(drag)
        onPositionChanged: delegateRoot.processDragActionAtPosition(drag)
        onExited: actionCell.showDropAsSubtaskIndicator = false
        onDropped: delegateRoot.dropOnRow_(drop)
    }

    Component {
        id: tileComponent_

        MenuGridItemView {
            pixelScaleFactor: delegateRoot.psf_
            name: delegateRoot.myName
            uid: delegateRoot.myUID
            level: delegateRoot.myLevel
            modelType: delegateRoot.selectedTab_
            itemIsSelected: delegateRoot.myUID === delegateRoot.deck.selectedUID
            showDropAsSubtaskIndicator: actionCell.showDropAsSubtaskIndicator
            showMoveIndicator: delegateRoot.editMode_ && delegateRoot.movable_
            showEditIndicator: (delegateRoot.deck.inImplicitEditMode || !delegateRoot.deck.inEditMode)
                               && itemIsSelected && !Deck.isJoinedProject(delegateRoot.row_)
        }
    }

    Component {
        id: sectionHeaderComponent_

        MenuGridSectionHeaderView {
            pixelScaleFactor: delegateRoot.psf_
            color: delegateRoot.deck.sectionHeaderBackgroundColor
            sectionHeaderLabel: delegateRoot.myName
            sectionHeaderFontFamily: delegateRoot.deck.sectionHeaderFontFamily
            sectionHeaderFontSize: delegateRoot.deck.sectionHeaderFontSize
            sectionHeaderLeftInset: delegateRoot.deck.sectionHeaderLeftInset
        }
    }

    Component {
        id: focusCellComponent_

        MenuGridFocusItemView {
            pixelScaleFactor: delegateRoot.psf_
            itemUID: delegateRoot.myUID
            itemLabel: delegateRoot.myName
            currentSelectionUID: delegateRoot.deck.selectedUID
            itemFontFamily: delegateRoot.deck.itemFontFamily
            itemFontSize: delegateRoot.deck.itemFontSize
            itemLeftInset: delegateRoot.deck.itemLeftInset
        }
    }
}
