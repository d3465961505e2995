import QtQuick 2.7
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents/"
import "WheelProbe.js" as WheelProbe

// The duration panel with its on/off box as an owner places it: the counts
// it holds to the wheels, the box's labels and knob under real clicks, the
// wheels locked while it is off, and durationSelected for the user's changes
// alone.
Rectangle {
    id: host

    width: 400
    height: 400
    color: "#303030"

    Component {
        id: panelComponent

        XAQMLDurationPicker {
        }
    }

    // An owner that gives the panel its stored duration as it makes it and
    // counts every announcement from the start.
    Component {
        id: ownedPanelComponent

        XAQMLDurationPicker {
            property int announcements: 0

            theDays: 12
            theHours: 7
            theMinutes: 45
            onDurationSelected: ++announcements
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
            signalName: "durationSelected"
        }
    }

    TestCase {
        id: testCase

        property var panel: null
        property var announced: null

        function part(name) {
            return findChild(panel, name)
        }
        function wheel(name) {
            return findChild(part("xaTimePicker"), name + "Path")
        }
        function twoDigits(value) {
            return value < 10 ? "0" + value : "" + value
        }
        // The owner's counts and what the wheels show at rest under the band.
        function compareDuration(days, hours, minutes, what) {
            compare([panel.theDays, panel.theHours, panel.theMinutes], [days, hours, minutes], what)
            var shown = { "day": days, "hour": hours, "minute": minutes }
            for (var name in shown) {
                var turned = wheel(name)
                var expected = twoDigits(shown[name])
                tryVerify(function () { return !turned.moving && WheelProbe.textAt(turned, 0) === expected },
                          2000, what + ": the " + name + " wheel shows " + WheelProbe.textAt(turned, 0))
            }
        }
        function compareSwitch(on, what) {
            compare(panel.enabled, on, what)
            compare(part("xaTimePicker").enabled, on, what + ": the wheels")
            tryCompare(part("onOffSliderRect").anchors, "leftMargin", on ? 35 : 0, 1000, what + ": the knob")
            verify(Qt.colorEqual(part("onOffRect").gradient.stops[0].color, on ? "#2356b8" : "#717171"),
                   what + ": the switch's colour")
        }
        // A click on the switch at x, from its left edge.
        function clickSwitch(x) {
            mouseClick(part("onOffRect"), x, 10)
        }
        function clickWheel(name) {
            mouseClick(WheelProbe.entryAt(wheel(name), 0))
        }
        function dragWheel(name, distance) {
            var dragged = wheel(name)
            var x = dragged.pathX
            var y = dragged.height / 2
            mousePress(dragged, x, y)
            for (var i = 1; i <= 10; ++i)
                mouseMove(dragged, x, y - distance * i / 10, 20)
            mouseRelease(dragged, x, y - distance, Qt.LeftButton, Qt.NoModifier, 200)
            tryVerify(function () { return !dragged.moving })
        }

        name: "DurationPanel"
        when: windowShown

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            verify(panel)
            announced = createTemporaryObject(spyComponent, testCase, { "target": panel })
        }

        function test_newPanelIsOnAtZero() {
            compareSwitch(true, "a new panel")
            compareDuration(0, 0, 0, "a new panel")
            compare(announced.count, 0, "made, nothing announced")
        }

        function test_durationGivenWhileMadeStays() {
            panel = createTemporaryObject(ownedPanelComponent, host)
            compareDuration(12, 7, 45, "given while made")
            compare(panel.announcements, 0, "making the panel announces nothing")
        }

        // Written counts are held to what the wheels show, in the
        // properties as on the wheels, and not announced.
        function test_ownerWrites_data() {
            return [
                { "tag": "within the wheels", "written": [2, 3, 4], "held": [2, 3, 4] },
                { "tag": "below and beyond them", "written": [-1, 30, 75], "held": [0, 23, 59] },
                { "tag": "days past the last", "written": [400, 5, 5], "held": [364, 5, 5] }
            ]
        }
        function test_ownerWrites(data) {
            panel.theDays = data.written[0]
            panel.theHours = data.written[1]
            panel.theMinutes = data.written[2]
            compareDuration(data.held[0], data.held[1], data.held[2], "written")
            var picker = part("xaTimePicker")
            compare([picker.getDays(), picker.getHours(), picker.getMinutes()], data.held)
            compare(announced.count, 0, "an owner's write is not announced")
        }

        // Where on the switch a click lands: the label the knob leaves
        // visible switches, the knob passes the click to the label below it,
        // which sets the state shown again. Each click is announced once.
        function test_switchClicks_data() {
            return [
                { "tag": "ON, on its label", "from": true, "x": 15, "to": false },
                { "tag": "ON, on the knob", "from": true, "x": 50, "to": true },
                { "tag": "OFF, on its label", "from": false, "x": 50, "to": true },
                { "tag": "OFF, on the knob", "from": false, "x": 15, "to": false }
            ]
        }
        function test_switchClicks(data) {
            panel.theDays = 2
            panel.theHours = 3
            panel.theMinutes = 4
            panel.enabled = data.from
            compareSwitch(data.from, "before")
            clickSwitch(data.x)
            compareSwitch(data.to, "after the click")
            compare(announced.count, 1, "one click, one announcement")
            compareDuration(2, 3, 4, "switching keeps the counts")
        }

        function test_ownerSwitches() {
            panel.enabled = false
            compareSwitch(false, "switched off by the owner")
            panel.enabled = true
            compareSwitch(true, "switched on by the owner")
            compare(announced.count, 0, "the owner's switching is not announced")
        }

        function test_wheelsLockedWhileOff() {
            panel.theHours = 3
            compareDuration(0, 3, 0, "written")
            clickSwitch(15)
            compareSwitch(false, "off")
            announced.clear()
            clickWheel("hour")
            dragWheel("minute", 50)
            compareDuration(0, 3, 0, "the wheels took nothing while off")
            compare(announced.count, 0)
            clickSwitch(50)
            compareSwitch(true, "on again")
            announced.clear()
            clickWheel("hour")
            compareDuration(0, 4, 0, "a click once on")
            compare(announced.count, 1)
        }

        // The user's turns are written into the counts and announced, one
        // announcement for each wheel that moved.
        function test_userTurns_data() {
            return [
                { "tag": "a click on the days", "wheel": "day", "at": [5, 6, 7], "expected": [6, 6, 7], "announced": 1 },
                { "tag": "a click on the minutes", "wheel": "minute", "at": [5, 6, 7], "expected": [5, 6, 8],
                  "announced": 1 },
                { "tag": "a click carrying into the hours", "wheel": "minute", "at": [5, 6, 59],
                  "expected": [5, 7, 0], "announced": 2 }
            ]
        }
        function test_userTurns(data) {
            panel.theDays = data.at[0]
            panel.theHours = data.at[1]
            panel.theMinutes = data.at[2]
            compareDuration(data.at[0], data.at[1], data.at[2], "written")
            clickWheel(data.wheel)
            compareDuration(data.expected[0], data.expected[1], data.expected[2], "clicked")
            compare(announced.count, data.announced)
        }

        function test_dragAnnounced() {
            panel.theMinutes = 30
            compareDuration(0, 0, 30, "written")
            dragWheel("minute", 2.2 * WheelProbe.spacing(wheel("minute")))
            verify(panel.theMinutes < 30, "a drag up brings the earlier minutes below, not " + panel.theMinutes)
            compare(panel.theMinutes, part("xaTimePicker").getMinutes())
            verify(announced.count >= 1)
        }

        function test_doOpSwitchesOnAndAnnounces() {
            panel.enabled = false
            panel.theHours = 5
            panel.doOp("any")
            compareSwitch(true, "after doOp")
            compareDuration(0, 5, 0, "after doOp")
            compare(announced.count, 1)
        }

        // The box above the wheels and the captions under their columns, at
        // the panel's own size of 250 by 270.
        function test_layout_data() {
            return [
                { "tag": "label", "part": "onOffBoxLabel", "at": { "x": 0, "y": 5, "width": 120, "height": 18 } },
                { "tag": "switch", "part": "onOffRect", "at": { "x": 130, "y": 5, "width": 65, "height": 20 } },
                { "tag": "frame", "part": "timePickerFrame", "at": { "x": 0, "y": 50, "width": 250, "height": 114 } },
                { "tag": "wheels", "part": "xaTimePicker", "at": { "x": 20, "y": 5, "width": 210, "height": 110 } },
                { "tag": "days", "part": "labelDays", "at": { "x": 20, "y": 118, "width": 70 } },
                { "tag": "hours", "part": "labelHours", "at": { "x": 90, "y": 118, "width": 70 } },
                { "tag": "minutes", "part": "labelMinutes", "at": { "x": 160, "y": 118, "width": 70 } }
            ]
        }
        function test_layout(data) {
            compare([panel.width, panel.height], [250, 270])
            var placed = part(data.part)
            verify(placed, data.part)
            for (var key in data.at)
                compare(placed[key], data.at[key], data.part + "." + key)
        }

        function test_zeroPad_data() {
            return [
                { "tag": "one digit", "num": 7, "count": 2, "text": "07" },
                { "tag": "longer than the count", "num": 123, "count": 2, "text": "123" },
                { "tag": "negative: zeros before the sign", "num": -5, "count": 3, "text": "0-5" }
            ]
        }
        function test_zeroPad(data) {
            compare(panel.zeroPad(data.num, data.count), data.text)
        }
    }
}
