import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The note panel of the older detail inspector: priority, note with its
// zoom button and colour marker. Its selectors take clicks while the panel
// is editable and show the host's values only; what the host writes is
// never reported.
TestCase {
    id: testCase

    property var stage: null

    function makePanel(properties) {
        var props = properties || {}
        props.width = 300
        props.height = 450
        var panel = createTemporaryObject(panelComponent, stage.contentItem, props)
        verify(panel)
        // The priority segments stand in a row, laid out for the next frame.
        waitForRendering(panel)
        return panel
    }

    function makeSpy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {"target": target, "signalName": signalName})
    }

    function noteArea(panel) {
        return findChild(findChild(panel, "CommentInput"), "textArea")
    }

    function colorTab(panel, index) {
        return findChild(findChild(panel, "colorInput"), "tab" + index)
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

    name: "NotePanel"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 500
            visible: true
        }
    }

    Component {
        id: panelComponent

        AIActionDetailsNotePanel {
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    function test_controlsSitOneUnderTheOther() {
        var panel = makePanel()
        var rows = [["priorityInput", 6, 21], ["CommentInput", 33, 200], ["colorInput", 239, 200]]
        for (var i = 0; i < rows.length; ++i) {
            var control = findChild(panel, rows[i][0])
            compare([control.x, control.y, control.width, control.height], [0, rows[i][1], 300, rows[i][2]],
                    rows[i][0])
        }
        var zoom = findChild(panel, "zoomButton")
        verify(zoom.visible)
        compare(zoom.status, Image.Ready)
        verify(!findChild(panel, "ribbonBarForNotes").visible)
    }

    function test_zoomPressIsReportedOnce() {
        var panel = makePanel()
        var spy = makeSpy(panel, "zoomRequested")
        var zoom = findChild(panel, "zoomButton")
        mousePress(zoom)
        compare(spy.count, 1)
        mouseRelease(zoom)
        compare(spy.count, 1)
    }

    function test_selectorsTakeClicksOnlyWhenEditable_data() {
        return [{tag: "read-only", editable: false}, {tag: "editable", editable: true}]
    }

    function test_selectorsTakeClicksOnlyWhenEditable(data) {
        var panel = makePanel({"isEditable": data.editable, "itemPriority": 1, "itemColor": 3})
        var priorities = makeSpy(panel, "priorityTriggered")
        var colors = makeSpy(panel, "colorTriggered")
        mouseClick(findChild(findChild(panel, "priorityInput"), "segment2"))
        mouseClick(colorTab(panel, 5))
        compare(priorities.count, data.editable ? 1 : 0)
        compare(colors.count, data.editable ? 1 : 0)
        if (data.editable) {
            compare(priorities.signalArguments[0][0], 2)
            compare(colors.signalArguments[0][0], 5)
        }
        // A choice shows once the host writes it back.
        compare(panel.itemPriority, 1)
        compare(panel.itemColor, 3)
        verify(colorTab(panel, 3).isSelected)
        verify(!colorTab(panel, 5).isSelected)
    }

    function test_choiceShowsWhenTheHostWritesItBack() {
        var panel = makePanel({"isEditable": true, "itemColor": 3})
        var colors = makeSpy(panel, "colorTriggered")
        panel.colorTriggered.connect(function(color) { panel.itemColor = color })
        mouseClick(colorTab(panel, 6))
        compare(colors.count, 1)
        compare(panel.itemColor, 6)
        verify(colorTab(panel, 6).isSelected)
        verify(!colorTab(panel, 3).isSelected)
    }

    function test_hostWritesAreShownNotReported() {
        var panel = makePanel({"itemComment": "Bring the keys", "itemColor": 2, "itemPriority": 3})
        var comments = makeSpy(panel, "commentUpdated")
        var colors = makeSpy(panel, "colorTriggered")
        var priorities = makeSpy(panel, "priorityTriggered")
        verify(noteArea(panel).getText(0, noteArea(panel).length).indexOf("Bring the keys") >= 0)
        verify(colorTab(panel, 2).isSelected)
        panel.itemComment = "Bring the spare keys"
        panel.itemColor = 7
        panel.itemPriority = 0
        verify(noteArea(panel).getText(0, noteArea(panel).length).indexOf("Bring the spare keys") >= 0)
        verify(colorTab(panel, 7).isSelected)
        compare(findChild(panel, "priorityInput").itemPriority, 0)
        compare(comments.count, 0)
        compare(colors.count, 0)
        compare(priorities.count, 0)
    }

    function test_typingIntoTheNoteIsReported() {
        var panel = makePanel({"itemComment": "Milk"})
        var spy = makeSpy(panel, "commentUpdated")
        var area = noteArea(panel)
        area.forceActiveFocus()
        area.cursorPosition = area.length
        keyClick(Qt.Key_S)
        compare(spy.count, 1)
        verify(spy.signalArguments[0][0].indexOf("Milks") >= 0)
        compare(panel.itemComment, "Milk")
    }

    function test_focusRequestOfTheNoteIsPassedOn() {
        var panel = makePanel()
        var spy = makeSpy(panel, "commentFocusRequested")
        findChild(panel, "CommentInput").activateFocus()
        compare(spy.count, 1)
    }

    function test_deactivateEditTakesTheKeysFromTheNote() {
        var panel = makePanel({"itemComment": "Milk"})
        var spy = makeSpy(panel, "commentUpdated")
        var area = noteArea(panel)
        area.forceActiveFocus()
        verify(area.activeFocus)
        panel.deactivateEdit()
        verify(!area.activeFocus)
        keyClick(Qt.Key_S)
        compare(spy.count, 0)
        verify(area.getText(0, area.length).indexOf("Milk") >= 0)
        verify(area.getText(0, area.length).indexOf("Milks") < 0)
    }

    // The quick-add window's note input keeps its look: no zoom button, its
    // ribbon as the window sets it.
    function test_noteInputAloneHasNoZoomButton() {
        var input = createTemporaryObject(commentInputComponent, stage.contentItem)
        verify(!findChild(input, "zoomButton").visible)
        verify(findChild(input, "ribbonBarForNotes").visible)
        input.ribbonBarVisible = false
        verify(!input.toolbarVisible)
        verify(!findChild(input, "ribbonBarForNotes").visible)
    }

    Component {
        id: commentInputComponent

        AIActionDetailsCommentInput {
            width: 300
            height: 200
        }
    }
}
