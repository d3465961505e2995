import QtQuick 2.7
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The date picker with time grids: its month calendar, the navigation, the
// hour and minute grids, when it reports a date, and a host that stores and
// reloads the date on every report.
Item {
    id: scene

    width: 300
    height: 420

    Component {
        id: pickerMaker

        XAQMLDatePicker2 {
            // The picker's today, fixed for the test.
            property var today: new Date(2016, 11, 31, 10, 0, 0)
            property int reports: 0

            function now() {
                return new Date(today.getTime())
            }

            onDateSelected: reports += 1
        }
    }

    // The one host's protocol: on each report it stores the date (the month
    // on show and the picked day) and loads the picker again from the store.
    Component {
        id: hostMaker

        QtObject {
            property var picker
            property string stored: ""

            function load(text) {
                stored = text
                if (text === "") {
                    picker.loadNow()
                    picker.enabled = false
                    return
                }
                picker.theYear = parseInt(text.substr(0, 4), 10)
                picker.theMonth = parseInt(text.substr(5, 2), 10)
                picker.theDay = parseInt(text.substr(8, 2), 10)
                picker.theTime = text.substr(11)
                picker.enabled = true
                picker.loadSelectedMonth()
                picker.loadSelectedTime()
            }
            function store() {
                if (!picker.enabled) {
                    load("")
                    return
                }
                load(picker.displayYear + "-" + picker.zeroPad(picker.displayMonth, 2) + "-"
                     + picker.zeroPad(picker.theDay, 2) + " " + picker.theTime)
            }

            Component.onCompleted: picker.dateSelected.connect(store)
        }
    }

    DatePickerCase {
        id: testCase

        function make(properties) {
            var picker = makePicker(properties)
            // The grids place their cells when the scene is next drawn.
            tryVerify(function () { return cell(picker, "xlm16").y > 0 })
            return picker
        }
        function loadDate(picker, day, month, year, time) {
            picker.theDay = day
            picker.theMonth = month
            picker.theYear = year
            if (time !== undefined)
                picker.theTime = time
            picker.loadSelectedMonth()
            picker.loadSelectedTime()
        }
        // "am 7", "pm 12", "min 30": the marked hour and minute buttons.
        function markedTimes(picker) {
            var marked = []
            for (var i = 0; i < 12; ++i) {
                if (hourButton(picker, "am", i).selected)
                    marked.push("am " + hourButton(picker, "am", i).operation)
                if (hourButton(picker, "pm", i).selected)
                    marked.push("pm " + hourButton(picker, "pm", i).operation)
            }
            for (var m = 0; m < 60; m += 5) {
                if (minuteButton(picker, m).selected)
                    marked.push("min " + m)
            }
            return marked
        }
        // The button of a twelve-hour hour (12 is the first of its grid).
        function hourButton(picker, half, hour) {
            var index = hour % 12
            var row = Math.floor(index / 6) + (half === "pm" ? 2 : 0)
            return cell(picker, "xlt" + row + (index % 6 + 1))
        }
        // The minutes run down the grid's columns.
        function minuteButton(picker, minutes) {
            var slot = minutes / 5
            return cell(picker, "xlm" + (slot % 2) + (Math.floor(slot / 2) + 1))
        }
        function clickSwitch(picker) {
            mouseClick(cell(picker, "timePickerOnOffSwitch"))
        }

        name: "DatePicker2"
        maker: pickerMaker
        pickerParent: scene

        function test_fixed_panel() {
            var picker = make()
            compare([picker.width, picker.height], [250, 270])
            var first = cell(picker, "xld01")
            fuzzyCompare(first.width, 208 / 7, 0.01)
            fuzzyCompare(first.height, 150 / 6 - 10 / 6 - 1, 0.01)
            compare(first.mapToItem(picker, 0, 0).x, 21)
            compare(cell(picker, "xlwd1").mapToItem(picker, 0, 0).y, 65)
            compare(cell(picker, "xlt01").mapToItem(picker, 0, 0).y, 230)
            compare(cell(picker, "xlm01").mapToItem(picker, 0, 0).y, 330)
        }

        // Until the host loads a month the calendar is blank.
        function test_calendar_waits_for_the_host() {
            var picker = make()
            compare(shownMonth(picker), "initM initY")
            compare(markedDays(picker, "selected"), [])
            compare(cell(picker, "xld11").operation, "")
        }

        // The weekday headers are bare text over the panel.
        function test_headers_are_bare_text() {
            verify(!headerShaded(make()))
        }

        function test_calendar_table_data() {
            return calendarCases()
        }

        function test_calendar_table(data) {
            var picker = make()
            picker.loadMonth(data.month, data.year)
            compareCalendar(picker, data)
        }

        function test_navigation_data() {
            return [
                { "tag": "back over the year", "month": 1, "year": 2016, "button": "dateNavLeft",
                  "shown": [12, 2015], "label": "December 2015" },
                { "tag": "forward over the year", "month": 12, "year": 2016, "button": "dateNavRight",
                  "shown": [1, 2017], "label": "January 2017" },
                { "tag": "forward in the year", "month": 7, "year": 2010, "button": "dateNavRight",
                  "shown": [8, 2010], "label": "August 2010" },
                { "tag": "today", "month": 7, "year": 2010, "button": "dateNavToday",
                  "shown": [12, 2016], "label": "December 2016" }
            ]
        }

        // Paging moves only the month on show: the picked date, the switch and
        // the host hear nothing.
        function test_navigation(data) {
            var picker = make()
            loadDate(picker, 31, data.month, data.year)
            mouseClick(cell(picker, data.button))
            compare([picker.displayMonth, picker.displayYear], data.shown)
            compare(shownMonth(picker), data.label)
            compare([picker.theDay, picker.theMonth, picker.theYear], [31, data.month, data.year])
            compare(picker.enabled, true)
            compare(picker.reports, 0)
        }

        function test_today_mark_only_in_todays_month() {
            var picker = make()
            loadDate(picker, 15, 11, 2016)
            compare(markedDays(picker, "framed"), [])
            mouseClick(cell(picker, "dateNavRight"))
            compare(markedDays(picker, "framed"), ["31"])
            compare(cell(picker, "xld47").framed, true)
            mouseClick(cell(picker, "dateNavRight"))
            compare(markedDays(picker, "framed"), [])
            picker.today = new Date(2017, 0, 2)
            mouseClick(cell(picker, "dateNavToday"))
            compare(markedDays(picker, "framed"), ["2"])
        }

        function test_selection_mark_data() {
            return [
                { "tag": "in the loaded month", "date": [15, 3, 2016], "shown": [3, 2016], "marked": ["15"] },
                { "tag": "another month on show", "date": [15, 3, 2016], "shown": [4, 2016], "marked": [] },
                { "tag": "the same month a year on", "date": [15, 3, 2016], "shown": [3, 2017], "marked": [] },
                { "tag": "31 in a 30-day month", "date": [31, 4, 2016], "shown": [4, 2016], "marked": [] },
                { "tag": "day 0", "date": [0, 4, 2016], "shown": [4, 2016], "marked": [] }
            ]
        }

        function test_selection_mark(data) {
            var picker = make()
            loadDate(picker, data.date[0], data.date[1], data.date[2])
            picker.loadMonth(data.shown[0], data.shown[1])
            compare(markedDays(picker, "selected"), data.marked)
        }

        // Switching the date off, by the host or the user, takes every mark
        // but the today mark away.
        function test_no_marks_while_off() {
            var picker = make()
            loadDate(picker, 15, 12, 2016, "07:14:00")
            compare(markedDays(picker, "selected"), ["15"])
            compare(markedTimes(picker), ["am 7", "min 10"])
            picker.enabled = false
            compare(markedDays(picker, "selected"), [])
            compare(markedTimes(picker), [])
            compare(markedDays(picker, "framed"), ["31"])
            compare(cell(picker, "onOffBoxSelector").switchOn, false)
            compare(picker.reports, 0)
        }

        function test_time_marks_data() {
            return [
                { "tag": "07:14:00", "time": "07:14:00", "marked": ["am 7", "min 10"] },
                { "tag": "00:04:59", "time": "00:04:59", "marked": ["am 12", "min 0"] },
                { "tag": "12:30:00", "time": "12:30:00", "marked": ["pm 12", "min 30"] },
                { "tag": "23:59:59", "time": "23:59:59", "marked": ["pm 11", "min 55"] },
                { "tag": "empty", "time": "", "marked": [] },
                { "tag": "no numbers", "time": "ab:cd:ef", "marked": [] }
            ]
        }

        function test_time_marks(data) {
            var picker = make()
            picker.theTime = data.time
            picker.loadSelectedTime()
            compare(markedTimes(picker), data.marked)
        }

        function test_new_picker_marks_midnight() {
            compare(markedTimes(make()), ["am 12", "min 0"])
        }

        function test_time_clicks_data() {
            return [
                { "tag": "PM 12", "time": "07:25:40", "half": "pm", "hour": 12, "result": "12:25:00",
                  "marked": ["pm 12", "min 25"] },
                { "tag": "AM 12", "time": "07:25:40", "half": "am", "hour": 12, "result": "00:25:00",
                  "marked": ["am 12", "min 25"] },
                { "tag": "PM 3", "time": "07:25:40", "half": "pm", "hour": 3, "result": "15:25:00",
                  "marked": ["pm 3", "min 25"] },
                { "tag": "minute 5", "time": "15:25:40", "minutes": 5, "result": "15:05:00",
                  "marked": ["pm 3", "min 5"] },
                { "tag": "AM 7 on an empty time", "time": "", "half": "am", "hour": 7, "result": "07:00:00",
                  "marked": ["am 7", "min 0"] },
                { "tag": "minute 10 on an empty time", "time": "", "minutes": 10, "result": "00:10:00",
                  "marked": ["am 12", "min 10"] }
            ]
        }

        // One report per click, the old mark gone, and a date that was off
        // is on.
        function test_time_clicks(data) {
            var picker = make()
            loadDate(picker, 15, 12, 2016, data.time)
            picker.enabled = false
            mouseClick(data.minutes !== undefined ? minuteButton(picker, data.minutes)
                                                  : hourButton(picker, data.half, data.hour))
            compare(picker.theTime, data.result)
            compare(picker.reports, 1)
            compare(picker.enabled, true)
            compare(cell(picker, "onOffBoxSelector").switchOn, true)
            compare(markedTimes(picker), data.marked)
            compare(markedDays(picker, "selected"), ["15"])
        }

        function test_day_click_reports_once() {
            var picker = make()
            loadDate(picker, 15, 12, 2016)
            var valuesInHandler = []
            picker.dateSelected.connect(function () { valuesInHandler.push([picker.theDay, picker.enabled]) })
            mouseClick(dayCell(picker, 20))
            compare(picker.reports, 1)
            compare(valuesInHandler, [[20, true]])
            compare(markedDays(picker, "selected"), ["20"])
        }

        // A day picked in another month than the loaded one keeps its mark;
        // the loaded month stays as the host wrote it.
        function test_day_click_in_another_month() {
            var picker = make()
            loadDate(picker, 15, 3, 2016)
            mouseClick(cell(picker, "dateNavRight"))
            mouseClick(dayCell(picker, 30))
            compare([picker.theDay, picker.theMonth, picker.theYear], [30, 3, 2016])
            compare([picker.displayMonth, picker.displayYear], [4, 2016])
            compare(markedDays(picker, "selected"), ["30"])
            mouseClick(cell(picker, "dateNavLeft"))
            compare(markedDays(picker, "selected"), [])
        }

        function test_quiet_without_a_click() {
            var picker = make()
            compare(picker.reports, 0)
            loadDate(picker, 15, 3, 2016, "10:20:00")
            picker.enabled = false
            picker.enabled = true
            picker.loadNow()
            picker.loadMonth(2, 2015)
            picker.theMonth = 13
            picker.loadSelectedMonth()
            mouseClick(cell(picker, "dateNavLeft"))
            mouseClick(cell(picker, "dateNavToday"))
            compare(picker.reports, 0)
        }

        function test_inert_cells_data() {
            return [
                { "tag": "weekday header", "cell": "xlwd3" },
                { "tag": "empty cell before the first", "cell": "xld01" },
                { "tag": "empty cell after the last", "cell": "xld57" }
            ]
        }

        // A header or an empty cell neither switches the date on, nor
        // reports, nor keeps a mark.
        function test_inert_cells(data) {
            var picker = make()
            loadDate(picker, 15, 3, 2016)
            picker.enabled = false
            mouseClick(cell(picker, data.cell))
            compare(picker.reports, 0)
            compare(picker.enabled, false)
            compare(cell(picker, "onOffBoxSelector").switchOn, false)
            compare(cell(picker, data.cell).selected, false)
            compare(markedDays(picker, "selected"), [])
            compare([picker.theDay, picker.theMonth, picker.theYear], [15, 3, 2016])
        }

        function test_blank_cells_before_a_load_are_inert() {
            var picker = make()
            mouseClick(cell(picker, "xld23"))
            compare(picker.reports, 0)
            compare(cell(picker, "xld23").selected, false)
        }

        function test_switch_click_reports_once() {
            var picker = make()
            loadDate(picker, 15, 3, 2016, "07:14:00")
            clickSwitch(picker)
            compare(picker.enabled, false)
            compare(picker.reports, 1)
            compare(markedDays(picker, "selected"), [])
            compare(markedTimes(picker), [])
            clickSwitch(picker)
            compare(picker.enabled, true)
            compare(picker.reports, 2)
            compare(markedDays(picker, "selected"), ["15"])
        }

        // Switching off redraws the month the user is looking at.
        function test_switch_off_keeps_the_month_on_show() {
            var picker = make()
            loadDate(picker, 15, 3, 2016)
            mouseClick(cell(picker, "dateNavRight"))
            clickSwitch(picker)
            compare(shownMonth(picker), "April 2016")
            compare([picker.displayMonth, picker.displayYear], [4, 2016])
            compare(cell(picker, "xld06").operation, "1")
            compare([picker.theDay, picker.theMonth, picker.theYear], [15, 3, 2016])
        }

        // A month above 12 is no date: the switch shows off, the calendar
        // stays, and nothing is reported.
        function test_month_13_is_no_date() {
            var picker = make()
            loadDate(picker, 15, 3, 2016)
            picker.theMonth = 13
            picker.loadSelectedMonth()
            compare(cell(picker, "onOffBoxSelector").switchOn, false)
            compare(shownMonth(picker), "March 2016")
            compare([picker.displayMonth, picker.displayYear], [3, 2016])
            compare(picker.reports, 0)
            picker.theMonth = 0
            picker.loadSelectedMonth()
            compare(shownMonth(picker), "March 2016")
        }

        function test_host_stores_and_reloads() {
            var picker = make()
            var host = createTemporaryObject(hostMaker, testCase, { "picker": picker })
            host.load("2016-03-15 10:20:00")
            mouseClick(cell(picker, "dateNavRight"))
            mouseClick(dayCell(picker, 30))
            compare(picker.reports, 1)
            compare(host.stored, "2016-04-30 10:20:00")
            compare(shownMonth(picker), "April 2016")
            compare(markedDays(picker, "selected"), ["30"])
            mouseClick(hourButton(picker, "pm", 3))
            compare(picker.reports, 2)
            compare(host.stored, "2016-04-30 15:20:00")
            compare(markedTimes(picker), ["pm 3", "min 20"])
            clickSwitch(picker)
            compare(picker.reports, 3)
            compare(host.stored, "")
            compare(picker.enabled, false)
            compare(shownMonth(picker), "December 2016")
            compare(markedDays(picker, "selected"), [])
        }

        // With no date stored, a header click stores nothing.
        function test_host_without_a_date_ignores_a_header() {
            var picker = make()
            var host = createTemporaryObject(hostMaker, testCase, { "picker": picker })
            host.load("")
            mouseClick(cell(picker, "xlwd1"))
            compare(picker.reports, 0)
            compare(host.stored, "")
            mouseClick(dayCell(picker, 24))
            compare(host.stored, "2016-12-24 00:00:00")
        }

        function test_texts_of_the_clock_data() {
            return [
                { "tag": "3 July 2010", "today": new Date(2010, 6, 3, 7, 5, 9), "date": "July 3, 2010",
                  "time": "07:05:09" },
                { "tag": "31 December 2016", "today": new Date(2016, 11, 31, 23, 59, 0), "date": "December 31, 2016",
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
                { "tag": "longer than count", "num": 123, "count": 2, "text": "123" },
                { "tag": "count 0", "num": 5, "count": 0, "text": "5" }
            ]
        }

        function test_zero_pad(data) {
            compare(make().zeroPad(data.num, data.count), data.text)
        }
    }
}
