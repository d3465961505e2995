import QtQuick 2.7
import QtTest 1.2

// The repeat rule pickers of the inspector and of the repeat pop-over: the
// rule text both build and read, their controls under real clicks, and what
// the in-place picker hands to the controller.
Item {
    id: host

    // What the inspector that hosts the in-place picker offers it by name.
    property font labelFont: QtHandler.lightFont(13)
    property color activatedTextColor: "black"
    property color markerActiveColor: "#4d9ade"
    property color markerTextColor: "#2b6cb0"

    width: 800
    height: 600

    Component {
        id: pickerLoader

        Loader {
        }
    }

    TestCase {
        id: testCase

        readonly property var sources: ({
            "inplace": "qrc:/QMLUI/Map/PickerRepeat.qml",
            "popover": "qrc:/QMLUI/imports/XAComponents/XAQMLRepeatDatePicker.qml"
        })
        readonly property var stateNames: ["repeaterTypeSegmentSelected", "repeatInterval", "weekdayCheckPattern",
            "monthlySegmentSelected", "dayOfMonthCheck", "yearlySegmentSelected", "monthInYearCheck",
            "dayInYearCheck"]
        // A state unlike every rule of the tables, so that a read shows.
        readonly property var otherState: ({
            "repeaterTypeSegmentSelected": 1, "repeatInterval": 57, "weekdayCheckPattern": "0011001",
            "monthlySegmentSelected": 4, "dayOfMonthCheck": 29, "yearlySegmentSelected": 5, "monthInYearCheck": 7,
            "dayInYearCheck": 30
        })

        function makePicker(variant) {
            var loader = createTemporaryObject(pickerLoader, host, { "source": sources[variant] })
            verify(loader && loader.item, variant)
            return loader.item
        }

        // Each row once per picker.
        function forBothPickers(rows) {
            var both = []
            for (var variant in sources) {
                rows.forEach(function (row) {
                    var copy = { "tag": variant + ": " + row.tag, "variant": variant }
                    for (var key in row) {
                        if (key !== "tag")
                            copy[key] = row[key]
                    }
                    both.push(copy)
                })
            }
            return both
        }

        // As each host presets: the inspector through the picker's function,
        // the pop-over's form through a value no rule has.
        function preset(picker, rule) {
            if (typeof picker.presetRule === "function") {
                picker.presetRule(rule)
            } else {
                picker.dtsRepeatString = "-"
                picker.dtsRepeatString = rule
            }
        }

        function setState(picker, state) {
            for (var name in state)
                picker[name] = state[name]
        }

        function compareState(picker, expected, what) {
            for (var name in expected)
                compare(picker[name], expected[name], what + ": " + name)
        }

        function findNamed(item, name) {
            if (item.objectName === name)
                return item
            for (var i = 0; i < item.children.length; ++i) {
                var found = findNamed(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function named(picker, name) {
            var item = findNamed(picker, name)
            verify(item, name)
            return item
        }

        function isText(item) {
            return String(item).indexOf("QQuickText(") === 0
        }

        // The visible text items below an item, depth first.
        function textsBelow(item, found) {
            if (!item.visible)
                return found
            if (isText(item))
                found.push(item)
            for (var i = 0; i < item.children.length; ++i)
                textsBelow(item.children[i], found)
            return found
        }

        // The labels a strip shows, left to right.
        function stripLabels(strip) {
            waitForItemPolished(strip)
            var texts = textsBelow(strip.contentItem, [])
            texts.sort(function (a, b) {
                return a.mapToItem(strip, 0, 0).x - b.mapToItem(strip, 0, 0).x
            })
            return texts.map(function (text) {
                return text.text
            })
        }

        function clickCell(picker, stripName, label) {
            var strip = named(picker, stripName)
            waitForItemPolished(strip)
            var cell = textsBelow(strip.contentItem, []).filter(function (text) {
                return text.text === label
            })[0]
            verify(cell, stripName + " shows " + label)
            mouseClick(cell)
        }

        function clickKind(picker, label) {
            clickCell(picker, "segmentGrid", label)
        }

        // The row of a list at an index, scrolled into view.
        function rowAt(picker, listName, index) {
            var list = named(picker, listName)
            waitForItemPolished(list)
            list.positionViewAtIndex(index, ListView.Beginning)
            var row = list.itemAtIndex(index)
            verify(row, listName + " row " + index)
            return row
        }

        // A click on a row where it takes one: the whole row in place, the
        // check box in the pop-over.
        function chooseRow(picker, listName, index) {
            var row = rowAt(picker, listName, index)
            mouseClick(findNamed(row, "checkBox"))
        }

        function checkedRows(picker, listName) {
            var list = named(picker, listName)
            var checked = []
            for (var index = 0; index < list.count; ++index) {
                if (list.itemAtIndex(index) === null)
                    list.positionViewAtIndex(index, ListView.Beginning)
                if (list.itemAtIndex(index).checked)
                    checked.push(index)
            }
            return checked
        }

        function countBuilds(picker) {
            var counter = { "count": 0 }
            picker.repeatStringResultUpdated.connect(function () {
                ++counter.count
            })
            return counter
        }

        function weekdayPattern(bits) {
            var pattern = ""
            for (var day = 0; day < 7; ++day)
                pattern += (bits >> day) & 1 ? "1" : "0"
            return pattern
        }

        function cleanup() {
            handedRules.take()
            sceneLanguage.use("")
        }

        function test_examples_data() {
            return forBothPickers([
                { "tag": "no repeat", "text": "", "state": { "repeaterTypeSegmentSelected": 0 } },
                { "tag": "every day", "text": "d01", "state": { "repeaterTypeSegmentSelected": 1, "repeatInterval": 1 } },
                { "tag": "every 3 days", "text": "d03",
                  "state": { "repeaterTypeSegmentSelected": 1, "repeatInterval": 3 } },
                { "tag": "every 2 weeks on Monday and Friday", "text": "w02:0100010",
                  "state": { "repeaterTypeSegmentSelected": 2, "repeatInterval": 2, "weekdayCheckPattern": "0100010" } },
                { "tag": "every month on the 15th", "text": "m01:0:14",
                  "state": { "repeaterTypeSegmentSelected": 3, "repeatInterval": 1, "monthlySegmentSelected": 0,
                             "dayOfMonthCheck": 15 } },
                { "tag": "every 3 months on the 2nd Friday", "text": "m03:2:05",
                  "state": { "repeaterTypeSegmentSelected": 3, "repeatInterval": 3, "monthlySegmentSelected": 2,
                             "dayOfMonthCheck": 6 } },
                { "tag": "every year on 25 December", "text": "y01:0:11:24",
                  "state": { "repeaterTypeSegmentSelected": 4, "repeatInterval": 1, "yearlySegmentSelected": 0,
                             "monthInYearCheck": 12, "dayInYearCheck": 25 } },
                { "tag": "every year on the 4th Thursday of November", "text": "y01:4:10:04",
                  "state": { "repeaterTypeSegmentSelected": 4, "repeatInterval": 1, "yearlySegmentSelected": 4,
                             "monthInYearCheck": 11, "dayInYearCheck": 5 } }
            ])
        }

        // Each example built from its state, and read back into it.
        function test_examples(data) {
            var building = makePicker(data.variant)
            setState(building, data.state)
            building.updateDtsRepeatString()
            compare(building.dtsRepeatChanged, data.text)

            var reading = makePicker(data.variant)
            setState(reading, otherState)
            preset(reading, data.text)
            compareState(reading, data.state, "read " + data.text)
            compare(named(reading, "segmentGrid").currentIndex, data.state.repeaterTypeSegmentSelected)
        }

        function test_roundTrip_data() {
            return forBothPickers([{ "tag": "every kind, interval and entry" }])
        }

        // Every text built with an interval of 1 to 99 and every entry reads
        // back into the same state, which builds the same text again.
        function test_roundTrip(data) {
            var picker = makePicker(data.variant)
            var states = []
            for (var interval = 1; interval <= 99; ++interval) {
                states.push({ "repeaterTypeSegmentSelected": 1, "repeatInterval": interval })
                states.push({ "repeaterTypeSegmentSelected": 2, "repeatInterval": interval,
                              "weekdayCheckPattern": weekdayPattern(interval) })
                states.push({ "repeaterTypeSegmentSelected": 3, "repeatInterval": interval,
                              "monthlySegmentSelected": interval % 6, "dayOfMonthCheck": 1 + interval % 7 })
                states.push({ "repeaterTypeSegmentSelected": 4, "repeatInterval": interval,
                              "yearlySegmentSelected": interval % 6, "monthInYearCheck": 1 + interval % 12,
                              "dayInYearCheck": 1 + interval % 7 })
            }
            for (var bits = 0; bits < 128; ++bits)
                states.push({ "repeaterTypeSegmentSelected": 2, "repeatInterval": 1 + bits % 99,
                              "weekdayCheckPattern": weekdayPattern(bits) })
            for (var cycle = 0; cycle <= 5; ++cycle) {
                for (var entry = 1; entry <= (cycle === 0 ? 31 : 7); ++entry) {
                    states.push({ "repeaterTypeSegmentSelected": 3, "repeatInterval": 12,
                                  "monthlySegmentSelected": cycle, "dayOfMonthCheck": entry })
                    for (var month = 1; month <= 12; ++month)
                        states.push({ "repeaterTypeSegmentSelected": 4, "repeatInterval": 99,
                                      "yearlySegmentSelected": cycle, "monthInYearCheck": month,
                                      "dayInYearCheck": entry })
                }
            }
            var lengths = [0, 3, 11, 8, 11]
            states.forEach(function (state) {
                setState(picker, state)
                picker.updateDtsRepeatString()
                var text = picker.dtsRepeatChanged
                compare(text.length, lengths[state.repeaterTypeSegmentSelected], text)
                setState(picker, otherState)
                preset(picker, text)
                compareState(picker, state, text)
                picker.updateDtsRepeatString()
                compare(picker.dtsRepeatChanged, text)
            })
        }

        function test_parser_data() {
            return forBothPickers([
                { "tag": "empty", "text": "", "read": { "repeaterTypeSegmentSelected": 0 } },
                { "tag": "two characters", "text": "d7", "read": { "repeaterTypeSegmentSelected": 0 } },
                { "tag": "unknown kind", "text": "x05", "read": { "repeaterTypeSegmentSelected": 0, "repeatInterval": 5 } },
                { "tag": "weekly cut short", "text": "w02:01",
                  "read": { "repeaterTypeSegmentSelected": 2, "repeatInterval": 2 } },
                { "tag": "monthly", "text": "m03:2:05",
                  "read": { "repeaterTypeSegmentSelected": 3, "repeatInterval": 3, "monthlySegmentSelected": 2,
                            "dayOfMonthCheck": 6 } },
                { "tag": "yearly", "text": "y01:0:11:24",
                  "read": { "repeaterTypeSegmentSelected": 4, "repeatInterval": 1, "yearlySegmentSelected": 0,
                            "monthInYearCheck": 12, "dayInYearCheck": 25 } },
                { "tag": "monthly without a day", "text": "m01:2:",
                  "read": { "repeaterTypeSegmentSelected": 3, "repeatInterval": 1, "monthlySegmentSelected": 2,
                            "dayOfMonthCheck": 0 } },
                { "tag": "interval 00", "text": "d00", "read": { "repeaterTypeSegmentSelected": 1, "repeatInterval": 0 } }
            ])
        }

        // A read changes only what its text carries, builds nothing and
        // leaves the pending rule.
        function test_parser(data) {
            var picker = makePicker(data.variant)
            setState(picker, otherState)
            picker.dtsRepeatChanged = "pending"
            var builds = countBuilds(picker)
            preset(picker, data.text)

            var expected = {}
            for (var name in otherState)
                expected[name] = name in data.read ? data.read[name] : otherState[name]
            compareState(picker, expected, data.text)
            compare(named(picker, "segmentGrid").currentIndex, data.read.repeaterTypeSegmentSelected)
            compare(named(picker, "repeatDaySpecifierInputNumber").text, String(picker.repeatInterval))
            compare(picker.dtsRepeatChanged, "pending")
            compare(builds.count, 0)
        }

        function test_freshDefaults_data() {
            return forBothPickers([{ "tag": "never preset" }])
        }

        // On a picker never preset each kind builds from the defaults, once per click.
        function test_freshDefaults(data) {
            var picker = makePicker(data.variant)
            var builds = countBuilds(picker)
            var kinds = [["Daily", "d01"], ["Weekly", "w01:1000000"], ["Monthly", "m01:1:00"], ["Yearly", "y01:1:00:00"],
                         ["None", ""]]
            kinds.forEach(function (kind, done) {
                clickKind(picker, kind[0])
                compare(picker.dtsRepeatChanged, kind[1], kind[0])
                compare(builds.count, done + 1, kind[0])
            })
            // Clicking the current kind builds again.
            clickKind(picker, "None")
            compare(builds.count, kinds.length + 1)
            compare(handedRules.take(), [])
        }

        function test_kindsKeepTheirSettings_data() {
            return forBothPickers([{ "tag": "weekly, monthly, weekly" }])
        }

        function test_kindsKeepTheirSettings(data) {
            var picker = makePicker(data.variant)
            clickKind(picker, "Weekly")
            chooseRow(picker, "treeView", 1)
            mouseClick(named(picker, "repeatDaySpecifierButtonRightControl"))
            compare(picker.dtsRepeatChanged, "w02:1100000")
            clickKind(picker, "Monthly")
            compare(picker.dtsRepeatChanged, "m02:1:00")
            verify(!named(picker, "repeatWeeklyDetailControl").visible)
            verify(named(picker, "repeatMonthlyDetailControl").visible)
            compare(named(picker, "periodeQualifierText").text, "Months")
            clickKind(picker, "Weekly")
            compare(picker.dtsRepeatChanged, "w02:1100000")
            clickKind(picker, "None")
            verify(!named(picker, "repeatDaySpecifierControl").visible)
            verify(!named(picker, "repeatWeeklyDetailControl").visible)
        }

        function test_cycleChanges_data() {
            return forBothPickers([
                { "tag": "monthly day to 2nd", "kind": "Monthly", "strip": "segmentGridMonthlyCycle",
                  "list": "treeViewMonthly", "month": -1,
                  "rules": ["m01:0:", "m01:0:14", "m01:2:", "m01:2:02"] },
                { "tag": "yearly day to 2nd", "kind": "Yearly", "strip": "segmentGridYearlyCycle",
                  "list": "treeViewYearly", "month": 2,
                  "rules": ["y01:0:00:", "y01:0:02:14", "y01:2:02:", "y01:2:02:02"] }
            ])
        }

        // Between the days of the month and the weekdays no day stays chosen:
        // the rule waits for one, and nothing is handed over meanwhile.
        function test_cycleChanges(data) {
            var picker = makePicker(data.variant)
            clickKind(picker, data.kind)
            clickCell(picker, data.strip, "Day")
            compare(picker.dtsRepeatChanged, data.rules[0])
            compare(named(picker, data.list).count, 31)
            if (data.month >= 0)
                chooseRow(picker, "treeViewMonthInYearly", data.month)
            chooseRow(picker, data.list, 14)
            compare(picker.dtsRepeatChanged, data.rules[1])
            clickCell(picker, data.strip, "2nd")
            compare(picker.dtsRepeatChanged, data.rules[2])
            compare(named(picker, data.list).count, 7)
            compare(checkedRows(picker, data.list), [])
            chooseRow(picker, data.list, 2)
            compare(picker.dtsRepeatChanged, data.rules[3])
            // Between two ordinals the weekday stays.
            clickCell(picker, data.strip, "4th")
            compare(checkedRows(picker, data.list), [2])
            compare(picker.dtsRepeatChanged, data.rules[3].replace(":2:", ":4:"))
            // The current cycle changes nothing.
            var builds = countBuilds(picker)
            clickCell(picker, data.strip, "4th")
            compare(builds.count, 0)
            compare(handedRules.take(), [])
        }

        function test_intervalStepper_data() {
            return forBothPickers([
                { "tag": "up stops at 99", "preset": "d98", "button": "repeatDaySpecifierButtonRightControl",
                  "shown": ["99", "99"] },
                { "tag": "down stops at 1", "preset": "d02", "button": "repeatDaySpecifierButtonLeftControl",
                  "shown": ["1", "1"] },
                { "tag": "down from 00", "preset": "d00", "button": "repeatDaySpecifierButtonLeftControl",
                  "shown": ["1", "1"] },
                { "tag": "up from 00", "preset": "d00", "button": "repeatDaySpecifierButtonRightControl",
                  "shown": ["1", "2"] }
            ])
        }

        // Each step builds, also where the interval stays.
        function test_intervalStepper(data) {
            var picker = makePicker(data.variant)
            preset(picker, data.preset)
            var builds = countBuilds(picker)
            data.shown.forEach(function (shown, step) {
                mouseClick(named(picker, data.button))
                compare(named(picker, "repeatDaySpecifierInputNumber").text, shown)
                compare(picker.repeatInterval, Number(shown))
                compare(picker.dtsRepeatChanged, "d" + (shown.length < 2 ? "0" : "") + shown)
                compare(builds.count, step + 1)
            })
        }

        function test_weekdayClickTarget_data() {
            return [
                { "tag": "inplace: the name toggles", "variant": "inplace", "byName": "1100000" },
                { "tag": "popover: only the check box toggles", "variant": "popover", "byName": "1000000" }
            ]
        }

        function test_weekdayClickTarget(data) {
            var picker = makePicker(data.variant)
            clickKind(picker, "Weekly")
            var monday = rowAt(picker, "treeView", 1)
            var name = textsBelow(monday, [])[0]
            compare(name.text, "Monday")
            mouseClick(name)
            compare(picker.weekdayCheckPattern, data.byName)
            // The last checked day goes like any other.
            chooseRow(picker, "treeView", 0)
            if (data.byName === "1100000")
                chooseRow(picker, "treeView", 1)
            compare(picker.weekdayCheckPattern, "0000000")
            compare(checkedRows(picker, "treeView"), [])
        }

        // Set hands over the rule the picker shows: the preset while no click
        // has built one since, else the built one; Clear the empty rule.
        function test_setAndClear() {
            var picker = makePicker("inplace")
            var set = named(picker, "repeatSetButton")
            var clear = named(picker, "repeatClearButton")
            preset(picker, "w02:0100010")
            mouseClick(set)
            compare(handedRules.take(), ["w02:0100010"])

            // Another task with the same rule: the earlier click is set aside.
            clickKind(picker, "Daily")
            compare(handedRules.take(), [])
            preset(picker, "w02:0100010")
            compare(named(picker, "segmentGrid").currentIndex, 2)
            mouseClick(set)
            compare(handedRules.take(), ["w02:0100010"])

            clickKind(picker, "Monthly")
            clickCell(picker, "segmentGridMonthlyCycle", "2nd")
            chooseRow(picker, "treeViewMonthly", 5)
            mouseClick(set)
            compare(handedRules.take(), ["m02:2:05"])

            mouseClick(clear)
            compare(handedRules.take(), [""])
            preset(picker, "")
            compare(named(picker, "segmentGrid").currentIndex, 0)
            verify(!named(picker, "repeatDaySpecifierControl").visible)
            verify(!named(picker, "repeatMonthlyDetailControl").visible)
        }

        function test_showingMarksTheKind_data() {
            return forBothPickers([{ "tag": "hidden and shown" }])
        }

        function test_showingMarksTheKind(data) {
            var picker = makePicker(data.variant)
            picker.visible = false
            picker.repeaterTypeSegmentSelected = 4
            picker.visible = true
            compare(named(picker, "segmentGrid").currentIndex, 4)
            verify(named(picker, "repeatYearlyDetailControl").visible)
            compare(named(picker, "periodeQualifierText").text, "Years")
        }

        function test_translatedStrips_data() {
            var german = { "kinds": ["Keine", "Tag", "Woche", "Monat", "Jahr"],
                           "cycles": ["Tag", "1.", "2.", "3.", "4.", "5."] }
            var frenchCycles = ["Jour", "1er", "2ème", "3ème", "4ème", "5ème"]
            return [
                { "tag": "inplace: German", "variant": "inplace", "language": "de", "kinds": german.kinds,
                  "cycles": german.cycles, "period": "Monate" },
                { "tag": "popover: German", "variant": "popover", "language": "de", "kinds": german.kinds,
                  "cycles": german.cycles, "period": "Monate" },
                { "tag": "inplace: French", "variant": "inplace", "language": "fr",
                  "kinds": ["Aucune", "Quotidien", "Hebdomadaire", "Mensuel", "Annuel"], "cycles": frenchCycles,
                  "period": "Mois" },
                { "tag": "popover: French", "variant": "popover", "language": "fr",
                  "kinds": ["Aucune", "Jours", "Semaines", "Mois", "Années"], "cycles": frenchCycles,
                  "period": "Mois" }
            ]
        }

        // The kinds in the picker's own words; the cycles and the interval
        // row's period alike in both.
        function test_translatedStrips(data) {
            verify(sceneLanguage.use(data.language))
            var picker = makePicker(data.variant)
            compare(stripLabels(named(picker, "segmentGrid")), data.kinds)
            preset(picker, "m01:1:00")
            compare(stripLabels(named(picker, "segmentGridMonthlyCycle")), data.cycles)
            compare(named(picker, "periodeQualifierText").text, data.period)
        }

        // The weekday and month lists and the monthly days list name their
        // entries in the program's language, alike in both pickers.
        function test_translatedLists_data() {
            var names = {
                "en": { "weekdays": ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"],
                        "months": ["January", "February", "March", "April", "May", "June", "July", "August",
                                   "September", "October", "November", "December"] },
                "de": { "weekdays": ["Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"],
                        "months": ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
                                   "September", "Oktober", "November", "Dezember"] },
                "fr": { "weekdays": ["Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"],
                        "months": ["Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août",
                                   "Septembre", "Octobre", "Novembre", "Décembre"] }
            }
            var rows = []
            for (var language in names)
                rows.push({ "tag": language, "language": language, "weekdays": names[language].weekdays,
                            "months": names[language].months })
            return forBothPickers(rows)
        }

        function test_translatedLists(data) {
            verify(sceneLanguage.use(data.language === "en" ? "" : data.language))
            var picker = makePicker(data.variant)
            var lists = [["treeView", data.weekdays], ["treeViewMonthInYearly", data.months]]
            for (var l = 0; l < lists.length; ++l) {
                var model = named(picker, lists[l][0]).model
                var shown = []
                for (var i = 0; i < model.count; ++i)
                    shown.push(model.i18n(i))
                compare(shown, lists[l][1], lists[l][0])
            }
            // A monthly rule by day of the month lists the 31 days by number.
            preset(picker, "m01:0:05")
            var days = named(picker, "treeViewMonthly").model
            compare(days.count, 31)
            compare([days.i18n(0), days.i18n(30), days.i18n(31)], ["1", "31", ""])
        }

        function test_entryOutsideTheListHasNoText_data() {
            return forBothPickers([{ "tag": "kind 5" }])
        }

        function test_entryOutsideTheListHasNoText(data) {
            var picker = makePicker(data.variant)
            compare(named(picker, "segmentGrid").model.i18n(5), "")
            compare(named(picker, "segmentGrid").model.i18n(4), "Yearly")
        }

        function test_doubleScale_data() {
            return forBothPickers([{ "tag": "scale 2" }])
        }

        function test_doubleScale(data) {
            var picker = makePicker(data.variant)
            picker.pixelScaleFactor = 2
            compare(picker.hidpi, "@2x")
            preset(picker, "w01:1000000")
            var checkBox = findNamed(rowAt(picker, "treeView", 0), "checkBox")
            verify(String(checkBox.source).indexOf("Checked16px@2x.png") > 0, checkBox.source)
            compare(named(picker, "segmentGrid").parent.height, 50)
            if (data.variant === "inplace") {
                compare(picker.tabLabelFont.pixelSize, 22)
                compare(picker.selectionLabelFont.pixelSize, 24)
            }
        }

        name: "RepeatPickers"
        when: windowShown
    }
}
