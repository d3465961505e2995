import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/Map"

// The edition's context pill: its size, its click and its retirement.
TestCase {
    id: testCase

    property var removed: null
    property var stage: null

    // The pills sit in a window of their own: the test case itself is not shown.
    function makePill(subject, type) {
        var pill = createTemporaryObject(pillComponent, stage.contentItem,
                                         {"pillSubject": subject, "pillType": type, "pillUID": "ctx-1",
                                          "itemUID": "task-1"})
        verify(pill)
        return pill
    }

    function init() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanup() {
        stage.destroy()
        stage = null
        compare(testHost.takeWarnings(), [])
    }

    name: "ContextPill"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 300
            height: 100
            visible: true
        }
    }

    Component {
        id: pillComponent

        ItemContextPill {
        }
    }

    function test_size() {
        var empty = makePill("", "")
        compare(empty.width, 14)
        compare(empty.height, 13)
        var plain = makePill("Phone", "")
        var role = makePill("Phone", "R")
        compare(role.width - plain.width, 7)
        verify(plain.width > 14)
    }

    function test_clickAsksRemovalAndKeepsThePill() {
        var pill = makePill("Bob", "A")
        editionCalls.take()
        mouseClick(pill)
        compare(editionCalls.take(), ["removeContextForTypeFromItem(ctx-1, A, task-1)"])
        verify(pill.visible)
    }

    function test_hoverShowsTheDeleteMarkAndLeavesTheTextBlack() {
        var pill = makePill("Bob", "")
        var mark = findChild(pill, "deleteText")
        verify(!mark.visible)
        mouseMove(pill, 5, 5)
        tryCompare(mark, "visible", true)
        mouseMove(stage.contentItem, 250, 80)
        tryCompare(mark, "visible", false)
        compare(String(findChild(pill, "pillText").color), "#000000")
    }

    function test_removeHidesAtOnceAndDeletesLater() {
        removed = pillComponent.createObject(stage.contentItem, {"pillSubject": "Gone"})
        removed.remove()
        verify(removed !== null)
        verify(!removed.visible)
        tryVerify(function() { return testCase.removed === null })
    }
}
