import QtQuick 2.7
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The on/off selector of the component library: which half of its box a
// click sets, what it tells the host, and when its look follows the value.
Item {
    id: host

    width: 400
    height: 100

    Component {
        id: selectorMaker

        Item {
            property alias selector: selector

            width: 300
            height: 25

            XAOnOffSelector {
                id: selector
            }
        }
    }

    TestCase {
        id: testCase

        // The box lies 130 from the selector's left edge, 5 below its top.
        readonly property int boxLeft: 130
        readonly property int boxMiddle: 15

        function makeSelector(switchOn) {
            var row = createTemporaryObject(selectorMaker, host, { "y": 20 })
            verify(row)
            row.selector.switchOn = switchOn
            row.selector.loadSettings()
            return row.selector
        }

        function knob(selector) {
            return findChild(selector, "onOffSliderRect")
        }

        // What the box shows: the knob's place and the box's top colour.
        function verifyLook(selector, on) {
            tryCompare(knob(selector), "x", on ? 35 : 0)
            compare(findChild(selector, "onOffRect").gradient.stops[0].color, on ? "#2356b8" : "#717171")
        }

        function test_look_after_creation_data() {
            return [ { "tag": "off", "on": false }, { "tag": "on", "on": true } ]
        }

        function test_look_after_creation(data) {
            var row = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/imports/XAComponents/XAOnOffSelector.qml"),
                                            host, { "switchOn": data.on })
            verify(row)
            verifyLook(row, data.on)
            compare(row.labelText, "Enabled:")
            compare(row.x, 0)
            compare(row.width, host.width)
        }

        // White over a black copy one pixel lower, right-aligned before the box.
        function test_caption_with_its_shadow() {
            var selector = makeSelector(false)
            selector.labelText = "Flagged:"
            var caption = findChild(selector, "onOffBoxLabel")
            var shadow = findChild(selector, "onOffBoxLabelShadow")
            compare([caption.x, caption.y, caption.width, caption.height], [0, 5, 120, 18])
            verify(Qt.colorEqual(caption.color, "#ffffff"))
            compare(caption.horizontalAlignment, Text.AlignRight)
            verify(shadow.visible)
            verify(Qt.colorEqual(shadow.color, "#000000"))
            compare(shadow.text, "Flagged:")
            compare(shadow.mapToItem(selector, 0, 0).y, 6)
            verify(shadow.font.bold)
        }

        function test_clicks_set_the_half_clicked_data() {
            return [
                { "tag": "left half while off", "start": false, "x": 10, "on": false },
                { "tag": "left half while on", "start": true, "x": 10, "on": false },
                { "tag": "right half while off", "start": false, "x": 50, "on": true },
                { "tag": "right half while on", "start": true, "x": 50, "on": true },
                { "tag": "knob while off", "start": false, "x": 15, "on": false },
                { "tag": "knob while on", "start": true, "x": 50, "on": true },
                { "tag": "where the halves meet", "start": false, "x": 32, "on": true },
                { "tag": "last column of the left half", "start": true, "x": 31, "on": false }
            ]
        }

        function test_clicks_set_the_half_clicked(data) {
            var selector = makeSelector(data.start)
            verifyLook(selector, data.start)
            var spy = createTemporaryObject(spyMaker, testCase, { "target": selector, "signalName": "switchChanged" })
            var valueInHandler = []
            selector.switchChanged.connect(function () { valueInHandler.push(selector.switchOn) })

            mouseClick(selector, boxLeft + data.x, 5 + 10)
            compare(spy.count, 1)
            compare(valueInHandler, [data.on])
            compare(selector.switchOn, data.on)
            verifyLook(selector, data.on)
        }

        function test_clicks_beside_the_box_do_nothing_data() {
            return [ { "tag": "caption", "x": 60, "y": 12 }, { "tag": "right of the box", "x": 200, "y": 12 },
                     { "tag": "below the box", "x": boxLeft + 50, "y": 27 } ]
        }

        function test_clicks_beside_the_box_do_nothing(data) {
            var selector = makeSelector(false)
            var spy = createTemporaryObject(spyMaker, testCase, { "target": selector, "signalName": "switchChanged" })
            mouseClick(selector, data.x, data.y)
            compare(spy.count, 0)
            compare(selector.switchOn, false)
        }

        function test_outside_value_shows_after_loadSettings() {
            var selector = makeSelector(false)
            var spy = createTemporaryObject(spyMaker, testCase, { "target": selector, "signalName": "switchChanged" })
            selector.switchOn = true
            wait(100)
            verifyLook(selector, false)
            selector.loadSettings()
            verifyLook(selector, true)
            compare(spy.count, 0)
        }

        function test_setOn_shows_without_changing_the_value() {
            var selector = makeSelector(false)
            var spy = createTemporaryObject(spyMaker, testCase, { "target": selector, "signalName": "switchChanged" })
            selector.setOn()
            verifyLook(selector, true)
            compare(selector.switchOn, false)
            selector.loadSettings()
            verifyLook(selector, false)
            selector.switchOn = true
            selector.setOff()
            verifyLook(selector, false)
            compare(selector.switchOn, true)
            compare(spy.count, 0)
        }

        function test_knob_slides() {
            var selector = makeSelector(false)
            verifyLook(selector, false)
            selector.setOn()
            // Under way for 50 ms, not there at once.
            verify(knob(selector).x < 35)
            verifyLook(selector, true)
        }

        when: windowShown
    }

    Component {
        id: spyMaker

        SignalSpy {
        }
    }
}
