import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The multi-line list input: its note-paper slices give the text its width,
// the user's changes are reported with the whole text and the host's are
// not, the scroll bar shows while the text overflows, the view follows the
// cursor, and the first press on the text only focuses it.
TestCase {
    id: testCase

    property var stage: null
    readonly property string manyLines: "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven\ntwelve"

    function makeInput(properties) {
        var input = createTemporaryObject(inputComponent, stage.contentItem, properties || {})
        verify(input)
        return input
    }

    function makeSpy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {"target": target, "signalName": signalName})
    }

    function field(input) {
        return findChild(input, "commentField")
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

    name: "ListInput"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 500
            height: 300
            visible: true
        }
    }

    // 120 high: the text area between the slices is 90 high.
    Component {
        id: inputComponent

        AIActionDetailsListInput {
            width: 460
            height: 120
            itemPlaceholder: "Steps"
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    function test_slicesGiveTheTextItsWidth() {
        var input = makeInput()
        compare(input.objectName, "ListInput")
        var top = findChild(input, "backgroundImageTop")
        var middle = findChild(input, "backgroundImageMiddle")
        var bottom = findChild(input, "backgroundImageBottom")
        for (var slice of [top, middle, bottom])
            compare(slice.status, Image.Ready, slice.objectName)
        compare([top.x, top.y, top.width, top.height], [10, 0, 440, 22])
        compare([middle.x, middle.y, middle.width, middle.height], [10, 22, 440, 90])
        compare([bottom.x, bottom.y, bottom.width, bottom.height], [10, 112, 440, 8])
        var view = findChild(input, "flickArea")
        compare([view.x, view.width, view.height], [6, 428, 90])
        compare(field(input).width, 410)
        var bar = findChild(input, "scroller1")
        compare([bar.x, bar.y, bar.width, bar.height], [10 + 440 - 6 - 12, 22, 12, 90])
        verify(bar.scrollArea === view)
        var caption = findChild(input, "backgroundTitlePlaceholder")
        compare(caption.text, "Steps")
        compare(caption.y, 3)
        compare(String(caption.color), "#737373")
    }

    function test_hostTextIsShownNotReported() {
        var input = makeInput()
        var spy = makeSpy(input, "updated")
        input.itemComment = "Paint the fence"
        compare(field(input).text, "Paint the fence")
        compare(spy.count, 0)
        verify(!input.isModified)
        input.itemComment = "Paint the fence"
        compare(spy.count, 0)
    }

    function test_textWrittenDirectlyIsReported() {
        var input = makeInput({"itemComment": "Paint"})
        var spy = makeSpy(input, "updated")
        input.text = "Paint twice"
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Paint twice")
        verify(input.isModified)
        compare(input.itemComment, "Paint")
    }

    function test_typingReportsTheWholeTextOnce() {
        var input = makeInput({"itemComment": "Paint"})
        var spy = makeSpy(input, "updated")
        input.activateFocus()
        field(input).cursorPosition = 5
        keyClick(Qt.Key_S)
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "Paints")
        verify(input.isModified)
        keyClick(Qt.Key_Return)
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], "Paints\n")
    }

    function test_scrollBarShowsWhileTheTextOverflows() {
        var input = makeInput()
        var bar = findChild(input, "scroller1")
        verify(!bar.visible)
        input.itemComment = manyLines
        verify(field(input).paintedHeight > findChild(input, "flickArea").height)
        verify(bar.visible)
        input.itemComment = "one\ntwo"
        verify(!bar.visible)
    }

    function test_viewFollowsTheCursor() {
        var input = makeInput({"itemComment": manyLines})
        var view = findChild(input, "flickArea")
        var text = field(input)
        input.activateFocus()
        text.cursorPosition = text.length
        var rect = text.cursorRectangle
        compare(view.contentY, rect.y + rect.height - view.height)
        text.cursorPosition = 0
        compare(view.contentY, 0)
        // A cursor inside the view leaves it where it is.
        view.contentY = 10
        text.cursorPosition = text.text.indexOf("three")
        compare(view.contentY, 10)
    }

    function test_firstPressOnlyFocuses() {
        var input = makeInput({"itemComment": "Paint the fence"})
        var clicks = makeSpy(input, "itemClicked")
        var text = field(input)
        text.cursorPosition = 0
        mouseClick(text, text.width - 5, 5)
        compare(clicks.count, 1)
        verify(text.activeFocus)
        compare(text.cursorPosition, 0)
        mouseClick(text, text.width - 5, 5)
        compare(clicks.count, 1)
        compare(text.cursorPosition, text.length)
    }

    function test_pressAreas_data() {
        return [
            {tag: "top slice", item: "backgroundImageTop", x: 100, y: 10, activeFocus: false},
            {tag: "below the text", item: "backgroundImageMiddle", x: 100, y: 80, activeFocus: true},
            {tag: "bottom slice", item: "backgroundImageBottom", x: 100, y: 4, activeFocus: false}
        ]
    }

    // Also on a read-only input: a press reports and gives the focus.
    function test_pressAreas(data) {
        for (var editable of [true, false]) {
            var input = makeInput({"itemComment": "Paint", "isEditable": editable})
            var clicks = makeSpy(input, "itemClicked")
            mouseClick(findChild(input, data.item), data.x, data.y)
            compare(clicks.count, 1)
            verify(field(input).focus)
            if (data.activeFocus && editable)
                verify(field(input).activeFocus)
            field(input).focus = false
        }
    }

    function test_readOnlyTakesNoTyping() {
        var input = makeInput({"itemComment": "Paint", "isEditable": false})
        var spy = makeSpy(input, "updated")
        input.activateFocus()
        keyClick(Qt.Key_S)
        compare(field(input).text, "Paint")
        compare(spy.count, 0)
    }

    function test_lowerPressAreaCoversWhatTheTextLeaves() {
        var input = makeInput({"itemComment": "Paint"})
        var lower = findChild(input, "lowerPressArea")
        compare(lower.y, field(input).height)
        compare(lower.height, 90 - field(input).height)
        input.itemComment = manyLines
        verify(lower.height <= 0)
    }
}
