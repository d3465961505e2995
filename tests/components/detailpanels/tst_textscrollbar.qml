import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The text scroll bar beside a flickable of known sizes: where its sled
// sits and how long it is, what a click before or after it and a drag of it
// do to the flickable, and a bar without a flickable.
TestCase {
    id: testCase

    property var stage: null

    // A view 100 x 100 over content 400 high (or wide), and a bar of 12 x 100
    // (or 100 x 12) beside it.
    function makeBar(vertical, contentSize, properties) {
        var area = createTemporaryObject(areaComponent, stage.contentItem, {
            "contentWidth": vertical ? 82 : contentSize || 400,
            "contentHeight": vertical ? contentSize || 400 : 82
        })
        var props = properties || {}
        props.scrollArea = area
        props.x = vertical ? 110 : 0
        props.y = vertical ? 0 : 110
        props.width = vertical ? 12 : 100
        props.height = vertical ? 100 : 12
        if (!vertical)
            props.orientation = Qt.Horizontal
        var bar = createTemporaryObject(barComponent, stage.contentItem, props)
        verify(bar)
        return bar
    }

    function geometry(item) {
        return [item.x, item.y, item.width, item.height]
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function cleanup() {
        compare(testHost.takeWarnings(), [])
    }

    name: "TextScrollBar"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 300
            height: 300
            visible: true
        }
    }

    Component {
        id: areaComponent

        Flickable {
            width: 100
            height: 100
        }
    }

    Component {
        id: barComponent

        XATextScrollBar {
        }
    }

    // H 100, hR 0.25: ny is the content's visible start on the track.
    function test_sled_data() {
        return [
            {tag: "yP 0", start: 0, position: 2, size: 25},
            {tag: "yP 0.5", start: 200, position: 50, size: 25},
            {tag: "yP 0.75", start: 300, position: 75, size: 22},
            {tag: "ny 2", start: 8, position: 2, size: 27},
            {tag: "ny 3", start: 12, position: 3, size: 28},
            {tag: "ny 3.5", start: 14, position: 3.5, size: 25}
        ]
    }

    function test_sled(data) {
        for (var vertical of [true, false]) {
            var bar = makeBar(vertical)
            if (vertical)
                bar.scrollArea.contentY = data.start
            else
                bar.scrollArea.contentX = data.start
            compare(bar.position(), data.position)
            compare(bar.size(), data.size)
            var sled = findChild(bar, "sled")
            compare(geometry(sled), vertical ? [2, data.position, 8, data.size] : [data.position, 2, data.size, 6])
            compare(geometry(findChild(bar, "blindspot")), geometry(sled))
            compare(geometry(findChild(bar, "upMouseArea")),
                    vertical ? [0, 0, 12, data.position] : [0, 0, data.position, 12])
            var end = data.position + data.size
            compare(geometry(findChild(bar, "downMouseArea")),
                    vertical ? [0, end, 12, 100 - end] : [end, 0, 100 - end, 12])
            compare(bar.pixelValue, 4)
        }
    }

    function test_sledImage() {
        var sled = findChild(makeBar(true), "sled")
        compare(sled.status, Image.Ready)
        compare(sled.source.toString(), "qrc:/QMLUI/Inspector/pics/scrollbar.png")
        compare([sled.border.left, sled.border.top, sled.border.right, sled.border.bottom], [1, 1, 1, 1])
        compare([sled.sourceSize.width, sled.sourceSize.height], [4, 4])
    }

    function test_paging_data() {
        return [
            {tag: "back from 30", vertical: true, start: 30, area: "upMouseArea", end: 0},
            {tag: "back from 250", vertical: true, start: 250, area: "upMouseArea", end: 150},
            {tag: "forward from 250", vertical: true, start: 250, area: "downMouseArea", end: 300},
            {tag: "forward from 100", vertical: true, start: 100, area: "downMouseArea", end: 200},
            {tag: "forward near the end", vertical: true, start: 280, area: "downMouseArea", end: 300},
            {tag: "horizontal back from 30", vertical: false, start: 30, area: "upMouseArea", end: 0},
            {tag: "horizontal forward from 250", vertical: false, start: 250, area: "downMouseArea", end: 300}
        ]
    }

    // The other axis stays where it was, even where its content is
    // narrower than the view.
    function test_paging(data) {
        var bar = makeBar(data.vertical)
        var area = bar.scrollArea
        if (data.vertical) {
            area.contentY = data.start
            area.contentX = 5
        } else {
            area.contentX = data.start
            area.contentY = 5
        }
        var click = findChild(bar, data.area)
        verify(click.width > 0 && click.height > 0)
        mouseClick(click)
        compare(data.vertical ? area.contentY : area.contentX, data.end)
        compare(data.vertical ? area.contentX : area.contentY, 5)
    }

    // pixelValue 2.5: the drag puts the sled's hidden twin 3 below the
    // sled's start at 2, so the content goes to 2.5 x 5 = 12.5, rounded up.
    function test_dragRoundsHalvesUp_data() {
        return [
            {tag: "12.5 becomes 13", steps: 3, content: 13},
            {tag: "15 stays 15", steps: 4, content: 15},
            {tag: "17.5 becomes 18", steps: 5, content: 18}
        ]
    }

    function test_dragRoundsHalvesUp(data) {
        var bar = makeBar(true, 250)
        compare(bar.pixelValue, 2.5)
        var area = findChild(bar, "mouseArea")
        var blindspot = findChild(bar, "blindspot")
        var threshold = area.drag.threshold
        mousePress(area, 4, 10)
        mouseMove(area, 4, 10 + threshold + 2)
        mouseMove(area, 4, 10 + threshold + 2 + data.steps)
        verify(area.drag.active)
        compare(bar.scrollArea.contentY, data.content)
        mouseRelease(area, 4, 10 + threshold + 2 + data.steps)
        // After the drag the twin lies on the sled again.
        compare(geometry(blindspot), geometry(findChild(bar, "sled")))
    }

    function test_dragOfAHorizontalBar() {
        var bar = makeBar(false, 250)
        var area = findChild(bar, "mouseArea")
        var threshold = area.drag.threshold
        mousePress(area, 10, 4)
        mouseMove(area, 10 + threshold + 2, 4)
        mouseMove(area, 10 + threshold + 6, 4)
        compare(bar.scrollArea.contentX, 15)
        compare(bar.scrollArea.contentY, 0)
        mouseRelease(area, 10 + threshold + 6, 4)
    }

    function test_twinMovedWithoutADragWritesNothing() {
        var bar = makeBar(true)
        findChild(bar, "blindspot").y = 40
        compare(bar.scrollArea.contentY, 0)
    }

    // Neither vertical nor horizontal: laid out as a horizontal bar, and a
    // drag scrolls nothing.
    function test_unknownOrientation() {
        var bar = makeBar(false, 250, {})
        bar.orientation = 3
        var sled = findChild(bar, "sled")
        compare(geometry(sled), [2, 2, 40, 6])
        var area = findChild(bar, "mouseArea")
        var threshold = area.drag.threshold
        mousePress(area, 10, 4)
        mouseMove(area, 10 + threshold + 2, 4)
        mouseMove(area, 10 + threshold + 6, 4)
        compare(bar.scrollArea.contentX, 0)
        compare(bar.scrollArea.contentY, 0)
        mouseRelease(area, 10 + threshold + 6, 4)
    }

    function test_withoutAScrollArea() {
        var bar = createTemporaryObject(barComponent, stage.contentItem, {"width": 12, "height": 100})
        compare(bar.position(), 0)
        compare(bar.size(), 0)
        compare(findChild(bar, "sled").height, 0)
        compare(findChild(bar, "upMouseArea").height, 0)
        bar.updateSizing()
        bar.pageForward_()
        mouseClick(bar, 6, 50)
    }

    function test_opaqueOnceCompleteAndFadingOnRequest() {
        var bar = makeBar(true)
        compare(bar.state, "visible")
        compare(bar.opacity, 1)
        bar.state = ""
        verify(bar.opacity > 0.5)
        tryCompare(bar, "opacity", 0, 1500)
    }
}
