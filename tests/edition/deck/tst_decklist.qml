import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/DeckViews"

// The deck list and the deck tree over the real project model of a real
// SQLite file: the Inbox row, swipes, pinches, title commits, the tree's
// indents and a lifted row moved and put down.
TestCase {
    id: testCase

    property var deck: null
    property var stage: null

    QtObject {
        id: gv_

        function onAddProject() {
            QtHandler.addProject()
        }
    }

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 700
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
        id: treeComponent

        MenuDeckTreeView {
            width: 400
            height: 700
        }
    }

    function open(component, properties) {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
        deck = createTemporaryObject(component, stage.contentItem, properties || {})
        verify(deck)
        waitForRendering(deck)
        return deck
    }

    function list() {
        return deck.menuListView
    }

    function row(uid) {
        var rows = list().contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].uid_ === uid && rows[i].visible)
                return rows[i]
        }
        return null
    }

    function swipe(r, travel) {
        mousePress(r, 300, 20)
        var steps = 8
        for (var i = 1; i <= steps; ++i)
            mouseMove(r, 300 - travel * i / steps, 20, 5, Qt.LeftButton)
        return 300 - travel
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

    name: "DeckList"
    when: windowShown

    // The Inbox is selected like any row, but neither swiped nor renamed.
    function test_inboxRowIsSelectedButNotSwipedOrRenamed() {
        open(listComponent)
        list().model = pickerSelectionModel
        waitForRendering(deck)
        var inbox = row("GLOBAL INBOX")
        verify(inbox)
        mouseClick(inbox, 100, 20)
        compare(list().currentIndex, 0)
        compare(editionCalls.take(), ["projectSelectionChanged(GLOBAL INBOX)"])
        var x = swipe(inbox, 80)
        verify(!findChild(inbox, "swipe_button_").visible)
        mouseRelease(inbox, x, 20)
        verify(!findChild(inbox, "swipe_button_").visible)
        mouseDoubleClickSequence(inbox, 100, 20)
        verify(!inbox.isEditing)
        verify(!findChild(inbox, "editFrame_").visible)
    }

    function test_swipeBoundaries_data() {
        return [
            {tag: "10 px: hidden", travel: 10, sliding: false, kept: false},
            {tag: "11 px: sliding in", travel: 11, sliding: true, kept: false},
            {tag: "50 px: hidden on release", travel: 50, sliding: true, kept: false},
            {tag: "51 px: kept", travel: 51, sliding: true, kept: true}
        ]
    }

    function test_swipeBoundaries(data) {
        open(listComponent)
        var r = row("d")
        mouseClick(r, 100, 20)
        editionCalls.take()
        var x = swipe(r, data.travel)
        var button = findChild(r, "swipe_button_")
        compare(button.visible, data.sliding)
        // The list holds still while the row is swiped.
        compare(list().interactive, data.travel > 50)
        mouseRelease(r, x, 20)
        compare(button.visible, data.kept)
        compare(r.accessoryButtonVisible, data.kept)
        verify(list().interactive)
    }

    function test_pinch_data() {
        return [
            {tag: "45 degrees", scale: 2.0, angle: 45, calls: []},
            {tag: "135 degrees", scale: 2.0, angle: 135, calls: []},
            {tag: "side by side", scale: 2.0, angle: 0, calls: []},
            {tag: "1.8", scale: 1.8, angle: 90, calls: []},
            {tag: "0.8", scale: 0.8, angle: 90, calls: []},
            {tag: "1.81 adds a project", scale: 1.81, angle: 90, calls: ["addProject()"]},
            {tag: "-90 degrees, 1.81 adds a project", scale: 1.81, angle: -90, calls: ["addProject()"]},
            {tag: "0.79 commits the edit", scale: 0.79, angle: 90, calls: ["updateProjectTitle(d, Delta 2)"]}
        ]
    }

    function test_pinch(data) {
        open(listComponent)
        var r = row("d")
        mouseClick(r, 100, 20)
        r.startEdit()
        findChild(r, "menu_item_title_edit_").text = "Delta 2"
        editionCalls.take()
        deck.finishPinch(data.scale, data.angle)
        compare(editionCalls.take(), data.calls)
    }

    // Two fingers put down 100 px apart around the middle of the list along
    // `along`, moved to `first` px apart (where the gesture has begun) and
    // then to `last` px apart along `endAlong`: the gesture's scale is last
    // over first.
    function pinchByTouch(along, first, last, endAlong) {
        var fingers = function(distance, along) {
            var unit = Math.sqrt(along.x * along.x + along.y * along.y)
            var h = distance / 2 / unit
            return [Qt.point(Math.round(200 - along.x * h), Math.round(300 - along.y * h)),
                    Qt.point(Math.round(200 + along.x * h), Math.round(300 + along.y * h))]
        }
        var at = fingers(100, along)
        touchEvent(list()).press(0, list(), at[0].x, at[0].y).press(1, list(), at[1].x, at[1].y).commit()
        var steps = [fingers(first, along), fingers(last, endAlong || along)]
        for (var i = 0; i < steps.length; ++i) {
            at = steps[i]
            touchEvent(list()).move(0, list(), at[0].x, at[0].y).move(1, list(), at[1].x, at[1].y).commit()
        }
        touchEvent(list()).release(0, list(), at[0].x, at[0].y).release(1, list(), at[1].x, at[1].y).commit()
    }

    // The pinch by real touch on the list and the tree, with more rows than
    // fit: the gesture reaches its decision and the list does not scroll.
    function test_pinchByTouch_data() {
        var cases = [
            {tag: "45 degrees", along: Qt.point(1, -1), first: 140, last: 280, calls: []},
            {tag: "135 degrees", along: Qt.point(-1, -1), first: 140, last: 280, calls: []},
            {tag: "side by side", along: Qt.point(1, 0), first: 140, last: 280, calls: []},
            {tag: "upright, turned side by side", along: Qt.point(0, 1), first: 140, last: 280,
                endAlong: Qt.point(1, 0), calls: []},
            {tag: "at 30 degrees, turned upright", along: Qt.point(1, 0.577), first: 140, last: 280,
                endAlong: Qt.point(0, 1), calls: ["addProject()"]},
            {tag: "1.8", along: Qt.point(0, 1), first: 140, last: 252, calls: []},
            {tag: "1.81 adds a project", along: Qt.point(0, 1), first: 140, last: 254, calls: ["addProject()"]},
            {tag: "upwards, 1.81 adds a project", along: Qt.point(0, -1), first: 140, last: 254,
                calls: ["addProject()"]},
            {tag: "0.8", along: Qt.point(0, 1), first: 60, last: 48, calls: []},
            {tag: "0.79 commits the edit", along: Qt.point(0, 1), first: 60, last: 47,
                calls: ["updateProjectTitle(d, Delta 2)"]}
        ]
        var rows = []
        var forms = [{name: "list", component: listComponent}, {name: "tree", component: treeComponent}]
        for (var f = 0; f < forms.length; ++f) {
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                rows.push({tag: forms[f].name + ", " + c.tag, component: forms[f].component, along: c.along,
                           endAlong: c.endAlong, first: c.first, last: c.last, calls: c.calls})
            }
        }
        return rows
    }

    function test_pinchByTouch(data) {
        verify(deckFixture.reset(40))
        open(data.component)
        var r = row("d")
        mouseClick(r, 100, 20)
        r.startEdit()
        findChild(r, "menu_item_title_edit_").text = "Delta 2"
        editionCalls.take()
        pinchByTouch(data.along, data.first, data.last, data.endAlong)
        compare(editionCalls.take(), data.calls)
        compare(list().contentY, list().originY)
        verify(!list().moving)
    }

    // A second pinch on the same deck is measured from its own start: a
    // closing one after a spreading one commits the edit.
    function test_pinchesInTurn_data() {
        return [{tag: "list", component: listComponent}, {tag: "tree", component: treeComponent}]
    }

    function test_pinchesInTurn(data) {
        open(data.component)
        pinchByTouch(Qt.point(0, 1), 140, 280)
        compare(editionCalls.take(), ["addProject()"])
        var r = row("d")
        mouseClick(r, 100, 20)
        r.startEdit()
        findChild(r, "menu_item_title_edit_").text = "Delta 2"
        editionCalls.take()
        pinchByTouch(Qt.point(0, 1), 60, 47)
        compare(editionCalls.take(), ["updateProjectTitle(d, Delta 2)"])
    }

    // One finger dragged up the list and the tree scrolls them.
    function test_oneFingerDragScrolls_data() {
        return [{tag: "list", component: listComponent}, {tag: "tree", component: treeComponent}]
    }

    function test_oneFingerDragScrolls(data) {
        verify(deckFixture.reset(40))
        open(data.component)
        touchEvent(list()).press(0, list(), 200, 500).commit()
        for (var y = 480; y >= 200; y -= 20)
            touchEvent(list()).move(0, list(), 200, y).commit()
        touchEvent(list()).release(0, list(), 200, 200).commit()
        verify(list().contentY - list().originY > 200)
        compare(editionCalls.take(), [])
    }

    function test_emptyModelDoesNothing() {
        open(listComponent)
        list().model = null
        deck.prepareCloseDeck()
        deck.finishPinch(0.5, 90)
        verify(list().interactive)
        compare(editionCalls.take(), [])
    }

    // Every way out of an edit: only a changed, non-blank title is sent.
    function test_titleCommits_data() {
        return [
            {tag: "edited", edit: true, text: "Delta 2", calls: ["updateProjectTitle(d, Delta 2)"]},
            {tag: "empty", edit: true, text: "", calls: []},
            {tag: "unchanged", edit: true, text: "Delta", calls: []},
            {tag: "no edit open", edit: false, text: "", calls: []}
        ]
    }

    function test_titleCommits(data) {
        open(listComponent)
        var r = row("d")
        mouseClick(r, 100, 20)
        editionCalls.take()
        if (data.edit) {
            mouseDoubleClickSequence(r, 100, 20)
            verify(r.isEditing)
            findChild(r, "menu_item_title_edit_").text = data.text
            editionCalls.take()
        }
        deck.prepareCloseDeck()
        verify(!r.isEditing)
        compare(editionCalls.take(), data.calls)
    }

    function test_treeIndentsByLevel_data() {
        return [{tag: "level 0", uid: "a", indent: 8, text: "Alpha (0)"},
                {tag: "level 1", uid: "b", indent: 32, text: "Beta (1)"},
                {tag: "level 2", uid: "c", indent: 56, text: "Gamma (2)"},
                {tag: "level 3", uid: "e", indent: 80, text: "Epsilon (3)"}]
    }

    function test_treeIndentsByLevel(data) {
        open(treeComponent, {pixelScaleFactor: 2})
        var title = findChild(row(data.uid), "menu_item_title_")
        compare(title.anchors.leftMargin, data.indent)
        compare(title.text, data.text)
        // The flat list shows the name alone, at the same inset for every level.
        open(listComponent, {pixelScaleFactor: 2})
        title = findChild(row(data.uid), "menu_item_title_")
        compare(title.anchors.leftMargin, 8)
        compare(title.text, data.text.replace(/ \(\d\)$/, ""))
    }

    // Lifted by press and hold, dragged up onto another row and let go: the
    // model stores the new place, the row is put down and the list scrolls.
    function test_liftedRowMovesAndIsPutDown() {
        open(treeComponent)
        var lifted = row("d")
        var target = row("b")
        var at = lifted.mapToItem(list(), 100, 24)
        var to = target.mapToItem(list(), 100, 24)
        mousePress(list(), at.x, at.y)
        tryCompare(findChild(lifted, "dragArea"), "held", true, 3000)
        compare(list().interactive, false)
        compare(lifted.opacity, 0.5)
        for (var i = 1; i <= 10; ++i)
            mouseMove(list(), at.x, at.y + (to.y - at.y) * i / 10, 10, Qt.LeftButton)
        mouseRelease(list(), to.x, to.y)
        tryCompare(list(), "interactive", true)
        tryVerify(function() { return deckFixture.storedOrder("PSORT").length > 0 })
        compare(deckFixture.storedOrder("PSORT"), ["a", "d", "b", "c", "e"])
        compare(deckFixture.parentOf("aiprojects", "d"), "a")
        var moved = row("d")
        compare(moved.opacity, 1)
        verify(!findChild(moved, "dragArea").held)
    }

    // Let go where no row takes it: nothing is stored, and the list scrolls again.
    function test_liftedRowLetGoNowhere() {
        open(treeComponent)
        var lifted = row("a")
        mousePress(lifted, 100, 24)
        tryCompare(findChild(lifted, "dragArea"), "held", true, 3000)
        mouseRelease(lifted, 100, 24)
        verify(list().interactive)
        compare(lifted.opacity, 1)
        wait(50)
        compare(deckFixture.storedOrder("PSORT"), [])
    }
}
