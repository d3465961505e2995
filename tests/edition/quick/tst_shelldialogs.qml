import QtQuick 2.7
import QtTest 1.2

// The edition's dialog layer: what each kind shows and what closing it
// hands the controller.
TestCase {
    id: testCase

    property var shell: null
    readonly property string note: "<p>Call <b>Bob</b></p>"

    function part(name) {
        return findChild(shell.contentItem, name)
    }

    function init() {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/main.qml")
        shell = component.createObject(null)
        waitForRendering(shell.contentItem)
        editionCalls.take()
    }

    function cleanup() {
        shell.destroy()
        shell = null
        testHost.mendDocuments()
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "ShellDialogs"
    when: windowShown

    function test_sheets_data() {
        return [
            {tag: "move", kind: "MOVE", title: "Move to Project", frame: "dialogOverlayContentFrame_"},
            {tag: "colour", kind: "BACKGROUND", title: "Choose Project Color", frame: "dialogOverlayContentFrame_"},
            {tag: "reminder", kind: "NEXTREVIEW", title: "Reminder", frame: "dialogOverlayContentFrame_"},
            {tag: "note", kind: "COMMENT", title: "Task Note", frame: "fullscreenOverlayContentFrame_"}
        ]
    }

    // Shown and closed untouched: nothing goes to the controller.
    function test_sheets(data) {
        var layer = part("dialogOverlay_")
        shell.showDialog(data.kind, data.kind === "COMMENT" ? note : "2025-03-04 09:00:00 +0000")
        verify(layer.visible)
        compare(layer.currentOverlay, data.kind)
        var frame = part(data.frame)
        verify(frame.visible)
        compare(frame.title, data.title)
        var other = data.frame === "dialogOverlayContentFrame_" ? "fullscreenOverlayContentFrame_"
                                                                : "dialogOverlayContentFrame_"
        verify(!part(other).visible)
        var content = layer.currentContent
        compare(content.parent, frame.contentArea)
        shell.hideDialog()
        verify(!layer.visible)
        compare(layer.currentOverlay, "")
        compare(editionCalls.take(), [])
        // The keys reach the map's own handlers again.
        verify(part("mapContainer").activeFocus)
    }

    function test_changedReminderIsSent() {
        var layer = part("dialogOverlay_")
        shell.showDialog("NEXTREVIEW", "2025-03-04 09:00:00 +0000")
        layer.currentContent.modsqldts = "2025-03-05 10:30:00 +0000"
        // A click on the veil closes and commits, as "Close" does.
        mouseClick(layer, 20, 20)
        compare(editionCalls.take(), ["dateChanged(review_dt, 2025-03-05 10:30:00 +0000)"])
    }

    // Cleared in the sheet, the reminder goes back empty: the task loses it.
    function test_clearedReminderIsSent() {
        var layer = part("dialogOverlay_")
        shell.showDialog("NEXTREVIEW", "2025-03-04 09:00:00 +0000")
        mouseClick(findChild(layer.currentContent, "clearDateButton"))
        compare(layer.currentContent.modsqldts, "")
        shell.hideDialog()
        compare(editionCalls.take(), ["dateChanged(review_dt, )"])
    }

    function test_changedNoteIsSentInOneCall() {
        var layer = part("dialogOverlay_")
        shell.showDialog("COMMENT", note)
        var editor = layer.currentContent
        verify(!editor._isLoading)
        editor.text = "<p>Call Alice</p>"
        var changed = editor.text
        mouseClick(findChild(shell.contentItem, "fullscreenOverlayContentClose_"))
        compare(editionCalls.take(), ["dataChanged(, , comment, " + changed + ")"])
    }

    function test_overlayKinds_data() {
        return [
            {tag: "login", kind: "SKARNEL2LOGIN", layer: "skarnel2LoginOverlay_", calls: []},
            {tag: "how it works", kind: "HOWITWORKS", layer: "howItWorksZanwickOverlay_", calls: []},
            {tag: "about", kind: "ABOUT", layer: "aboutZanwickOverlay_", calls: ["debugScreen()"]}
        ]
    }

    function test_overlayKinds(data) {
        var layer = part("dialogOverlay_")
        shell.showDialog("MOVE", "")
        shell.hideDialog()
        editionCalls.take()
        shell.showDialog(data.kind, "")
        verify(!layer.visible)
        compare(layer.currentOverlay, "")
        verify(part(data.layer).visible)
        compare(editionCalls.take(), data.calls)
    }

    function test_sideMargins_data() {
        return [{tag: "481", width: 481, margin: 32, bottom: 32}, {tag: "480", width: 480, margin: 4, bottom: 0}]
    }

    function test_sideMargins(data) {
        shell.width = data.width
        // The window's items follow its new size once the window system has it.
        tryCompare(shell.contentItem, "width", data.width)
        shell.showDialog("MOVE", "")
        var sheet = part("dialogOverlayContentFrame_")
        compare(sheet.x, data.margin)
        compare(sheet.width, data.width - 2 * data.margin)
        shell.hideDialog()
        shell.showDialog("COMMENT", "")
        var panel = part("fullscreenOverlayContentFrame_")
        compare(panel.x, data.margin)
        compare(panel.y, 32)
        compare(shell.height - panel.y - panel.height, data.bottom)
        shell.hideDialog()
    }

    // Opened and closed in one turn: the next dialog's content is its own.
    function test_reopenedAtOnceKeepsItsOwnContent() {
        var layer = part("dialogOverlay_")
        shell.showDialog("NEXTREVIEW", "2025-03-04 09:00:00 +0000")
        var first = layer.currentContent
        shell.hideDialog()
        shell.showDialog("NEXTREVIEW", "2025-03-04 09:00:00 +0000")
        verify(layer.currentContent !== first)
        layer.currentContent.modsqldts = "2025-04-01 08:00:00 +0000"
        shell.hideDialog()
        compare(editionCalls.take(), ["dateChanged(review_dt, 2025-04-01 08:00:00 +0000)"])
    }
}
