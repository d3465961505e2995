import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2

// The reminder sheet's date and time picker on the program's clock, which
// stands still until a test sets it; run in UTC and in Europe/Berlin.
TestCase {
    id: testCase

    property var sheet: null
    property var picker: null

    // Sets the program's clock to a local moment.
    function setClock(year, month, day, hours, minutes) {
        var target = new Date(year, month - 1, day, hours, minutes, 20)
        testHost.advanceClock(target.getTime() - XAGlobalsHandler.currentTimeMSecs())
    }

    function now() {
        return new Date(XAGlobalsHandler.currentTimeMSecs())
    }

    function pad(n) {
        return (n < 10 ? "0" : "") + n
    }

    // The stored text of a moment.
    function stored(moment) {
        return moment.getUTCFullYear() + "-" + pad(moment.getUTCMonth() + 1) + "-" + pad(moment.getUTCDate()) + " "
                + pad(moment.getUTCHours()) + ":" + pad(moment.getUTCMinutes()) + ":00 +0000"
    }

    // The stored text of a local day offset from today and a local time.
    function storedLocal(dayOffset, hours, minutes) {
        var today = now()
        return stored(new Date(today.getFullYear(), today.getMonth(), today.getDate() + dayOffset, hours, minutes))
    }

    function part(name) {
        return findChild(sheet, name)
    }

    function wheels() {
        return [part("dayList").currentIndex, part("hourList").currentIndex, part("minuteList").currentIndex]
    }

    function openSheet(dts) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/NextReviewSelectionView.qml")
        sheet = component.createObject(host)
        verify(sheet, component.errorString())
        picker = part("dateTimePicker")
        if (dts !== undefined)
            sheet.loadsqldts(dts)
    }

    function init() {
        setClock(2023, 11, 14, 10, 13)
    }

    function cleanup() {
        if (sheet)
            sheet.destroy()
        sheet = null
        picker = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "DateTimePicker"
    when: windowShown

    Window {
        id: stage

        width: 320
        height: 360
        visible: true

        Item {
            id: host

            anchors.fill: parent
        }
    }

    // A fresh sheet stands on today, the hour and the next five-minute step,
    // and reads "No Reminder".
    function test_freshStandsOnNow() {
        openSheet()
        compare(wheels(), [365, 10, 3])
        compare(sheet.modsqldts, "")
        var label = part("currentTimeSelectionLabel")
        compare(label.text, "No Reminder")
        compare(String(label.color), "#60000000")
        verify(!sheet.changed)
    }

    function test_roundTrips_data() {
        return [
            {tag: "later today", offset: 0, hours: 15, minutes: 40, wheels: [365, 15, 8]},
            {tag: "earlier today", offset: 0, hours: 7, minutes: 5, wheels: [365, 7, 1]},
            {tag: "tomorrow", offset: 1, hours: 0, minutes: 0, wheels: [366, 0, 0]},
            {tag: "yesterday", offset: -1, hours: 23, minutes: 55, wheels: [364, 23, 11]},
            {tag: "364 days ahead", offset: 364, hours: 9, minutes: 30, wheels: [729, 9, 6]},
            {tag: "365 days back", offset: -365, hours: 9, minutes: 30, wheels: [0, 9, 6]}
        ]
    }

    // Loaded and set untouched, a stored moment comes back as it was; a
    // turn of the hour wheel keeps its day.
    function test_roundTrips(data) {
        var text = storedLocal(data.offset, data.hours, data.minutes)
        openSheet(text)
        compare(wheels(), data.wheels)
        compare(sheet.modsqldts, text)
        verify(!sheet.changed)
        picker.setDate()
        compare(sheet.modsqldts, text)
        part("hourList").currentIndex = 20
        compare(sheet.modsqldts, storedLocal(data.offset, 20, data.minutes))
        verify(sheet.changed)
    }

    function test_minutesPastTheLastStep_data() {
        return [
            {tag: "10:56", hours: 10, minutes: 56, wheels: [365, 11, 0], set: [0, 11, 0]},
            {tag: "10:58", hours: 10, minutes: 58, wheels: [365, 11, 0], set: [0, 11, 0]},
            {tag: "10:59", hours: 10, minutes: 59, wheels: [365, 11, 0], set: [0, 11, 0]},
            {tag: "10:55", hours: 10, minutes: 55, wheels: [365, 10, 11], set: [0, 10, 55]},
            {tag: "10:31", hours: 10, minutes: 31, wheels: [365, 10, 7], set: [0, 10, 35]},
            {tag: "23:58", hours: 23, minutes: 58, wheels: [366, 0, 0], set: [1, 0, 0]}
        ]
    }

    // Minutes past 55 go to the next hour (and day): the minute wheel never
    // stands past its last step.
    function test_minutesPastTheLastStep(data) {
        openSheet(storedLocal(0, data.hours, data.minutes))
        compare(wheels(), data.wheels)
        picker.setDate()
        compare(sheet.modsqldts, storedLocal(data.set[0], data.set[1], data.set[2]))
    }

    function test_beyondTheWheel_data() {
        return [{tag: "400 days ahead", offset: 400, day: 729}, {tag: "400 days back", offset: -400, day: 0}]
    }

    // A moment beyond the day wheel's reach stands at its end; an hour turn
    // keeps the stored date, a turn of the day wheel takes the wheel's day.
    function test_beyondTheWheel(data) {
        openSheet(storedLocal(data.offset, 9, 30))
        compare(wheels(), [data.day, 9, 6])
        part("hourList").currentIndex = 14
        compare(sheet.modsqldts, storedLocal(data.offset, 14, 30))
        part("minuteList").currentIndex = 9
        compare(sheet.modsqldts, storedLocal(data.offset, 14, 45))
        part("dayList").currentIndex = 700
        compare(sheet.modsqldts, storedLocal(335, 14, 45))
    }

    function test_offsets_data() {
        return [
            {tag: "UTC", text: "2016-10-03 07:30:00 +0000"},
            {tag: "two hours ahead", text: "2016-10-03 09:30:00 +0200"},
            {tag: "three and a half hours behind", text: "2016-10-03 04:00:00 -0330"},
            {tag: "without an offset", text: "2016-10-03 07:30:00"}
        ]
    }

    // Every offset names the same moment: 07:30 UTC, shown in local time.
    function test_offsets(data) {
        setClock(2016, 10, 2, 12, 0)
        var moment = new Date(Date.UTC(2016, 9, 3, 7, 30))
        openSheet(data.text)
        compare(wheels(), [365 + (moment.getDate() - 2), moment.getHours(), moment.getMinutes() / 5])
        var label = part("currentTimeSelectionLabel").text
        picker.setDate()
        compare(sheet.modsqldts, "2016-10-03 07:30:00 +0000")
        compare(part("currentTimeSelectionLabel").text, label)
        compare(String(part("currentTimeSelectionLabel").color), "#000000")
    }

    // Clear leaves no date and reads "No Reminder"; Set then takes now at
    // the step the wheels show.
    function test_clearThenSet() {
        setClock(2023, 11, 14, 10, 58)
        openSheet(storedLocal(3, 8, 0))
        picker.clearDate()
        compare(sheet.modsqldts, "")
        compare(part("currentTimeSelectionLabel").text, "No Reminder")
        verify(sheet.changed)
        compare(wheels(), [365, 11, 0])
        picker.setDate()
        compare(sheet.modsqldts, storedLocal(0, 11, 0))
    }

    // Loaded after midnight, the day texts and the composed day are the new
    // day's.
    function test_labelsAfterMidnight() {
        setClock(2023, 11, 14, 23, 50)
        openSheet()
        var days = part("dayList").model
        var tomorrow = days.get(366).days
        compare(days.get(365).days, "Today")
        testHost.advanceClock(20 * 60 * 1000)
        sheet.loadsqldts("")
        compare(days.get(365).days, "Today")
        verify(days.get(364).days !== "Today")
        verify(days.get(366).days !== tomorrow)
        compare(wheels()[0], 365)
        picker.setDate()
        compare(sheet.modsqldts, storedLocal(0, 0, 10))
    }

    // Writing the sheet's sqldts moves the picker's wheels.
    function test_sqldtsOnTheSheetMovesThePicker() {
        openSheet("")
        sheet.sqldts = storedLocal(2, 6, 20)
        compare(wheels(), [367, 6, 4])
        compare(picker.sqldts, sheet.sqldts)
    }

    // A click on another cell makes it current and composes the value; the
    // press darkens the cell without a binding loop; the current cell takes
    // no click.
    function test_cellClick() {
        openSheet(storedLocal(0, 10, 15))
        var hours = part("hourList")
        // The wheel has brought its current entry into the middle slot.
        tryVerify(function () { return Math.abs(hours.currentItem.y - hours.contentY - 104) < 1 })
        // The current hour (10) rests in the middle slot; 11 lies below it.
        mousePress(hours, hours.width / 2, 130 + 52)
        var pressed = hours.itemAt(hours.width / 2, hours.contentY + 130 + 52)
        verify(pressed.pressed)
        mouseRelease(hours, hours.width / 2, 130 + 52)
        compare(hours.currentIndex, 11)
        compare(sheet.modsqldts, storedLocal(0, 11, 15))
        // Still dark for the rest of its 200 ms.
        verify(pressed.pressed)
        tryCompare(pressed, "pressed", false)
        var current = hours.currentItem
        compare(findChild(current, "wheelCellLabel").font.pixelSize, 26)
        verify(!findChild(current, "itemMouse").enabled)
    }
}
