import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The hover tool tip: it shows once the pointer has rested on its area,
// stays while the pointer comes back quickly, fades out after the pointer
// has left, and never shows without a text.
TestCase {
    id: testCase

    property var stage: null

    // A 200 x 100 item holding an area over a click catcher; the window
    // leaves room outside it for the pointer.
    function makeArea(properties) {
        var holder = createTemporaryObject(holderComponent, stage.contentItem)
        var area = areaComponent.createObject(holder, properties || {})
        verify(area)
        holder.area = area
        return area
    }

    function enter(area) {
        mouseMove(stage.contentItem, 100, 50)
        tryCompare(area, "containsMouse", true)
    }

    // Shown and faded in: the box starts at full opacity before it shows.
    function waitUntilShown(area, timeout) {
        tryCompare(area.tip, "visible", true, timeout || 1000)
        tryCompare(area.tip, "opacity", 1, 1000)
    }

    function leave(area) {
        mouseMove(stage.contentItem, 290, 190)
        tryCompare(area, "containsMouse", false)
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function init() {
        mouseMove(stage.contentItem, 290, 190)
    }

    function cleanup() {
        compare(testHost.takeWarnings(), [])
    }

    function test_defaults() {
        var area = makeArea()
        compare(area.showDelay, 1000)
        compare(area.hideDelay, 100)
        compare(area.text, "")
        compare(area.tip.visible, false)
        compare(area.tip.color, Qt.rgba(0x99 / 255, 0x99 / 255, 0x99 / 255, 0xaa / 255))
    }

    // A pass shorter than the delay shows nothing, and the next entry
    // waits the whole delay again.
    function test_shortPassShowsNothing() {
        var area = makeArea({text: "Move the task"})
        enter(area)
        wait(400)
        leave(area)
        wait(800)
        compare(area.tip.visible, false)
        enter(area)
        wait(700)
        compare(area.tip.visible, false)
        waitUntilShown(area)
    }

    function test_comingBackQuicklyKeepsTheTip() {
        var area = makeArea({text: "Move the task", showDelay: 0})
        enter(area)
        waitUntilShown(area)
        leave(area)
        wait(30)
        enter(area)
        wait(400)
        compare(area.tip.visible, true)
        compare(area.tip.opacity, 1)
    }

    function test_fadesOutAfterLeaving() {
        var area = makeArea({text: "Move the task", showDelay: 0})
        enter(area)
        waitUntilShown(area)
        leave(area)
        // Still shown while it fades.
        tryVerify(function() { return area.tip.opacity < 1 }, 1000)
        compare(area.tip.visible, true)
        tryCompare(area.tip, "visible", false, 1000)
        compare(area.tip.opacity, 0)
    }

    // Back during the fade-out: the fade runs to its end, then the tip
    // shows again after the delay.
    function test_returningWhileFadingOut() {
        var area = makeArea({text: "Move the task", showDelay: 300})
        enter(area)
        waitUntilShown(area)
        leave(area)
        tryVerify(function() { return area.tip.opacity < 1 }, 1000)
        enter(area)
        tryCompare(area.tip, "visible", false, 1000)
        wait(150)
        compare(area.tip.visible, false)
        waitUntilShown(area)
    }

    function test_emptyTipNeverShows() {
        var area = makeArea({showDelay: 0})
        enter(area)
        wait(150)
        compare(area.tip.visible, false)
        area.tip.show()
        compare(area.tip.visible, false)
        // Given a text while the pointer rests, it shows.
        area.text = "Move the task"
        tryCompare(area.tip, "visible", true, 1000)
    }

    function test_boxFitsItsText_data() {
        return [{tag: "one word", text: "Move"}, {tag: "a line", text: "Move the task to another project"},
                {tag: "two lines", text: "Move\nthe task"}]
    }

    function test_boxFitsItsText(data) {
        var area = makeArea({text: data.text})
        verify(area.tip.width > 10)
        compare(area.tip.width, area.tip.children[0].width + 10)
        compare(area.tip.height, area.tip.children[0].height + 2)
        compare([area.tip.x, area.tip.y], [0, 0])
    }

    function test_takesTheClicksOfItsParent() {
        var area = makeArea({text: "Move the task"})
        var holder = area.parent
        mouseClick(stage.contentItem, 100, 50)
        compare(holder.clicksBelow, 0)
    }

    name: "ToolTip"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 300
            height: 200
            visible: true
        }
    }

    Component {
        id: holderComponent

        Item {
            property var area: null
            property int clicksBelow: 0

            width: 200
            height: 100

            MouseArea {
                anchors.fill: parent
                onClicked: parent.clicksBelow += 1
            }
        }
    }

    Component {
        id: areaComponent

        ToolTipArea {
        }
    }
}
