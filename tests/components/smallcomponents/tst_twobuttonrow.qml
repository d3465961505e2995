import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Map/Information"

// The information row with two outlined buttons: both halves of the row
// between its spacings, rounded alike, and one signal per click.
TestCase {
    id: testCase

    property var stage: null

    function makeRow(width, properties) {
        var holder = createTemporaryObject(holderComponent, stage.contentItem, {width: width})
        var row = rowComponent.createObject(holder, properties || {})
        verify(row)
        return row
    }

    function spyOn(row, signalName) {
        return createTemporaryObject(spyComponent, testCase, {target: row, signalName: signalName})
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

    function test_buttonWidths_data() {
        return [
            {tag: "500 at f 1", f: 1, width: 500, half: 232, right: 256, gap: 12},
            {tag: "501 at f 1: the half rounds up", f: 1, width: 501, half: 233, right: 256, gap: 11},
            {tag: "1000 at f 2", f: 2, width: 1000, half: 464, right: 512, gap: 24},
            {tag: "1001 at f 2", f: 2, width: 1001, half: 465, right: 512, gap: 23}
        ]
    }

    function test_buttonWidths(data) {
        var row = makeRow(data.width, {pixelScaleFactor: data.f})
        var left = findChild(row, "leftButton")
        var right = findChild(row, "rightButton")
        compare(row.labelColumnWidth, data.half)
        compare([left.x, left.width], [12 * data.f, data.half])
        compare([right.x, right.width], [data.right, data.half])
        compare(right.x - (left.x + left.width), data.gap)
        compare(data.width - (right.x + right.width), 12 * data.f)
        compare([row.height, left.height, right.height], [48 * data.f, 48 * data.f, 48 * data.f])
    }

    function test_scaleTwo() {
        var row = makeRow(500, {pixelScaleFactor: 2})
        compare(row.hidpi, "@2x")
        compare(row.labelFont.pixelSize, 34)
        compare(findChild(row, "leftButton").border.width, 4)
        compare(makeRow(500).hidpi, "")
    }

    function test_labelsAndSignals() {
        var row = makeRow(500, {label: "Export", label2: "Print"})
        var left = findChild(row, "leftButton")
        var right = findChild(row, "rightButton")
        compare([left.text, right.text], ["Export", "Print"])
        var first = spyOn(row, "triggered")
        var second = spyOn(row, "triggered2")
        mouseClick(left)
        compare([first.count, second.count], [1, 0])
        mouseClick(right)
        compare([first.count, second.count], [1, 1])
        // Between the buttons nothing answers.
        mouseClick(row, 250, 24)
        compare([first.count, second.count], [1, 1])
    }

    function test_emptyLabelsStillClick() {
        var row = makeRow(500)
        var first = spyOn(row, "triggered")
        var second = spyOn(row, "triggered2")
        mouseClick(findChild(row, "leftButton"))
        mouseClick(findChild(row, "rightButton"))
        compare([first.count, second.count], [1, 1])
    }

    name: "InfoOption2ActionButtons"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 1100
            height: 200
            visible: true
        }
    }

    Component {
        id: holderComponent

        Item {
            height: 100
        }
    }

    Component {
        id: rowComponent

        InfoOption2ActionButtons {
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }
}
