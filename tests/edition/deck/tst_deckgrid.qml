import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/DeckViews"

// The deck grid over the real library models of a real SQLite file: its
// layouts and tabs, the gestures' thresholds, drops and what they store,
// the title commits of its tiles and the delegates it makes.
TestCase {
    id: testCase

    property var deck: null
    property var stage: null
    property int deckWidth: 300

    // What the window's content area offers the deck.
    QtObject {
        id: gv_

        function onAddFocus() {
            QtHandler.addFocus()
        }

        function onAddProject() {
            QtHandler.addProject()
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
        id: deckComponent

        // As on the desktop, where edit mode is on all the time.
        MenuGridView {
            width: testCase.deckWidth
            height: 900
            platformName: "windows"
        }
    }

    SignalSpy {
        id: resets

        target: projectSelectionModel
        signalName: "modelReset"
    }

    function openDeck(properties) {
        if (!stage) {
            stage = stageComponent.createObject(null)
            waitForRendering(stage.contentItem)
        }
        deck = createTemporaryObject(deckComponent, stage.contentItem, properties || {})
        verify(deck)
        waitForRendering(deck)
        return deck
    }

    function grid() {
        return deck.menuGridView
    }

    // The grid's row of this uid, made for it when it is on show.
    function row(uid) {
        var rows = grid().contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].myUID === uid && rows[i].visible)
                return rows[i]
        }
        return null
    }

    function rowCount() {
        var rows = grid().contentItem.children
        var count = 0
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].myUID !== undefined)
                ++count
        }
        return count
    }

    // A press on the row's middle, moves in small steps to a point of the
    // grid, then the release there.
    function dragRow(uid, toX, toY, steps) {
        var from = row(uid)
        verify(from, uid)
        var start = from.mapToItem(grid(), from.width / 2, from.height / 2)
        mousePress(grid(), start.x, start.y)
        var n = steps || 12
        for (var i = 1; i <= n; ++i)
            mouseMove(grid(), start.x + (toX - start.x) * i / n, start.y + (toY - start.y) * i / n, 10, Qt.LeftButton)
        settle(toX, toY)
        mouseRelease(grid(), toX, toY)
        wait(0)
    }

    // The rows pushed aside reach their places; the pointer, still held,
    // moves over them once more.
    function settle(x, y) {
        wait(400)
        mouseMove(grid(), x, y + 1, 10, Qt.LeftButton)
        mouseMove(grid(), x, y, 10, Qt.LeftButton)
    }

    // A press on the row's middle, then small moves toward the bottom band of
    // the target row wherever the rows pushed aside have put it, and the
    // release there.
    function dragOntoBand(uid, targetUID) {
        var from = row(uid)
        verify(from, uid)
        var at = from.mapToItem(grid(), from.width / 2, from.height / 2)
        mousePress(grid(), at.x, at.y)
        for (var step = 0; step < 200; ++step) {
            var aim = bandOf(targetUID)
            var dy = aim.y - at.y
            if (Math.abs(dy) < 1 && step > 0)
                break
            at = Qt.point(at.x, at.y + Math.max(-4, Math.min(4, dy)))
            mouseMove(grid(), at.x, at.y, 5, Qt.LeftButton)
            // A row made room for the dragged one: let it reach its place.
            if (Math.abs(bandOf(targetUID).y - aim.y) >= 1)
                wait(400)
        }
        settle(at.x, at.y)
        mouseRelease(grid(), at.x, at.y)
        wait(0)
    }

    // The point of the grid on a row's bottom band.
    function bandOf(uid) {
        var target = row(uid)
        return target.mapToItem(grid(), target.width / 2, target.height - 6)
    }

    function init() {
        verify(deckFixture.reset())
        editionCalls.take()
        resets.clear()
    }

    function cleanup() {
        deck = null
        deckWidth = 300
        if (stage)
            stage.destroy()
        stage = null
        wait(0)
        testHost.setPlatformName("windows")
        compare(testHost.takeWarnings(), [])
    }

    name: "DeckGrid"
    when: windowShown

    function test_layouts_data() {
        return [
            {tag: "project deck", mode: "ZANWICK", tabBar: false, tab: 1, subheader: 196},
            {tag: "tabbed deck", mode: "TABBED", tabBar: true, tab: 0, subheader: 244}
        ]
    }

    function test_layouts(data) {
        openDeck({operationMode: data.mode})
        compare(findChild(deck, "menu_header_tabBar_").visible, data.tabBar)
        compare(deck.selectedTab, data.tab)
        var subheader = findChild(deck, data.mode === "ZANWICK" ? "menu_zan_subheader_frame_" : "menu_subheader_frame_")
        compare(subheader.height, data.subheader)
        compare(grid().y, subheader.y + subheader.height)
    }

    // The window's 36-pixel menu bar sets the header's height; the account's
    // two lines still show whole above the deck, at both scales.
    function test_accountLinesShowWhole_data() {
        return [
            {tag: "scale 1", scale: 1},
            {tag: "scale 2", scale: 2}
        ]
    }

    function test_accountLinesShowWhole(data) {
        openDeck({pixelScaleFactor: data.scale, headerAdjustedHeightBy: 36 * data.scale})
        var header = findChild(deck, "menu_header_")
        var subtitle = findChild(deck, "menu_header_subtitle_")
        compare(subtitle.text, "Not logged in")
        var bottom = subtitle.mapToItem(header, 0, subtitle.height).y
        verify(bottom <= header.height, "the subtitle ends at " + bottom + " in a header " + header.height + " high")
        verify(header.height >= 36 * data.scale)
        compare(findChild(deck, "menu_zan_subheader_frame_").mapToItem(deck, 0, 0).y, header.height)
    }

    function test_tabSwitch_data() {
        return [
            {tag: "projects", target: "PROJECT", tab: 1, first: "a"},
            {tag: "contexts", target: "CONTEXT", tab: 2, first: "ka"},
            {tag: "lower case is the focus lists", target: "project", tab: 0, first: "INTERNAL JOINED PROJECTS"},
            {tag: "empty is the focus lists", target: "", tab: 0, first: "INTERNAL JOINED PROJECTS"}
        ]
    }

    function test_tabSwitch(data) {
        openDeck({inEditMode: true})
        deck.changeTabBarSelection(data.target)
        compare(deck.selectedTab, data.tab)
        compare(deck.inEditMode, false)
        compare(deck.uidAt(0), data.first)
    }

    // At psf 2 the axis locks past 8 pixels, a swipe reveals the Delete
    // button past 200 and the row then stays 224 to the left.
    function test_thresholdsAtScaleTwo_data() {
        return [
            {tag: "8 px down: no lock yet", dx: 0, dy: 8, axis: Drag.XAndYAxis},
            {tag: "9 px down: vertical", dx: 0, dy: 9, axis: Drag.YAxis},
            {tag: "9 px left: horizontal", dx: -9, dy: 0, axis: Drag.XAxis}
        ]
    }

    function test_thresholdsAtScaleTwo(data) {
        openDeck({pixelScaleFactor: 2})
        var r = row("b")
        mousePress(r, 150, 48)
        mouseMove(r, 150 + data.dx / 2, 48 + data.dy / 2, 10, Qt.LeftButton)
        mouseMove(r, 150 + data.dx, 48 + data.dy, 10, Qt.LeftButton)
        compare(r.drag.axis, data.axis)
        mouseRelease(r, 150 + data.dx, 48 + data.dy)
    }

    function test_swipeAtScaleTwo_data() {
        return [
            {tag: "200 px: closed again", travel: 200, open: false},
            {tag: "201 px: open, shifted by 224", travel: 201, open: true}
        ]
    }

    function test_swipeAtScaleTwo(data) {
        deckWidth = 600
        openDeck({pixelScaleFactor: 2, platformName: "linux"})
        var r = row("b")
        mousePress(r, 400, 48)
        for (var x = 390; x > 400 - data.travel; x -= 20)
            mouseMove(r, x, 48, 5, Qt.LeftButton)
        mouseMove(r, 400 - data.travel, 48, 5, Qt.LeftButton)
        mouseRelease(r, 400 - data.travel, 48)
        tryCompare(r, "showRightAccessoryButton", data.open)
        var content = findChild(r, "gridRowContent_")
        tryCompare(content, "x", data.open ? -224 : 0)
        compare(findChild(r, "swipe_button_").visible, data.open)
    }

    // The bottom band of a row: the dragged entry becomes its sub-entry, the
    // order and the parent stored with one logged UPDATE.
    function test_subItemDropStoresOrderAndParent() {
        openDeck()
        dragOntoBand("d", "b")
        compare(deckFixture.parentOf("aiprojects", "d"), "b")
        var log = deckFixture.changeLog()
        compare(log.filter(function(line) { return line.indexOf("UPDATE ") === 0 }), ["UPDATE aiprojects d"])
        compare(deckFixture.storedOrder("PSORT").length, 5)
        compare(deckFixture.storedOrder("PSORT").indexOf("d"), 2)
    }

    // Refused drops leave every byte of the file as it was.
    function test_refusedDropsLeaveTheFile_data() {
        return [
            {tag: "into its own subtree", moved: "a", onto: "c", tab: "PROJECT"},
            {tag: "a context into its own subtree", moved: "ka", onto: "kc", tab: "CONTEXT"}
        ]
    }

    function test_refusedDropsLeaveTheFile(data) {
        openDeck()
        deck.changeTabBarSelection(data.tab)
        waitForRendering(deck)
        var digest = deckFixture.fileDigest()
        dragOntoBand(data.moved, data.onto)
        wait(50)
        compare(deckFixture.changeLog(), [])
        compare(deckFixture.fileDigest(), digest)
    }

    function test_focusTabDragChangesNothing() {
        openDeck()
        deck.changeTabBarSelection("FOCUS")
        waitForRendering(deck)
        var digest = deckFixture.fileDigest()
        var shared = row("r")
        verify(shared)
        var header = row("INTERNAL JOINED PROJECTS")
        var to = header.mapToItem(grid(), header.width / 2, 5)
        dragRow("r", to.x, to.y)
        compare(deckFixture.fileDigest(), digest)
    }

    // Dropped on the last row's place, with no row after it: the order
    // only, the parent stays.
    function test_reorderOnTheLastRowKeepsTheParent() {
        openDeck()
        deck.changeTabBarSelection("CONTEXT")
        waitForRendering(deck)
        var last = row("kd")
        var to = last.mapToItem(grid(), last.width / 2, 10)
        dragRow("kc", to.x, to.y, 20)
        compare(deckFixture.storedOrder("CSORT"), ["ka", "kb", "kd", "kc"])
        compare(deck.uidAt(3), "kc")
        compare(deckFixture.storedOrder("CSORT"), ["ka", "kb", "kd", "kc"])
        compare(deckFixture.parentOf("aicontexts", "kc"), "kb")
        compare(deckFixture.changeLog().filter(function(line) { return line.indexOf("UPDATE ") === 0 }), [])
    }

    // Let go outside every row: the order is stored and the list read once.
    function test_releaseOutsideTheRowsStoresTheOrder() {
        openDeck()
        var above = row("b")
        var to = above.mapToItem(grid(), above.width / 2, 10)
        var from = row("d")
        var start = from.mapToItem(grid(), from.width / 2, from.height / 2)
        mousePress(grid(), start.x, start.y)
        for (var i = 1; i <= 20; ++i)
            mouseMove(grid(), start.x, start.y + (to.y - start.y) * i / 20, 10, Qt.LeftButton)
        settle(to.x, to.y)
        // Up over the deck's sub-header, where no row takes a drop.
        var out = grid().mapToItem(deck, to.x, -30)
        mouseMove(deck, out.x, out.y, 10, Qt.LeftButton)
        mouseRelease(deck, out.x, out.y)
        tryCompare(resets, "count", 1)
        compare(deckFixture.storedOrder("PSORT"), ["a", "d", "b", "c", "e"])
        compare(deckFixture.parentOf("aiprojects", "d"), "")
    }

    function test_titleCommits_data() {
        return [
            {tag: "project, edited", tab: "PROJECT", uid: "d", edit: true, text: "Delta 2",
             calls: ["updateProjectTitle(d, Delta 2)"]},
            {tag: "project, empty", tab: "PROJECT", uid: "d", edit: true, text: "  ", calls: []},
            {tag: "project, unchanged", tab: "PROJECT", uid: "d", edit: true, text: "Delta", calls: []},
            {tag: "project, no edit open", tab: "PROJECT", uid: "d", edit: false, text: "", calls: []},
            {tag: "context, edited", tab: "CONTEXT", uid: "kd", edit: true, text: "Work",
             calls: ["updateContextTitle(kd, Work)"]},
            {tag: "focus lists, edited", tab: "FOCUS", uid: "r", edit: true, text: "Mine", calls: []}
        ]
    }

    function test_titleCommits(data) {
        openDeck()
        deck.changeTabBarSelection(data.tab)
        deck.selectedUID = data.uid
        waitForRendering(deck)
        var tile = row(data.uid).cell.item
        if (data.edit) {
            tile.startEdit()
            findChild(tile, "menu_item_title_edit_").text = data.text
        }
        tile.acceptAndCloseEdit()
        compare(tile.isEditing, false)
        compare(editionCalls.take(), data.calls)
    }

    function test_deleteByTab_data() {
        return [
            {tag: "a project", tab: "PROJECT", uid: "d", call: "deleteProject(d)"},
            {tag: "a context", tab: "CONTEXT", uid: "kd", call: "deleteContext(kd)"}
        ]
    }

    function test_deleteByTab(data) {
        openDeck({platformName: "linux"})
        deck.changeTabBarSelection(data.tab)
        waitForRendering(deck)
        var r = row(data.uid)
        mousePress(r, 250, 24)
        for (var x = 240; x >= 100; x -= 20)
            mouseMove(r, x, 24, 5, Qt.LeftButton)
        mouseRelease(r, 100, 24)
        tryCompare(r, "showRightAccessoryButton", true)
        var button = findChild(r.cell.item, "swipe_button_")
        verify(button.visible)
        tryCompare(findChild(r, "gridRowContent_"), "x", -112)
        mousePress(button, 10, 10)
        mouseRelease(button, 10, 10)
        compare(editionCalls.take(), [data.call])
    }

    function test_clickSelectsOnTheProjectTabOnly() {
        openDeck()
        mouseClick(row("b"))
        compare(editionCalls.take(), ["projectSelectionChanged(b)"])
        compare(grid().currentIndex, 1)
        deck.changeTabBarSelection("CONTEXT")
        waitForRendering(deck)
        mouseClick(row("kb"))
        compare(editionCalls.take(), [])
    }

    function test_focusCellSelectsItsList() {
        openDeck()
        var cells = findChild(deck, "menu_zan_subheader_focus_")
        var inbox = findChild(cells, "focusItemMouseArea_")
        mouseClick(inbox)
        compare(editionCalls.take(), ["projectSelectionChanged(GLOBAL INBOX)"])
    }

    // Title indent and the edit mode's marks follow the frame's scale.
    function test_tileIndentByLevel_data() {
        return [{tag: "level 0", uid: "a", indent: 8}, {tag: "level 1", uid: "b", indent: 32},
                {tag: "level 2", uid: "c", indent: 56}, {tag: "level 3", uid: "e", indent: 80}]
    }

    function test_tileIndentByLevel(data) {
        deckWidth = 600
        openDeck({pixelScaleFactor: 2})
        compare(grid().cellHeight, 96)
        var title = findChild(row(data.uid).cell.item, "menu_item_title_")
        compare(title.anchors.leftMargin, data.indent)
    }

    function test_editButtonOutsideImplicitEditMode() {
        openDeck({platformName: "linux"})
        var button = findChild(deck, "edit_button_")
        verify(button.visible)
        mouseClick(button)
        compare(deck.inEditMode, true)
        openDeck({platformName: "windows"})
        verify(!findChild(deck, "edit_button_").visible)
    }

    function test_addButtonAddsToTheTabShown_data() {
        return [{tag: "focus", tab: "FOCUS", call: "addFocus()"}, {tag: "project", tab: "PROJECT", call: "addProject()"},
                {tag: "context", tab: "CONTEXT", call: "addContext()"}]
    }

    function test_addButtonAddsToTheTabShown(data) {
        openDeck()
        deck.changeTabBarSelection(data.tab)
        mouseClick(findChild(deck, "deckAddButton_"))
        compare(editionCalls.take(), [data.call])
    }

    // Five thousand projects: delegates for a screen and the view's cache.
    function test_delegatesForTheRowsOnShow() {
        verify(deckFixture.reset(5000))
        openDeck()
        var reach = Math.ceil((grid().height + 2 * grid().cacheBuffer) / grid().cellHeight) + 2
        verify(rowCount() <= reach, rowCount() + " rows made, " + reach + " on show")
        grid().positionViewAtIndex(2500, GridView.Beginning)
        waitForRendering(deck)
        verify(rowCount() <= reach, rowCount() + " rows made after a scroll")
    }
}
