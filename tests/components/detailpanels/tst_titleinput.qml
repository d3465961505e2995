import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The title bar of the older detail inspector: an edit of the title is
// reported once and only when it changed the title, Escape puts the title
// back, the checkbox and the flag flip and report while the task may be
// edited, and hovering them feeds the host's tool-tip object.
TestCase {
    id: testCase

    property var stage: null

    function makeTitle(properties) {
        var title = createTemporaryObject(titleComponent, stage.contentItem, properties || {})
        verify(title)
        return title
    }

    function makeSpy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {"target": target, "signalName": signalName})
    }

    function editor(title) {
        return findChild(title, "itemTitleInput")
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function init() {
        stage.requestActivate()
        tryVerify(function() { return stage.active })
    }

    function cleanup() {
        compare(testHost.takeWarnings(), [])
    }

    name: "TitleInput"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 900
            height: 300
            visible: true
        }
    }

    Component {
        id: titleComponent

        AIActionDetailsTitleInput {
            isEditable: true
            itemTitle: "Call the plumber"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    // The host's tool tip: it only records what it is told.
    Component {
        id: toolTipComponent

        QtObject {
            property string text: ""
            property var moves: []
            property int exits: 0

            function mouseMovedXY(x, y) {
                moves.push([x, y])
            }

            function mouseExited() {
                ++exits
            }
        }
    }

    function test_layout() {
        var title = makeTitle()
        compare(title.width, stage.contentItem.width)
        compare(title.height, 49)
        var box = findChild(title, "itemCompletedImage")
        compare([box.x, box.y, box.width, box.height], [12, 7, 35, 35])
        compare(box.status, Image.Ready)
        var edit = editor(title)
        compare([edit.x, edit.y, edit.height], [91, 10, 28])
        compare(edit.x + edit.width, title.width - 46)
        var flag = findChild(title, "itemFlaggedImage")
        compare([flag.x, flag.y, flag.width, flag.height], [title.width - 12 - 32, -1, 32, 44])
        compare(flag.status, Image.Ready)
    }

    function test_endOfAnEdit_data() {
        return [
            {tag: "Return, unchanged", typed: "", key: Qt.Key_Return, reported: [], shown: "Call the plumber"},
            {tag: "Return, changed", typed: "Call Ann", key: Qt.Key_Return, reported: [["Call Ann"]],
             shown: "Call Ann"},
            {tag: "Return, typed back", typed: "Call the plumber", key: Qt.Key_Return, reported: [],
             shown: "Call the plumber"},
            {tag: "Return, emptied", typed: "\b", key: Qt.Key_Return, reported: [[""]], shown: ""},
            {tag: "Escape", typed: "Call Ann", key: Qt.Key_Escape, reported: [], shown: "Call the plumber"}
        ]
    }

    function test_endOfAnEdit(data) {
        var title = makeTitle()
        var spy = makeSpy(title, "titleUpdated")
        title.startEdit()
        verify(title.isEditing)
        verify(title.isSelected)
        verify(editor(title).isActive)
        if (data.typed === "\b")
            keyClick(Qt.Key_Backspace)
        else
            typeText(data.typed)
        keyClick(data.key)
        compare(spy.count, data.reported.length)
        for (var i = 0; i < spy.count; ++i)
            compare(Array.prototype.slice.call(spy.signalArguments[i]), data.reported[i])
        compare(editor(title).text, data.shown)
        verify(!title.isEditing)
        verify(!title.isModified)
        verify(!editor(title).isActive)
        compare(title.itemTitle, "Call the plumber")
    }

    // The focus that leaves ends the edit as Return does, once.
    function test_focusLossKeepsTheEdit() {
        var title = makeTitle()
        var spy = makeSpy(title, "titleUpdated")
        title.edit()
        typeText("Fix")
        title.deactivateEdit()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Fix")
        verify(!title.isEditing)
        title.endEdit(true)
        compare(spy.count, 1)
    }

    function test_hostTitleIsNoEdit() {
        var title = makeTitle()
        var spy = makeSpy(title, "titleUpdated")
        title.startEdit()
        title.itemTitle = "Call the electrician"
        compare(editor(title).text, "Call the electrician")
        verify(!title.isModified)
        keyClick(Qt.Key_Return)
        compare(spy.count, 0)
        // Escape puts back the host's latest title.
        title.itemTitle = "Call the roofer"
        title.startEdit()
        typeText("x")
        keyClick(Qt.Key_Escape)
        compare(editor(title).text, "Call the roofer")
        compare(spy.count, 0)
    }

    function test_startEditWhileReadOnly() {
        var title = makeTitle({"isEditable": false})
        var spy = makeSpy(title, "titleUpdated")
        title.startEdit()
        verify(title.isEditing)
        verify(title.isSelected)
        verify(!editor(title).isActive)
        typeText("zz")
        compare(editor(title).text, "Call the plumber")
        verify(!title.isModified)
        compare(spy.count, 0)
    }

    function test_clickDoesNotStartAnEdit() {
        var title = makeTitle()
        mouseClick(editor(title))
        verify(!title.isEditing)
        verify(!editor(title).isActive)
    }

    function test_checkboxFlipsOnThePress() {
        var title = makeTitle()
        var spy = makeSpy(title, "completedTriggered")
        var box = findChild(title, "itemCompletedImage")
        mousePress(box)
        verify(title.itemCompleted)
        compare(spy.count, 1)
        compare(spy.signalArguments[0].length, 0)
        compare(box.source.toString(), "qrc:/QMLUI/Inspector/pics/DetailCheckboxTaskOn14.png")
        mouseRelease(box)
        compare(spy.count, 1)
        mouseClick(box)
        verify(!title.itemCompleted)
        compare(spy.count, 2)
        mouseClick(box, 10, 10, Qt.RightButton)
        compare(spy.count, 2)
    }

    function test_flagFlipsOnTheClick() {
        var title = makeTitle()
        var spy = makeSpy(title, "setFlagged")
        var flag = findChild(title, "itemFlaggedImage")
        mousePress(flag)
        compare(spy.count, 0)
        mouseRelease(flag)
        mouseClick(flag)
        compare(spy.count, 2)
        compare(spy.signalArguments[0][0], true)
        compare(spy.signalArguments[1][0], false)
        verify(!title.itemIsFlagged)
        compare(flag.source.toString(), "qrc:/QMLUI/Inspector/pics/ActionFlagTitlebarNewOff.png")
    }

    function test_readOnlyTaskKeepsItsMarks() {
        var title = makeTitle({"isEditable": false, "itemIsFlagged": true})
        var completed = makeSpy(title, "completedTriggered")
        var flagged = makeSpy(title, "setFlagged")
        mouseClick(findChild(title, "itemCompletedImage"))
        mouseClick(findChild(title, "itemFlaggedImage"))
        verify(!title.itemCompleted)
        verify(title.itemIsFlagged)
        compare(completed.count, 0)
        compare(flagged.count, 0)
    }

    function test_toolTips_data() {
        return [
            {tag: "checkbox", image: "itemCompletedImage", text: "<b>Complete</b><br/>Mark this task as completed.",
             point: [117, 212]},
            {tag: "flag", image: "itemFlaggedImage", text: "<b>Flag</b><br/>Mark this task as important.",
             point: [100 + 600 - 44 + 5, 200 - 1 + 5]}
        ]
    }

    // The bar at (100, 200) in its parent; the pointer 5 right of and below
    // the image's corner.
    function test_toolTips(data) {
        var tip = createTemporaryObject(toolTipComponent, testCase)
        var title = makeTitle({"x": 100, "y": 200, "width": 600, "toolTip": tip})
        waitForRendering(title)
        var image = findChild(title, data.image)
        mouseMove(image, 4, 4)
        mouseMove(image, 5, 5)
        compare(tip.text, data.text)
        compare(tip.moves[tip.moves.length - 1], data.point)
        mouseMove(stage.contentItem, 2, 2)
        compare(tip.exits, 1)
    }

    function test_noToolTipObject() {
        var title = makeTitle()
        var box = findChild(title, "itemCompletedImage")
        mouseMove(box, 5, 5)
        mouseMove(box, 6, 6)
        mouseMove(stage.contentItem, 890, 290)
        mouseClick(box)
        verify(title.itemCompleted)
    }

    function test_defaultTitleIsUntitledAndTheTime() {
        var before = new Date().toLocaleTimeString(Qt.locale(), Locale.LongFormat)
        var title = createTemporaryObject(bareTitleComponent, stage.contentItem)
        var after = new Date().toLocaleTimeString(Qt.locale(), Locale.LongFormat)
        verify(["untitled " + before, "untitled " + after].indexOf(title.itemTitle) >= 0, title.itemTitle)
        compare(editor(title).text, title.itemTitle)
    }

    Component {
        id: bareTitleComponent

        AIActionDetailsTitleInput {
        }
    }
}
