import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/DeckViews"

// The title editor, the edit control and the Delete button that the deck
// list's row and the deck grid's tile share, over each of them in its real
// deck on the real library models of a real SQLite file: the editor opens
// on the title, Return, Enter and the edit control commit a new title, and
// the Delete button a swipe uncovers deletes the entry.
TestCase {
    id: testCase

    property var deck: null
    property var stage: null

    QtObject {
        id: gv_

        function onAddProject() {
            QtHandler.addProject()
        }

        function onAddFocus() {
            QtHandler.addFocus()
        }

        function onAddContext() {
            QtHandler.addContext()
        }
    }

    Component {
        id: stageComponent

        Window {
            width: 600
            height: 900
            visible: true
        }
    }

    Component {
        id: listComponent

        MenuDeckView {
            width: 400
            height: 700
        }
    }

    Component {
        id: gridComponent

        MenuGridView {
            width: 300
            height: 900
            platformName: "linux"
        }
    }

    // The entry of this uid in the deck on show, selected: the list's row or
    // the grid's tile.
    function selectedEntry(user, uid) {
        if (user === "list row") {
            var rows = deck.menuListView.contentItem.children
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].uid_ === uid && rows[i].visible) {
                    mouseClick(rows[i], 100, 20)
                    return rows[i]
                }
            }
            return null
        }
        deck.selectedUID = uid
        waitForRendering(deck)
        return gridRow(uid).cell.item
    }

    function gridRow(uid) {
        var rows = deck.menuGridView.contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].myUID === uid && rows[i].visible)
                return rows[i]
        }
        return null
    }

    function openDeck(user) {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
        deck = createTemporaryObject(user === "list row" ? listComponent : gridComponent, stage.contentItem)
        verify(deck)
        waitForRendering(deck)
    }

    // A swipe to the left over the entry far enough to keep its Delete button.
    function swipeOpen(user, entry) {
        var area = user === "list row" ? entry : gridRow(entry.uid)
        mousePress(area, 250, 24)
        for (var x = 240; x >= 100; x -= 20)
            mouseMove(area, x, 24, 5, Qt.LeftButton)
        mouseRelease(area, 100, 24)
        if (user === "grid tile")
            tryCompare(findChild(area, "gridRowContent_"), "x", -112)
    }

    function users_data() {
        return [{tag: "list row", user: "list row"}, {tag: "grid tile", user: "grid tile"}]
    }

    function init() {
        verify(deckFixture.reset())
        editionCalls.take()
    }

    function cleanup() {
        deck = null
        if (stage)
            stage.destroy()
        stage = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "DeckEntryParts"
    when: windowShown

    function test_editorOpensOnTheTitle_data() {
        return users_data()
    }

    function test_editorOpensOnTheTitle(data) {
        openDeck(data.user)
        var entry = selectedEntry(data.user, "d")
        var title = findChild(entry, "menu_item_title_")
        var editor = findChild(entry, "menu_item_title_edit_")
        verify(title.visible)
        verify(!editor.visible)
        entry.startEdit()
        verify(editor.visible)
        verify(!title.visible)
        compare(editor.text, "Delta")
        compare(editor.selectedText, "Delta")
        verify(editor.activeFocus)
        compare(findChild(entry, "menu_item_title_frame_").border.width > 0, true)
    }

    function test_keysEndTheEdit_data() {
        return [
            {tag: "list row, Return", user: "list row", key: Qt.Key_Return,
             calls: ["updateProjectTitle(d, Delta 2)"]},
            {tag: "list row, Enter", user: "list row", key: Qt.Key_Enter, calls: ["updateProjectTitle(d, Delta 2)"]},
            {tag: "grid tile, Return", user: "grid tile", key: Qt.Key_Return,
             calls: ["updateProjectTitle(d, Delta 2)"]},
            {tag: "grid tile, Enter", user: "grid tile", key: Qt.Key_Enter, calls: ["updateProjectTitle(d, Delta 2)"]}
        ]
    }

    function test_keysEndTheEdit(data) {
        openDeck(data.user)
        var entry = selectedEntry(data.user, "d")
        entry.startEdit()
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_2)
        editionCalls.take()
        keyClick(data.key)
        compare(editionCalls.take(), data.calls)
        compare(entry.isEditing, false)
        verify(!findChild(entry, "menu_item_title_edit_").visible)
    }

    function test_editControlOpensThenAccepts_data() {
        return users_data()
    }

    function test_editControlOpensThenAccepts(data) {
        openDeck(data.user)
        var entry = selectedEntry(data.user, "d")
        if (data.user === "grid tile")
            entry.showEditIndicator = true
        var control = findChild(entry, "editFrame_")
        verify(control.visible)
        editionCalls.take()
        mouseClick(control)
        compare(entry.isEditing, true)
        compare(findChild(entry, "menu_item_title_edit_").text, "Delta")
        findChild(entry, "menu_item_title_edit_").text = "Delta 2"
        mouseClick(control)
        compare(entry.isEditing, false)
        compare(editionCalls.take(), ["updateProjectTitle(d, Delta 2)"])
    }

    function test_deleteButtonDeletes_data() {
        return users_data()
    }

    function test_deleteButtonDeletes(data) {
        openDeck(data.user)
        var entry = selectedEntry(data.user, "d")
        var button = findChild(entry, "swipe_button_")
        verify(!button.visible)
        swipeOpen(data.user, entry)
        tryCompare(button, "visible", true)
        editionCalls.take()
        mousePress(button, 10, 10)
        mouseRelease(button, 10, 10)
        compare(editionCalls.take(), ["deleteProject(d)"])
    }
}
