import QtQuick 2.7
import QtTest 1.2

// What the tests of both date pickers read of a picker: its cells by name,
// the marks on the calendar, the month on show, and the calendar table both
// pickers must draw alike.
TestCase {
    id: datePickerCase

    // Makes the picker under test; the scene it is placed in.
    property Component maker
    property Item pickerParent

    // A picker whose calendar cells are placed.
    function makePicker(properties) {
        var picker = createTemporaryObject(maker, pickerParent, properties || {})
        verify(picker)
        // The grid places its cells when the scene is next drawn.
        tryVerify(function () { return cell(picker, "xld57").y > 5 * cell(picker, "xld01").height })
        return picker
    }
    function cellName(index) {
        return "xld" + Math.floor(index / 7) + (index % 7 + 1)
    }
    function cell(picker, name) {
        var found = findChild(picker, name)
        verify(found, name)
        return found
    }
    function dayCell(picker, day) {
        for (var i = 0; i < 42; ++i) {
            var candidate = cell(picker, cellName(i))
            if (candidate.operation === String(day))
                return candidate
        }
        fail("no cell shows " + day)
    }
    // The texts of the cells that carry a mark, in reading order.
    function markedDays(picker, mark) {
        var marked = []
        for (var i = 0; i < 42; ++i) {
            if (cell(picker, cellName(i))[mark])
                marked.push(cell(picker, cellName(i)).operation)
        }
        return marked
    }
    // Whether a weekday header is drawn as the day cells are, on a shade
    // (its first layer), or as bare text on a clear one.
    function headerShaded(picker) {
        var shade = cell(picker, "xlwd1").children[0]
        verify(Qt.colorEqual(shade.color, cell(picker, "xld01").children[0].color) || shade.color.a === 0)
        return shade.color.a > 0
    }
    function shownMonth(picker) {
        return cell(picker, "dateNavLabel").text
    }

    // Months by their first and last cells; a row is the week row 0 to 5.
    function calendarCases() {
        return [
            { "tag": "July 2010", "month": 7, "year": 2010, "first": "xld05", "last": "xld47", "days": 31,
              "label": "July 2010" },
            { "tag": "October 2016, sixth row", "month": 10, "year": 2016, "first": "xld07", "last": "xld52",
              "days": 31, "label": "October 2016" },
            { "tag": "February 2000", "month": 2, "year": 2000, "first": "xld03", "last": "xld43", "days": 29,
              "label": "February 2000" },
            { "tag": "February 2016", "month": 2, "year": 2016, "first": "xld02", "last": "xld42", "days": 29,
              "label": "February 2016" },
            { "tag": "February 1900", "month": 2, "year": 1900, "first": "xld05", "last": "xld44", "days": 28,
              "label": "February 1900" },
            { "tag": "February 2015, four rows", "month": 2, "year": 2015, "first": "xld01", "last": "xld37",
              "days": 28, "label": "February 2015" },
            { "tag": "February 2100", "month": 2, "year": 2100, "first": "xld02", "last": "xld41", "days": 28,
              "label": "February 2100" }
        ]
    }
    // The picker shows the case's month: every cell, the label and the headers.
    function compareCalendar(picker, data) {
        compare(shownMonth(picker), data.label)
        compare(cell(picker, data.first).operation, "1")
        compare(cell(picker, data.last).operation, String(data.days))
        var day = 0
        for (var i = 0; i < 42; ++i) {
            var dayCellAt = cell(picker, cellName(i))
            if (cellName(i) === data.first)
                day = 1
            var inMonth = day >= 1 && day <= data.days
            compare(dayCellAt.operation, inMonth ? String(day) : "", cellName(i))
            compare(dayCellAt.opcode, inMonth ? "d" : "", cellName(i))
            compare(dayCellAt.enabled, inMonth, cellName(i))
            if (day >= 1)
                ++day
        }
        var headers = []
        for (var h = 1; h <= 7; ++h)
            headers.push(cell(picker, "xlwd" + h).operation)
        compare(headers, ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"])
    }

    when: windowShown
}
