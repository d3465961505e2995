import QtQuick 2.7
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"
import "../wheels/WheelProbe.js" as WheelProbe

// The date picker with presets: its month calendar, the paging that moves
// the picked month, the presets on a fixed clock, the date switch, the time
// wheels, and when it reports a date.
Item {
    id: scene

    width: 300
    height: 420

    Component {
        id: pickerMaker

        XAQMLDatePicker1 {
            // The picker's today, fixed for the test.
            property var today: new Date(2016, 11, 31, 10, 25, 13)
            property int reports: 0

            function now() {
                return new Date(today.getTime())
            }

            onDateSelected: reports += 1
        }
    }

    // A host that stores the date on every report and loads the picker again
    // from the store.
    Component {
        id: hostMaker

        QtObject {
            property var picker
            property string stored: ""

            function load(text) {
                stored = text
                picker.theYear = parseInt(text.substr(0, 4), 10)
                picker.theMonth = parseInt(text.substr(5, 2), 10)
                picker.theDay = parseInt(text.substr(8, 2), 10)
                picker.theTime = text.substr(11)
                picker.enabled = true
            }
            function store() {
                load(picker.theYear + "-" + picker.zeroPad(picker.theMonth, 2) + "-"
                     + picker.zeroPad(picker.theDay, 2) + " " + picker.theTime)
            }

            Component.onCompleted: picker.dateSelected.connect(store)
        }
    }

    DatePickerCase {
        id: testCase

        function make(properties) {
            var picker = makePicker(properties)
            tryVerify(function () { return !wheel(picker, "hour").moving && !wheel(picker, "minute").moving })
            return picker
        }
        function pick(picker, day, month, year) {
            picker.theDay = 1
            picker.theYear = year
            picker.theMonth = month
            picker.theDay = day
        }
        function wheel(picker, name) {
            return findChild(cell(picker, "xaTimePicker"), name + "Path")
        }
        function twoDigits(value) {
            return value < 10 ? "0" + value : "" + value
        }
        // The wheels at rest on the hour and the minute.
        function compareWheels(picker, hours, minutes) {
            compare([cell(picker, "xaTimePicker").getHours(), cell(picker, "xaTimePicker").getMinutes()],
                    [hours, minutes])
            var shown = { "hour": hours, "minute": minutes }
            for (var name in shown) {
                var turned = wheel(picker, name)
                var expected = twoDigits(shown[name])
                tryVerify(function () { return WheelProbe.textAt(turned, 0) === expected }, 2000,
                          "the " + name + " wheel shows " + WheelProbe.textAt(turned, 0))
            }
        }
        // The reports so far, once a turn of the wheels had its time to be
        // announced.
        function reportsSettled(picker) {
            wait(20)
            return picker.reports
        }
        // The switch's look, the wheels' band and the calendar's selection
        // follow the date switch.
        function compareSwitch(picker, on) {
            compare(picker.enabled, on)
            compare(cell(picker, "xaTimePicker").enabled, on)
            tryCompare(cell(picker, "onOffSliderRect").anchors, "leftMargin", on ? 35 : 0, 1000)
            verify(Qt.colorEqual(cell(picker, "onOffRect").gradient.stops[0].color, on ? "#2356b8" : "#717171"))
        }
        // A click on the switch at x from its left edge: the left half is
        // OFF, the right half ON.
        function clickSwitch(picker, x) {
            mouseClick(cell(picker, "onOffRect"), x, 10)
        }
        function clickWheel(picker, name) {
            var turned = wheel(picker, name)
            mouseClick(WheelProbe.entryAt(turned, 0))
        }

        name: "DatePicker1"
        maker: pickerMaker
        pickerParent: scene

        function test_fixed_panel_data() {
            return [
                { "tag": "switch", "part": "onOffRect", "at": [130, 5, 65, 20] },
                { "tag": "Today", "part": "preselectionTodayRect", "at": [20, 35, 100, 22] },
                { "tag": "Tomorrow", "part": "preselectionTomorrowRect", "at": [130, 35, 100, 22] },
                { "tag": "+1 Week", "part": "preselection1WeekRect", "at": [20, 60, 100, 22] },
                { "tag": "+1 Month", "part": "preselection1MonthRect", "at": [130, 60, 100, 22] },
                { "tag": "back", "part": "dateNavLeft", "at": [25, 94, 12, 12] },
                { "tag": "wheel frame", "part": "timePickerFrame", "at": [0, 250, 250, 114] },
                { "tag": "wheels", "part": "xaTimePicker", "at": [65, 255, 120, 110] }
            ]
        }

        function test_fixed_panel(data) {
            var picker = make()
            compare([picker.width, picker.height], [250, 270])
            var part = cell(picker, data.part)
            var at = part.mapToItem(picker, 0, 0)
            compare([at.x, at.y, part.width, part.height], data.at)
        }

        // Seven rows of cells, the sixth week row ending where the wheels begin.
        function test_calendar_fits_above_the_wheels() {
            var picker = make()
            var header = cell(picker, "xlwd1")
            var last = cell(picker, "xld57")
            compare(header.mapToItem(picker, 0, 0).x, 21)
            compare(header.mapToItem(picker, 0, 0).y, 110)
            fuzzyCompare(header.width, 208 / 7 - 6 / 7, 0.01)
            fuzzyCompare(last.mapToItem(picker, 0, last.height).y, 250, 0.01)
            fuzzyCompare(cell(picker, "gridLine6").mapToItem(picker, 0, 0).y, last.mapToItem(picker, 0, 0).y, 0.01)
        }

        // The weekday headers are shaded and framed as the day cells are.
        function test_headers_look_like_the_days() {
            verify(headerShaded(make()))
        }

        function test_calendar_table_data() {
            return calendarCases()
        }

        function test_calendar_table(data) {
            var picker = make()
            pick(picker, 1, data.month, data.year)
            compareCalendar(picker, data)
        }

        // The picker starts on today's date and the clock's time, and
        // reports nothing.
        function test_starts_on_today() {
            var picker = make()
            compare([picker.theDay, picker.theMonth, picker.theYear], [31, 12, 2016])
            compare(picker.theTime, "10:25:13")
            compare(shownMonth(picker), "December 2016")
            compare(markedDays(picker, "framed"), ["31"])
            compare(markedDays(picker, "selected"), ["31"])
            compareSwitch(picker, true)
            compareWheels(picker, 10, 25)
            compare(reportsSettled(picker), 0)
        }

        function test_navigation_data() {
            return [
                { "tag": "back over the year", "date": [15, 1, 2016], "button": "dateNavLeft",
                  "picked": [15, 12, 2015], "label": "December 2015" },
                { "tag": "forward over the year", "date": [15, 12, 2016], "button": "dateNavRight",
                  "picked": [15, 1, 2017], "label": "January 2017" },
                { "tag": "31 January to February in a leap year", "date": [31, 1, 2016], "button": "dateNavRight",
                  "picked": [29, 2, 2016], "label": "February 2016" },
                { "tag": "31 January to February", "date": [31, 1, 2015], "button": "dateNavRight",
                  "picked": [28, 2, 2015], "label": "February 2015" },
                { "tag": "31 March back to February", "date": [31, 3, 2016], "button": "dateNavLeft",
                  "picked": [29, 2, 2016], "label": "February 2016" },
                { "tag": "31 May to June", "date": [31, 5, 2016], "button": "dateNavRight",
                  "picked": [30, 6, 2016], "label": "June 2016" },
                { "tag": "today", "date": [31, 3, 2010], "button": "dateNavToday",
                  "picked": [31, 12, 2016], "label": "December 2016" }
            ]
        }

        // Paging moves the picked month, holds the day to it and reports
        // nothing; the switch stays as it was.
        function test_navigation(data) {
            var picker = make()
            pick(picker, data.date[0], data.date[1], data.date[2])
            picker.theTime = "08:40:00"
            picker.enabled = false
            mouseClick(cell(picker, data.button))
            compare([picker.theDay, picker.theMonth, picker.theYear], data.picked)
            compare(shownMonth(picker), data.label)
            compare(picker.enabled, false)
            compare(markedDays(picker, "selected"), [])
            picker.enabled = true
            compare(markedDays(picker, "selected"), [String(data.picked[0])])
            compare(reportsSettled(picker), 0)
        }

        function test_today_mark_only_in_todays_month() {
            var picker = make()
            pick(picker, 15, 11, 2016)
            compare(markedDays(picker, "framed"), [])
            mouseClick(cell(picker, "dateNavRight"))
            compare(markedDays(picker, "framed"), ["31"])
            mouseClick(cell(picker, "dateNavRight"))
            compare(markedDays(picker, "framed"), [])
            picker.today = new Date(2017, 0, 2)
            mouseClick(cell(picker, "dateNavToday"))
            compare(markedDays(picker, "framed"), ["2"])
        }

        function test_presets_data() {
            return [
                { "tag": "Today", "today": new Date(2016, 11, 31, 10, 25, 13), "button": "preselectionTodayRect",
                  "picked": [31, 12, 2016], "label": "December 2016" },
                { "tag": "Tomorrow on 31 December 2016", "today": new Date(2016, 11, 31, 10, 25, 13),
                  "button": "preselectionTomorrowRect", "picked": [1, 1, 2017], "label": "January 2017" },
                { "tag": "+1 Week on 28 February 2016", "today": new Date(2016, 1, 28, 10, 25, 13),
                  "button": "preselection1WeekRect", "picked": [6, 3, 2016], "label": "March 2016" },
                { "tag": "+1 Week on 28 February 2015", "today": new Date(2015, 1, 28, 10, 25, 13),
                  "button": "preselection1WeekRect", "picked": [7, 3, 2015], "label": "March 2015" },
                { "tag": "+1 Month on 31 January 2015, the end of February", "today": new Date(2015, 0, 31, 10, 25, 13),
                  "button": "preselection1MonthRect", "picked": [28, 2, 2015], "label": "February 2015" },
                { "tag": "+1 Month on 31 January 2016, the end of February", "today": new Date(2016, 0, 31, 10, 25, 13),
                  "button": "preselection1MonthRect", "picked": [29, 2, 2016], "label": "February 2016" },
                { "tag": "+1 Month on 15 November 2016", "today": new Date(2016, 10, 15, 10, 25, 13),
                  "button": "preselection1MonthRect", "picked": [15, 12, 2016], "label": "December 2016" },
                { "tag": "+1 Month on 31 December 2016", "today": new Date(2016, 11, 31, 10, 25, 13),
                  "button": "preselection1MonthRect", "picked": [31, 1, 2017], "label": "January 2017" }
            ]
        }

        // A preset picks its date at the clock's hour and minute, switches
        // the date on and reports once.
        function test_presets(data) {
            var picker = make({ "today": data.today })
            pick(picker, 3, 7, 2010)
            picker.theTime = "09:00:00"
            picker.enabled = false
            compareWheels(picker, 9, 0)
            mouseClick(cell(picker, data.button))
            compare([picker.theDay, picker.theMonth, picker.theYear], data.picked)
            compare(picker.theTime, "10:25:00")
            compare(shownMonth(picker), data.label)
            compare(markedDays(picker, "selected"), [String(data.picked[0])])
            compareSwitch(picker, true)
            compareWheels(picker, 10, 25)
            compare(reportsSettled(picker), 1)
        }

        function test_preset_button_looks_pressed() {
            var picker = make()
            var button = cell(picker, "preselectionTodayRect")
            mousePress(button)
            verify(Qt.colorEqual(button.color, "white"))
            verify(Qt.colorEqual(button.textColor, "black"))
            mouseRelease(button)
            verify(Qt.colorEqual(button.color, "black"))
            verify(Qt.colorEqual(button.textColor, "white"))
        }

        // Switching off keeps the date and the time; switching on marks them
        // again. Each click on the switch reports once, the knob's too.
        function test_switch_clicks() {
            var picker = make()
            pick(picker, 15, 3, 2016)
            picker.theTime = "07:14:00"
            clickSwitch(picker, 10)
            compareSwitch(picker, false)
            compare(picker.reports, 1)
            compare([picker.theDay, picker.theMonth, picker.theYear, picker.theTime], [15, 3, 2016, "07:14:00"])
            compare(markedDays(picker, "selected"), [])
            compare(shownMonth(picker), "March 2016")
            clickSwitch(picker, 50)
            compareSwitch(picker, true)
            compare(picker.reports, 2)
            compare(markedDays(picker, "selected"), ["15"])
            tryCompare(cell(picker, "onOffSliderRect").anchors, "leftMargin", 35)
            mouseClick(cell(picker, "onOffSliderRect"))
            compareSwitch(picker, true)
            compare(reportsSettled(picker), 3)
        }

        // A day click picks the day, switches the date on, leaves one mark
        // and reports once; the sixth week row is clickable too.
        function test_day_click_data() {
            return [
                { "tag": "in the fourth row", "month": 3, "year": 2016, "day": 20, "cell": "xld31" },
                { "tag": "in the sixth row", "month": 10, "year": 2016, "day": 31, "cell": "xld52" }
            ]
        }

        function test_day_click(data) {
            var picker = make()
            pick(picker, 15, data.month, data.year)
            picker.enabled = false
            var valuesInHandler = []
            picker.dateSelected.connect(function () { valuesInHandler.push([picker.theDay, picker.enabled]) })
            mouseClick(cell(picker, data.cell))
            compare(valuesInHandler, [[data.day, true]])
            compare([picker.theDay, picker.theMonth, picker.theYear], [data.day, data.month, data.year])
            compare(markedDays(picker, "selected"), [String(data.day)])
            compareSwitch(picker, true)
            compare(reportsSettled(picker), 1)
        }

        function test_inert_cells_data() {
            return [
                { "tag": "weekday header", "cell": "xlwd3" },
                { "tag": "empty cell before the first", "cell": "xld01" },
                { "tag": "empty cell after the last", "cell": "xld57" }
            ]
        }

        function test_inert_cells(data) {
            var picker = make()
            pick(picker, 15, 3, 2016)
            picker.enabled = false
            mouseClick(cell(picker, data.cell))
            compare(picker.enabled, false)
            compare(cell(picker, data.cell).selected, false)
            compare(markedDays(picker, "selected"), [])
            compare([picker.theDay, picker.theMonth, picker.theYear], [15, 3, 2016])
            compare(reportsSettled(picker), 0)
        }

        // A month above 12 (or below 1) is no date: the switch goes off once,
        // the calendar stays, and nothing is reported. A day click picks a
        // day of the month on show again.
        function test_month_out_of_range_is_no_date_data() {
            return [
                { "tag": "13", "month": 13 },
                { "tag": "0", "month": 0 }
            ]
        }

        function test_month_out_of_range_is_no_date(data) {
            var picker = make()
            pick(picker, 15, 3, 2016)
            picker.theMonth = data.month
            compareSwitch(picker, false)
            compare(shownMonth(picker), "March 2016")
            compare(markedDays(picker, "selected"), [])
            picker.loadSelectedMonth()
            compare(picker.enabled, false)
            compare(reportsSettled(picker), 0)
            mouseClick(dayCell(picker, 20))
            compare([picker.theDay, picker.theMonth, picker.theYear], [20, 3, 2016])
            compareSwitch(picker, true)
            compare(picker.reports, 1)
        }

        // What the host writes and the picker's own loads are shown, not
        // reported; a time keeps its seconds.
        function test_quiet_without_a_user() {
            var picker = make()
            pick(picker, 15, 3, 2016)
            picker.theTime = "14:20:30"
            compareWheels(picker, 14, 20)
            compare(picker.theTime, "14:20:30")
            picker.enabled = false
            picker.enabled = true
            picker.loadNow()
            picker.loadSelectedMonth()
            picker.loadSelectedTime()
            picker.buildCal(2, 2015)
            mouseClick(cell(picker, "dateNavLeft"))
            mouseClick(cell(picker, "dateNavToday"))
            compare(reportsSettled(picker), 0)
        }

        function test_wheel_turns_data() {
            return [
                { "tag": "minute", "time": "14:44:30", "wheel": "minute", "result": "14:45:00", "wheels": [14, 45] },
                { "tag": "hour", "time": "14:44:30", "wheel": "hour", "result": "15:44:00", "wheels": [15, 44] },
                { "tag": "minute carrying into the hour", "time": "14:59:00", "wheel": "minute",
                  "result": "15:00:00", "wheels": [15, 0] },
                { "tag": "on an empty time", "time": "", "wheel": "minute", "result": "00:01:00", "wheels": [0, 1] },
                { "tag": "while off", "time": "14:44:30", "wheel": "minute", "off": true, "result": "14:45:00",
                  "wheels": [14, 45] }
            ]
        }

        // A turn of the wheels by the user sets the time with seconds 00 and
        // reports once, also while the date is off, which it stays.
        function test_wheel_turns(data) {
            var picker = make()
            picker.theTime = data.time
            var times = data.time === "" ? [0, 0] : [parseInt(data.time.substr(0, 2), 10),
                                                     parseInt(data.time.substr(3, 2), 10)]
            compareWheels(picker, times[0], times[1])
            picker.enabled = !data.off
            clickWheel(picker, data.wheel)
            compare(picker.theTime, data.result)
            compareWheels(picker, data.wheels[0], data.wheels[1])
            tryCompare(picker, "reports", 1)
            compare(reportsSettled(picker), 1)
            compare(picker.enabled, !data.off)
        }

        // A host that stores and reloads on every report: paging reports
        // nothing, so one day click stores the paged month's day.
        function test_host_stores_and_reloads() {
            var picker = make()
            var host = createTemporaryObject(hostMaker, testCase, { "picker": picker })
            host.load("2016-03-15 10:20:00")
            mouseClick(cell(picker, "dateNavRight"))
            compare(host.stored, "2016-03-15 10:20:00")
            mouseClick(dayCell(picker, 30))
            compare(picker.reports, 1)
            compare(host.stored, "2016-04-30 10:20:00")
            compare(shownMonth(picker), "April 2016")
            compare(markedDays(picker, "selected"), ["30"])
            compare(reportsSettled(picker), 1)
        }

        function test_texts_of_the_clock_data() {
            return [
                { "tag": "3 October 2016", "today": new Date(2016, 9, 3, 9, 5, 7), "date": "October 3, 2016",
                  "time": "09:05:07" },
                { "tag": "31 December 1999", "today": new Date(1999, 11, 31, 23, 59, 0), "date": "December 31, 1999",
                  "time": "23:59:00" }
            ]
        }

        function test_texts_of_the_clock(data) {
            var picker = make({ "today": data.today })
            compare(picker.getCalendarDate(), data.date)
            compare(picker.getClockTime(), data.time)
        }

        function test_zero_pad_data() {
            return [
                { "tag": "short", "num": 7, "count": 2, "text": "07" },
                { "tag": "longer than count", "num": 123, "count": 2, "text": "123" }
            ]
        }

        function test_zero_pad(data) {
            compare(make().zeroPad(data.num, data.count), data.text)
        }
    }
}
