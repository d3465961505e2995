import QtQuick 2.7
import QtTest 1.2
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "WheelProbe.js" as WheelProbe

// The duration and time wheel pickers as a caller places them: what their
// wheels show, their setters and steps, clicks, drags and flicks, and the
// no-past mode at a clock time the test sets.
Item {
    id: host

    width: 800
    height: 600

    Component {
        id: durationPicker

        XADurationPicker {
            width: 450
            height: 150
            fontSize: 24
        }
    }

    Component {
        id: timePicker

        XATimePicker {
            width: 300
            height: 150
            fontSize: 24
        }
    }

    // Hosts that set their picker while it is made, as a host does that
    // loads a stored value at its start.
    Component {
        id: durationSetWhileMade

        XADurationPicker {
            width: 450
            height: 150
            fontSize: 24
            Component.onCompleted: setDuration(120, 4, 8)
        }
    }

    Component {
        id: timeSetWhileMade

        XATimePicker {
            width: 300
            height: 150
            fontSize: 24
            Component.onCompleted: setTime(9, 41)
        }
    }

    TestCase {
        id: testCase

        readonly property var wheelsOf: ({ "duration": ["day", "hour", "minute"], "time": ["hour", "minute"] })

        function make(kind, properties) {
            var picker = createTemporaryObject(kind === "duration" ? durationPicker : timePicker, host, properties || {})
            verify(picker, kind)
            return picker
        }
        function wheel(picker, name) {
            return findChild(picker, name + "Path")
        }
        function wheelValue(picker, name) {
            return picker[name + "s"]
        }
        // Each row once per picker.
        function forBothPickers(rows) {
            var both = []
            for (var kind in wheelsOf) {
                rows.forEach(function (row) {
                    var copy = { "tag": kind + ": " + row.tag, "kind": kind }
                    for (var key in row) {
                        if (key !== "tag")
                            copy[key] = row[key]
                    }
                    both.push(copy)
                })
            }
            return both
        }
        function twoDigits(value) {
            return value < 10 ? "0" + value : "" + value
        }
        // What the wheel shows under the selection band, once it rests there.
        function compareShown(picker, name, expected) {
            var shownWheel = wheel(picker, name)
            tryVerify(function () { return !shownWheel.moving && WheelProbe.textAt(shownWheel, 0) === expected },
                      2000, name + " wheel shows " + expected + ", not " + WheelProbe.textAt(shownWheel, 0))
        }
        // The values and the entries that come to rest under the band.
        function compareValues(picker, expected, what) {
            for (var name in expected) {
                compare(wheelValue(picker, name), expected[name], what + ": " + name + "s")
                compare(findChild(wheel(picker, name).currentItem, "entryText").text, twoDigits(expected[name]),
                        what + ": the " + name + " entry")
            }
        }
        // A press, a slow drag along the wheel by `distance` (up is
        // positive) and a release at rest.
        function drag(picker, name, distance) {
            var dragged = wheel(picker, name)
            var x = dragged.x + dragged.pathX
            var y = picker.height / 2
            mousePress(picker, x, y)
            var steps = 10
            for (var i = 1; i <= steps; ++i)
                mouseMove(picker, x, y - distance * i / steps, 20)
            mouseRelease(picker, x, y - distance, Qt.LeftButton, Qt.NoModifier, 200)
        }
        function moveClockTo(hour, minute) {
            var now = new Date(XAGlobalsHandler.currentTimeMSecs())
            var target = new Date(now.getTime())
            target.setHours(hour, minute, 0, 0)
            if (target.getTime() <= now.getTime())
                target.setDate(target.getDate() + 1)
            testHost.advanceClock(target.getTime() - now.getTime())
        }

        name: "WheelPickers"
        when: windowShown

        function test_newPickerShowsZero_data() {
            return forBothPickers([{ "tag": "new" }])
        }
        function test_newPickerShowsZero(data) {
            var picker = make(data.kind)
            var expected = {}
            wheelsOf[data.kind].forEach(function (name) { expected[name] = 0 })
            compareValues(picker, expected, "a new picker")
            for (var name in expected)
                compareShown(picker, name, "00")
            compare(picker.getHours(), 0)
            compare(picker.getMinutes(), 0)
            compare(picker.getDays(), 0)
        }

        function test_valueSetWhileMadeStays_data() {
            return [
                { "tag": "duration", "made": durationSetWhileMade, "expected": { "day": 120, "hour": 4, "minute": 8 } },
                { "tag": "time", "made": timeSetWhileMade, "expected": { "hour": 9, "minute": 41 } }
            ]
        }
        function test_valueSetWhileMadeStays(data) {
            var picker = createTemporaryObject(data.made, host)
            verify(picker)
            compareValues(picker, data.expected, "set while made")
            for (var name in data.expected)
                compareShown(picker, name, twoDigits(data.expected[name]))
        }

        // Each setter from a picker that stands elsewhere, so a setter that
        // does nothing shows.
        function test_setters_data() {
            return [
                { "tag": "a duration", "kind": "duration", "call": "setDuration", "args": [2, 5, 30],
                  "expected": { "day": 2, "hour": 5, "minute": 30 } },
                { "tag": "days past the last entry", "kind": "duration", "call": "setDays", "args": [400],
                  "expected": { "day": 364 } },
                { "tag": "negative days", "kind": "duration", "call": "setDays", "args": [-1], "expected": { "day": 0 } },
                { "tag": "days as text", "kind": "duration", "call": "setDays", "args": ["120"],
                  "expected": { "day": 120 } },
                { "tag": "hours past 23", "kind": "duration", "call": "setHours", "args": [30], "expected": { "hour": 23 } },
                { "tag": "minutes past 59", "kind": "duration", "call": "setMinutes", "args": [75],
                  "expected": { "minute": 59 } },
                { "tag": "negative minutes", "kind": "duration", "call": "setMinutes", "args": [-5],
                  "expected": { "minute": 0 } },
                { "tag": "hours as two digits", "kind": "duration", "call": "setHours", "args": ["09"],
                  "expected": { "hour": 9 } },
                { "tag": "hours as no number", "kind": "duration", "call": "setHours", "args": ["x9"],
                  "expected": { "hour": 0 } },
                { "tag": "a time", "kind": "time", "call": "setTime", "args": [9, 5], "expected": { "hour": 9, "minute": 5 } },
                { "tag": "a time past the last entries", "kind": "time", "call": "setTime", "args": [30, 75],
                  "expected": { "hour": 23, "minute": 59 } },
                { "tag": "a negative time", "kind": "time", "call": "setTime", "args": [-3, -1],
                  "expected": { "hour": 0, "minute": 0 } },
                { "tag": "a time as text", "kind": "time", "call": "setTime", "args": ["09", "05"],
                  "expected": { "hour": 9, "minute": 5 } },
                { "tag": "a duration leaves no days", "kind": "time", "call": "setDuration", "args": [3, 10, 15],
                  "expected": { "hour": 10, "minute": 15 } },
                { "tag": "days do nothing", "kind": "time", "call": "setDays", "args": [3], "expected": { "hour": 12 } }
            ]
        }
        function test_setters(data) {
            var picker = make(data.kind)
            picker.setDuration(100, 12, 40)
            picker[data.call].apply(picker, data.args)
            compareValues(picker, data.expected, data.call + "(" + data.args + ")")
            for (var name in data.expected)
                compare(picker["get" + name.charAt(0).toUpperCase() + name.slice(1) + "s"](), data.expected[name])
            if (data.kind === "time")
                compare(picker.getDays(), 0)
        }

        function test_steps_data() {
            return [
                { "tag": "minutes carry into the hours", "kind": "duration", "at": [3, 5, 59], "step": "incrementMinutes",
                  "expected": [3, 6, 0] },
                { "tag": "the day's last minute", "kind": "duration", "at": [3, 23, 59], "step": "incrementMinutes",
                  "expected": [3, 0, 0] },
                { "tag": "back from the day's first minute", "kind": "duration", "at": [3, 0, 0],
                  "step": "decrementMinutes", "expected": [3, 23, 59] },
                { "tag": "back within the hour", "kind": "duration", "at": [3, 4, 30], "step": "decrementMinutes",
                  "expected": [3, 4, 29] },
                { "tag": "the last day", "kind": "duration", "at": [364, 2, 2], "step": "incrementDays",
                  "expected": [0, 2, 2] },
                { "tag": "back from the first day", "kind": "duration", "at": [0, 2, 2], "step": "decrementDays",
                  "expected": [364, 2, 2] },
                { "tag": "hours never carry into days", "kind": "duration", "at": [5, 23, 10], "step": "incrementHours",
                  "expected": [5, 0, 10] },
                { "tag": "hours back never borrow a day", "kind": "duration", "at": [5, 0, 10],
                  "step": "decrementHours", "expected": [5, 23, 10] },
                { "tag": "set up days", "kind": "duration", "at": [5, 6, 7], "step": "setUpDays", "expected": [0, 6, 7] },
                { "tag": "into the next hour", "kind": "time", "at": [0, 22, 59], "step": "incrementMinutes",
                  "expected": [0, 23, 0] },
                { "tag": "past midnight", "kind": "time", "at": [0, 23, 59], "step": "incrementMinutes",
                  "expected": [0, 0, 0] },
                { "tag": "back before midnight", "kind": "time", "at": [0, 0, 0], "step": "decrementMinutes",
                  "expected": [0, 23, 59] },
                { "tag": "the last hour", "kind": "time", "at": [0, 23, 10], "step": "incrementHours",
                  "expected": [0, 0, 10] },
                { "tag": "set up days sets up the hours", "kind": "time", "at": [0, 10, 15], "step": "setUpDays",
                  "expected": [0, 0, 15] }
            ]
        }
        function test_steps(data) {
            var picker = make(data.kind)
            picker.setDuration(data.at[0], data.at[1], data.at[2])
            picker[data.step]()
            var expected = { "hour": data.expected[1], "minute": data.expected[2] }
            if (data.kind === "duration")
                expected.day = data.expected[0]
            compareValues(picker, expected, data.step)
        }

        // The duration picker steps a clicked wheel forward, whichever of
        // its entries on show was clicked.
        function test_durationClicks_data() {
            var rows = []
            wheelsOf.duration.forEach(function (name) {
                [[0, "the current entry"], [1, "the entry above"], [-1, "the entry below"]].forEach(function (place) {
                    rows.push({ "tag": name + ", " + place[1], "wheel": name, "steps": place[0] })
                })
            })
            return rows
        }
        function test_durationClicks(data) {
            var picker = make("duration", { "enabled": true })
            picker.setDuration(10, 10, 10)
            compareShown(picker, data.wheel, "10")
            var entry = WheelProbe.entryAt(wheel(picker, data.wheel), data.steps)
            verify(entry, "an entry stands there")
            mouseClick(entry)
            var expected = { "day": 10, "hour": 10, "minute": 10 }
            expected[data.wheel] = 11
            compareValues(picker, expected, "a click")
        }

        // The time picker steps by the picker's half: forward at or above
        // the centre line, back below it.
        function test_timeClicks_data() {
            return [
                { "tag": "hours, just above the centre", "wheel": "hour", "at": [9, 30], "dy": -5, "expected": [10, 30] },
                { "tag": "hours, on the centre line", "wheel": "hour", "at": [9, 30], "dy": 0, "expected": [10, 30] },
                { "tag": "hours, just below the centre", "wheel": "hour", "at": [9, 30], "dy": 5, "expected": [8, 30] },
                { "tag": "hours, the entry above", "wheel": "hour", "at": [9, 30], "entry": 1, "expected": [10, 30] },
                { "tag": "hours, the entry below", "wheel": "hour", "at": [9, 30], "entry": -1, "expected": [8, 30] },
                { "tag": "minutes into the next hour", "wheel": "minute", "at": [22, 59], "dy": -5, "expected": [23, 0] },
                { "tag": "minutes past midnight", "wheel": "minute", "at": [23, 59], "dy": -5, "expected": [0, 0] },
                { "tag": "minutes back before midnight", "wheel": "minute", "at": [0, 0], "dy": 5, "expected": [23, 59] },
                { "tag": "minutes, the entry below", "wheel": "minute", "at": [10, 10], "entry": -1, "expected": [10, 9] }
            ]
        }
        function test_timeClicks(data) {
            var picker = make("time")
            picker.setTime(data.at[0], data.at[1])
            compareShown(picker, data.wheel, twoDigits(data.wheel === "hour" ? data.at[0] : data.at[1]))
            var clicked = wheel(picker, data.wheel)
            if (data.entry !== undefined) {
                var entry = WheelProbe.entryAt(clicked, data.entry)
                verify(entry, "an entry stands there")
                mouseClick(entry)
            } else {
                mouseClick(picker, clicked.x + clicked.pathX, picker.height / 2 + data.dy)
            }
            compareValues(picker, { "hour": data.expected[0], "minute": data.expected[1] }, "a click")
        }

        // The duration picker takes no input while its own flag is off; the
        // time picker turns either way.
        function test_input_data() {
            return [
                { "tag": "duration, off", "kind": "duration", "enabled": false, "turns": false },
                { "tag": "duration, on", "kind": "duration", "enabled": true, "turns": true },
                { "tag": "time, off", "kind": "time", "enabled": false, "turns": true },
                { "tag": "time, on", "kind": "time", "enabled": true, "turns": true }
            ]
        }
        function test_input(data) {
            var picker = make(data.kind, { "enabled": data.enabled })
            picker.setTime(10, 10)
            compareShown(picker, "hour", "10")
            mouseClick(WheelProbe.entryAt(wheel(picker, "hour"), 1))
            compareValues(picker, { "hour": data.turns ? 11 : 10 }, "a click")
            drag(picker, "minute", 2.5 * WheelProbe.spacing(wheel(picker, "minute")))
            tryVerify(function () { return !wheel(picker, "minute").moving })
            if (data.turns)
                verify(picker.minutes < 10, "a drag up brings the earlier minutes below, not " + picker.minutes)
            else
                compareValues(picker, { "minute": 10 }, "a drag")
        }

        // Only the steps carry: a drag across the minutes' wrap leaves the
        // hours.
        function test_dragAcrossTheWrap_data() {
            return forBothPickers([{ "tag": "minutes" }])
        }
        function test_dragAcrossTheWrap(data) {
            var picker = make(data.kind, { "enabled": true })
            picker.setTime(10, 1)
            compareShown(picker, "minute", "01")
            drag(picker, "minute", 3 * WheelProbe.spacing(wheel(picker, "minute")))
            tryVerify(function () { return !wheel(picker, "minute").moving })
            verify(picker.minutes >= 57, "the drag turned back past 00, to " + picker.minutes)
            compare(picker.hours, 10)
        }

        // A click that comes while the wheel still settles after a drag
        // stops it where it is and steps nothing.
        function test_clickWhileMoving_data() {
            return forBothPickers([{ "tag": "minutes" }])
        }
        function test_clickWhileMoving(data) {
            var picker = make(data.kind, { "enabled": true })
            var minutes = wheel(picker, "minute")
            picker.setTime(10, 10)
            compareShown(picker, "minute", "10")
            drag(picker, "minute", 2.4 * WheelProbe.spacing(minutes))
            verify(minutes.moving, "the wheel settles after the drag")
            var settling = minutes.currentIndex
            mouseClick(picker, minutes.x + minutes.pathX, picker.height / 2 - 5)
            tryVerify(function () { return !minutes.moving })
            compare(picker.minutes, settling)
        }

        function test_noPastMode_data() {
            return forBothPickers([
                { "tag": "turned on", "onAtCreation": false },
                { "tag": "on from creation", "onAtCreation": true }
            ])
        }
        function test_noPastMode(data) {
            moveClockTo(14, 20)
            var picker = make(data.kind, { "disablePastTime": data.onAtCreation })
            picker.disablePastTime = true
            compare(picker.currentHours, 14)
            compare(picker.currentMinutes, 20)
            compare(wheel(picker, "hour").count, 10)
            compare(wheel(picker, "minute").count, 40)
            compareValues(picker, { "hour": 14, "minute": 20 }, "the creation time")
            compareShown(picker, "hour", "14")
            compare(WheelProbe.textAt(wheel(picker, "hour"), -1), "23", "the hour wheel ends at 23")
            compareShown(picker, "minute", "20")
            compare(WheelProbe.textAt(wheel(picker, "minute"), -1), "59", "the minute wheel ends at 59")

            picker.setTime(9, 0)
            compareValues(picker, { "hour": 14, "minute": 20 }, "a time before creation")
            compare(picker.getHours(), 0)
            compare(picker.getMinutes(), 0)

            picker.setTime(16, 45)
            compareValues(picker, { "hour": 16, "minute": 45 }, "a later time")
            compare(picker.getHours(), 2)
            compare(picker.getMinutes(), 45)
            compare(wheel(picker, "minute").count, 60, "past the creation hour every minute")

            picker.setTime(15, 0)
            picker.decrementMinutes()
            compareValues(picker, { "hour": 14, "minute": 59 }, "back into the creation hour")
            compare(wheel(picker, "minute").count, 40)
            picker.incrementMinutes()
            compareValues(picker, { "hour": 15, "minute": 0 }, "on out of it")

            picker.setHours(9)
            compare(picker.hours, 14)
            compare(picker.getHours(), 0)
        }

        // Turning the mode off and on again ends, and leaves wheels that
        // step as before.
        function test_noPastModeToggled_data() {
            return forBothPickers([{ "tag": "twice" }])
        }
        function test_noPastModeToggled(data) {
            moveClockTo(14, 20)
            var picker = make(data.kind)
            picker.setTime(14, 59)
            picker.disablePastTime = true
            picker.disablePastTime = false
            compare(wheel(picker, "hour").count, 24)
            compare(wheel(picker, "minute").count, 60)
            picker.disablePastTime = true
            picker.setTime(14, 59)
            picker.incrementMinutes()
            compareValues(picker, { "hour": 15, "minute": 0 }, "a step after the toggles")
        }

        // Only the entries on the path are made, however far the 365 days
        // turn: fast flicks in a low picker, each stopped by the next. A
        // drag follows the wheel's path only, so each flick is short.
        function test_liveEntriesWhileFlicking() {
            var picker = make("duration", { "enabled": true, "height": 40, "fontSize": 8 })
            var days = wheel(picker, "day")
            var travelled = 0
            var most = 0
            var x = days.x + days.pathX
            var y = picker.height / 2
            for (var flick = 0; flick < 10 && travelled < 365; ++flick) {
                mousePress(picker, x, y)
                for (var i = 1; i <= 3; ++i)
                    mouseMove(picker, x, y - 10 * i)
                mouseRelease(picker, x, y - 30)
                var previous = days.currentIndex
                for (var frame = 0; frame < 30 && days.moving; ++frame) {
                    wait(16)
                    most = Math.max(most, WheelProbe.entries(days).length)
                    var turn = (days.currentIndex - previous + 365) % 365
                    travelled += Math.min(turn, 365 - turn)
                    previous = days.currentIndex
                }
            }
            verify(travelled >= 365, "the flicks turned all the days, not only " + travelled)
            verify(most <= 7, most + " entries lived at once")
        }

        function test_selectionBand_data() {
            return forBothPickers([
                { "tag": "off", "enabled": false, "band": "#55555555", "lines": "#555555" },
                { "tag": "on", "enabled": true, "band": "#55347bf5", "lines": "#347bf5" }
            ])
        }
        function test_selectionBand(data) {
            var picker = make(data.kind, { "enabled": data.enabled })
            var band = findChild(picker, "selectionMarker")
            verify(Qt.colorEqual(band.color, data.band), "band " + band.color)
            verify(Qt.colorEqual(findChild(picker, "topDividerSelectionMarker").color, data.lines))
            verify(Qt.colorEqual(findChild(picker, "bottomDividerSelectionMarker").color, data.lines))
        }

        // Where the bars, dividers, wheels and band stand in a duration
        // picker 450 wide and a time picker 300 wide, both 150 high: the
        // duration picker's columns at the thirds, the time picker's halves.
        // What is centred lands on whole pixels.
        function test_layout_data() {
            return [
                { "tag": "duration: left bar", "kind": "duration", "part": "middleSliderMarkerLeft",
                  "at": { "x": 146, "y": 1, "width": 9, "height": 148 } },
                { "tag": "duration: left divider", "kind": "duration", "part": "middleDividerLeft",
                  "at": { "x": 150, "width": 1, "height": 150 } },
                { "tag": "duration: right bar", "kind": "duration", "part": "middleSliderMarkerRight",
                  "at": { "x": 296, "width": 9 } },
                { "tag": "duration: right divider", "kind": "duration", "part": "middleDividerRight",
                  "at": { "x": 300, "width": 1 } },
                { "tag": "duration: days", "kind": "duration", "part": "dayPath",
                  "at": { "x": 0, "width": 150, "height": 150, "pathX": 77, "entryWidth": 150 } },
                { "tag": "duration: hours", "kind": "duration", "part": "hourPath",
                  "at": { "x": 150, "width": 150, "pathX": 75, "entryWidth": 150 } },
                { "tag": "duration: minutes reach past the edge", "kind": "duration", "part": "minutePath",
                  "at": { "x": 300, "width": 225, "pathX": 75, "entryWidth": 150 } },
                { "tag": "duration: right edge bar", "kind": "duration", "part": "rightSliderMarker",
                  "at": { "x": 443, "y": 1, "width": 6, "radius": 3 } },
                { "tag": "duration: band", "kind": "duration", "part": "selectionMarker",
                  "at": { "x": 1, "y": 59, "width": 448, "height": 31 } },
                { "tag": "time: middle bar", "kind": "time", "part": "middleSliderMarker",
                  "at": { "x": 145, "y": 1, "width": 9, "height": 148 } },
                { "tag": "time: middle divider", "kind": "time", "part": "middleDivider",
                  "at": { "x": 149, "width": 1, "height": 150 } },
                { "tag": "time: hours", "kind": "time", "part": "hourPath",
                  "at": { "x": 0, "width": 150, "pathX": 75, "entryWidth": 150 } },
                { "tag": "time: minutes", "kind": "time", "part": "minutePath",
                  "at": { "x": 150, "width": 150, "pathX": 75, "entryWidth": 150 } },
                { "tag": "time: left edge bar", "kind": "time", "part": "leftSliderMarker",
                  "at": { "x": 1, "width": 6, "radius": 3 } },
                { "tag": "time: top shadow", "kind": "time", "part": "topShadow",
                  "at": { "x": 3, "y": 1, "width": 294, "height": 1 } },
                { "tag": "time: bottom shadow", "kind": "time", "part": "bottomShadow",
                  "at": { "x": 3, "y": 148, "width": 294, "height": 1 } }
            ]
        }
        function test_layout(data) {
            var picker = make(data.kind)
            compare([picker.width, picker.height], [data.kind === "duration" ? 450 : 300, 150])
            var placed = findChild(picker, data.part)
            verify(placed, data.part)
            for (var key in data.at)
                compare(placed[key], data.at[key], data.part + "." + key)
            var wheelEntries = WheelProbe.entries(placed)
            for (var i = 0; i < wheelEntries.length && data.at.entryWidth !== undefined; ++i)
                compare(wheelEntries[i].width, data.at.entryWidth, "an entry's width")
        }

        function test_minimumWidth_data() {
            return forBothPickers([{ "tag": "too narrow" }])
        }
        function test_minimumWidth(data) {
            var picker = make(data.kind, { "width": 10 })
            var twoDigits = findChild(picker, "measureText").width
            verify(twoDigits > 5)
            compare(picker.width, 2 * twoDigits)
            picker.width = 12
            compare(picker.width, 2 * twoDigits)
        }

        // The background as the screen shows it, near the top where no
        // entry stands: the style's gradient, or the plain colour without.
        function test_background_data() {
            return forBothPickers([
                { "tag": "gradient", "gradientBgOn": true },
                { "tag": "plain", "gradientBgOn": false }
            ])
        }
        function test_background(data) {
            var picker = make(data.kind, { "bgColor": "#ff0000", "gradientBgOn": data.gradientBgOn })
            var spot = [picker.width / 4 + 20, 5]
            if (data.gradientBgOn) {
                tryVerify(function () {
                    var shown = screenPixels.pixel(picker, spot[0], spot[1])
                    return Math.abs(shown.r - 0xc3 / 255) < 0.02 && shown.r === shown.g
                }, 2000, "the style's grey gradient")
            } else {
                tryVerify(function () { return Qt.colorEqual(screenPixels.pixel(picker, spot[0], spot[1]), "#ff0000") },
                          2000, "the plain colour")
            }
        }
    }
}
