import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The component library's image switch: a click flips it and tells the
// owner once, the owner's own changes are silent, and only the image takes
// clicks.
TestCase {
    id: testCase

    property var stage: null
    property bool ownerValue: false

    function makeSwitch(properties) {
        var row = createTemporaryObject(rowComponent, stage.contentItem)
        var box = switchComponent.createObject(row, properties || {})
        verify(box)
        return box
    }

    function makeSpy(box) {
        return createTemporaryObject(spyComponent, testCase, {target: box})
    }

    function switchImage(box) {
        return findChild(box, "timePickerOnOffSwitch")
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function cleanup() {
        ownerValue = false
        compare(testHost.takeWarnings(), [])
    }

    function test_layoutAndImages() {
        var box = makeSwitch({labelText: "Flagged:"})
        var image = switchImage(box)
        var label = findChild(box, "onOffBoxLabel")
        compare(box.width, 300)
        compare([image.x, image.y, image.width, image.height], [130, 0, 60, 28])
        compare([label.x, label.y, label.width, label.height], [0, 2, 120, 18])
        compare(label.text, "Flagged:")
        compare(label.horizontalAlignment, Text.AlignRight)
        // Both images exist and are drawn at the switch's size.
        verify(String(image.source).indexOf("pics/XASwitchOff.png") >= 0)
        compare(image.status, Image.Ready)
        compare(image.sourceSize, Qt.size(60, 28))
        box.setOn()
        verify(String(image.source).indexOf("pics/XASwitchOn.png") >= 0)
        tryCompare(image, "status", Image.Ready)
        compare(image.sourceSize, Qt.size(60, 28))
    }

    function test_defaults() {
        var box = makeSwitch()
        compare(box.labelText, "Enabled:")
        compare(box.switchOn, false)
        verify(String(switchImage(box).source).indexOf("pics/XASwitchOff.png") >= 0)
    }

    function test_clickFlipsAndTellsOnce_data() {
        return [{tag: "from off", start: false}, {tag: "from on", start: true}]
    }

    function test_clickFlipsAndTellsOnce(data) {
        var box = makeSwitch({switchOn: data.start})
        var seen = []
        box.switchChanged.connect(function() { seen.push(box.switchOn) })
        var spy = makeSpy(box)
        mouseClick(switchImage(box))
        compare(spy.count, 1)
        // The handler already reads the new state.
        compare(seen, [!data.start])
        mouseClick(switchImage(box))
        compare(seen, [!data.start, data.start])
    }

    function test_setOnAndOffAreSilent() {
        var box = makeSwitch()
        var spy = makeSpy(box)
        box.setOn()
        compare(box.switchOn, true)
        verify(String(switchImage(box).source).indexOf("pics/XASwitchOn.png") >= 0)
        box.setOff()
        compare(box.switchOn, false)
        box.loadSettings()
        compare(box.switchOn, false)
        compare(spy.count, 0)
    }

    function test_onlyTheImageTakesClicks() {
        var box = makeSwitch()
        var spy = makeSpy(box)
        var label = findChild(box, "onOffBoxLabel")
        mouseClick(label)
        mouseClick(box, 125, 10)
        mouseClick(box, 195, 10)
        mouseClick(box, 160, 30)
        compare(spy.count, 0)
        compare(box.switchOn, false)
        mouseClick(box, 131, 1)
        compare(spy.count, 1)
    }

    function test_clickReplacesOwnersBinding() {
        var box = makeSwitch()
        box.switchOn = Qt.binding(function() { return testCase.ownerValue })
        ownerValue = true
        compare(box.switchOn, true)
        mouseClick(switchImage(box))
        compare(box.switchOn, false)
        ownerValue = false
        ownerValue = true
        compare(box.switchOn, false)
    }

    name: "XAOnOffSelector2"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 200
            visible: true
        }
    }

    Component {
        id: rowComponent

        Item {
            width: 300
            height: 40
        }
    }

    Component {
        id: switchComponent

        XAOnOffSelector2 {
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "switchChanged"
        }
    }
}
