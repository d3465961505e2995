import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/Map"

// The edition's task node: its colours and styles, the heights its
// selection gives it, its gestures, icon presses and action strip, and the
// title edit, each against what the node reports to its controller.
TestCase {
    id: testCase

    property var stage: null

    function makeNode(values) {
        var properties = {"itemUID": "T1", "itemProjectUID": "GLOBAL INBOX", "itemTitle": "Water the plants",
                          "x": 30, "y": 10, "width": 420}
        for (var key in values)
            properties[key] = values[key]
        var node = createTemporaryObject(nodeComponent, stage.contentItem, properties)
        verify(node)
        node.setMapStyle(2)
        node.setTitle(node.itemTitle)
        editionCalls.take()
        return node
    }

    function part(node, name) {
        var found = findChild(node, name)
        verify(found, name)
        return found
    }

    function init() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
        editionCalls.take()
    }

    function cleanup() {
        stage.destroy()
        stage = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "ItemViewZan"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 640
            height: 360
            visible: true
        }
    }

    SignalSpy {
        id: longPresses

        signalName: "pressAndHold"
    }

    Component {
        id: nodeComponent

        ItemViewZan {
        }
    }

    function test_frameAndMarkerColours_data() {
        return [
            {tag: "task, tint, index 0", type: "", markerStyle: 0, index: 0, frame: "#d9d9d9", marker: false},
            {tag: "task, tint, index 3", type: "", markerStyle: 0, index: 3, frame: "#dccbb8", marker: false},
            {tag: "task, bar, index 0", type: "", markerStyle: 1, index: 0, frame: "#123456", marker: false},
            {tag: "task, bar, index 8", type: "", markerStyle: 1, index: 8, frame: "#123456", marker: false},
            {tag: "task, bar, index 5", type: "", markerStyle: 1, index: 5, frame: "#123456", marker: true,
             markerColor: "#56b1ff"},
            {tag: "task, none, index 5", type: "", markerStyle: 2, index: 5, frame: "#123456", marker: false},
            {tag: "list row, bar, index 5", type: "I", markerStyle: 1, index: 5, frame: "#333333", marker: false},
            {tag: "project row, tint, index 2", type: "P", markerStyle: 0, index: 2, frame: "#333333",
             marker: false},
            {tag: "context row, none", type: "C", markerStyle: 2, index: 0, frame: "#333333", marker: false}
        ]
    }

    function test_frameAndMarkerColours(data) {
        var node = makeNode({"itemType": data.type, "itemBaseColor": "#123456"})
        node.itemBackgroundColor = data.index
        node.setColorMarkerStyle(data.markerStyle)
        verify(Qt.colorEqual(part(node, "widgetFrame").color, data.frame), String(part(node, "widgetFrame").color))
        var marker = part(node, "itemColorMarker")
        compare(marker.visible, data.marker)
        if (data.marker)
            verify(Qt.colorEqual(marker.color, data.markerColor))
        // A new index recolours at once.
        node.itemBackgroundColor = 1
        if (data.type === "" && data.markerStyle === 0)
            verify(Qt.colorEqual(part(node, "widgetFrame").color, "#f9f9de"))
    }

    function test_nodeStyles_data() {
        return [
            {tag: "0", style: 0, radius: 3, border: 0, background: "white", bottomLine: false},
            {tag: "1", style: 1, radius: 0, border: 0, background: "transparent", bottomLine: true},
            {tag: "2", style: 2, radius: 0, border: 0, background: "white", bottomLine: false},
            {tag: "5 changes nothing but the colour", style: 5, radius: 0, border: 1, background: "#d9d9d9",
             bottomLine: true}
        ]
    }

    function test_nodeStyles(data) {
        var node = makeNode({"pixelScaleFactor": 2, "itemBaseColor": "#123456"})
        node.setColorMarkerStyle(2)
        node.itemBaseColor = "#654321"
        node.setNodeStyle(data.style)
        compare(node.nodeStyle, data.style)
        compare(node.backgroundRadius, data.radius * 2)
        compare(node.layoutBorderWidth, data.border)
        verify(Qt.colorEqual(node.backgroundColor, data.background))
        compare(part(node, "bottomLine").visible, data.bottomLine)
        // Every style recolours the frame.
        verify(Qt.colorEqual(part(node, "widgetFrame").color, "#654321"))
    }

    function test_selectionHeights_data() {
        return [
            {tag: "open task, psf 1", psf: 1, type: "", completed: false, height: 81, strip: true},
            {tag: "open task, psf 1.5", psf: 1.5, type: "", completed: false, height: 122, strip: true},
            {tag: "open task, psf 2", psf: 2, type: "", completed: false, height: 162, strip: true},
            {tag: "completed task", psf: 1, type: "", completed: true, height: 49, strip: false},
            {tag: "completed task, psf 2", psf: 2, type: "", completed: true, height: 98, strip: false},
            {tag: "list row", psf: 1, type: "I", completed: false, height: 49, strip: false},
            {tag: "project row, psf 1.5", psf: 1.5, type: "P", completed: false, height: 74, strip: false}
        ]
    }

    function test_selectionHeights(data) {
        var node = makeNode({"pixelScaleFactor": data.psf, "itemType": data.type, "itemCompleted": data.completed})
        var band = part(node, "taskActionPickerBackground")
        compare(node.height, Math.ceil(49 * data.psf))
        node.select()
        compare(node.height, data.height)
        compare(band.visible, data.strip)
        compare(band.state, data.strip ? "displayed" : "hidden")
        // One layout asked for per change, after the height is set.
        compare(editionCalls.take(), ["adjustNodemapToActualNodeHeight()"])
        node.select()
        compare(editionCalls.take(), [])
        node.deselect()
        compare(node.height, Math.ceil(49 * data.psf))
        compare(band.visible, false)
        compare(band.state, "hidden")
        compare(editionCalls.take(), ["adjustNodemapToActualNodeHeight()"])
    }

    // The note font is scaled once; a selected open task keeps its strip
    // and its height when the font changes.
    function test_notesFontKeepsTheSelectedHeight() {
        var node = makeNode({"pixelScaleFactor": 2})
        node.select()
        node.setNotesFont("Open Sans", 11, 25)
        compare(node.layoutNoteFontSize, 22)
        compare(node.layoutNoteScaledFontSize, 22)
        compare(node.height, 162)
        compare(part(node, "taskActionPickerBackground").state, "displayed")
    }

    function test_actionStripSizes_data() {
        return [
            {tag: "version 1, psf 1", version: 1, psf: 1, width: 188, hidpi: false},
            {tag: "version 2, psf 1", version: 2, psf: 1, width: 276, hidpi: false},
            {tag: "version 1, psf 2", version: 1, psf: 2, width: 376, hidpi: true},
            {tag: "version 2, psf 3", version: 2, psf: 3, width: 828, hidpi: true}
        ]
    }

    function test_actionStripSizes(data) {
        var node = makeNode({"version": data.version, "pixelScaleFactor": data.psf, "width": 900})
        // The strip is made when it shows, and goes when it hides.
        var loader = part(node, "taskActionPickerLoader")
        compare(loader.item, null)
        node.select()
        var strip = part(node, "taskActionPicker")
        compare(strip.width, data.width)
        compare(strip.height, 34 * data.psf)
        var tabs = ["editPicker", "flagPicker", "firePicker", "projectPicker", "timePicker", "notePicker"]
        for (var i = 0; i < tabs.length; ++i) {
            var tab = part(node, tabs[i])
            compare(tab.visible, i < 4 || data.version > 1, tabs[i])
            compare(tab.x, (13 + 44 * i) * data.psf, tabs[i])
        }
        compare(part(node, "editPicker").source.toString().indexOf("@2x") >= 0, data.hidpi)
        node.deselect()
        compare(loader.item, null)
    }

    function pressTab(node, name) {
        var tab = part(node, name)
        mousePress(tab, tab.width / 2, tab.height / 2)
        mouseRelease(tab, tab.width / 2, tab.height / 2)
    }

    function test_actionStripTabs_data() {
        // The strip of a 420-wide node lies centred, 276 wide with six tabs, 188 with four.
        var six = (420 - 276) / 2
        var four = (420 - 188) / 2
        return [
            {tag: "edit", version: 2, tab: "editPicker", flag: 0, editing: false, calls: ["edit()"]},
            {tag: "edit while editing", version: 2, tab: "editPicker", flag: 0, editing: true,
             calls: ["endEdit(true, true)"]},
            {tag: "flag of 2", version: 2, tab: "flagPicker", flag: 2, editing: false,
             calls: ["setFlaggedForItem(T1, 3)"]},
            {tag: "burning of 2", version: 2, tab: "firePicker", flag: 2, editing: false,
             calls: ["setFlaggedForItem(T1, 0)"]},
            {tag: "flag of 7", version: 1, tab: "flagPicker", flag: 7, editing: false,
             calls: ["setFlaggedForItem(T1, 1)"]},
            {tag: "burning of 3", version: 1, tab: "firePicker", flag: 3, editing: false,
             calls: ["setFlaggedForItem(T1, 1)"]},
            {tag: "project, six tabs", version: 2, tab: "projectPicker", flag: 0, editing: false,
             calls: ["displayMoveToPickerAt(" + (six + 44) + ", 0, T1)"]},
            {tag: "project, four tabs", version: 1, tab: "projectPicker", flag: 0, editing: false,
             calls: ["displayMoveToPickerAt(" + (four + 44) + ", 0, T1)"]},
            {tag: "review date", version: 2, tab: "timePicker", flag: 0, editing: false,
             calls: ["displayDatePickerAt(review_dt, " + six + ", 0, T1)"]},
            {tag: "note", version: 2, tab: "notePicker", flag: 0, editing: false,
             calls: ["displayCommentPickerAt(" + (six + 44) + ", 0, T1)"]}
        ]
    }

    function test_actionStripTabs(data) {
        var node = makeNode({"version": data.version, "itemIsFlagged": data.flag})
        node.select()
        node.isEditing = data.editing
        editionCalls.take()
        pressTab(node, data.tab)
        compare(editionCalls.take(), data.calls)
        // No tab changes the node's values; the selection stays.
        compare(node.itemIsFlagged, data.flag)
        verify(node.isSelected)
    }

    // A title being edited is sent before a flag, but not before the note opens.
    function test_tabsSaveTheTitleFirst_data() {
        return [
            {tag: "flag", tab: "flagPicker", calls: ["dataChanged(, T1, name, Water the roses)",
                                                     "setFlaggedForItem(T1, 1)"]},
            {tag: "project", tab: "projectPicker", calls: ["dataChanged(, T1, name, Water the roses)",
                                                           "displayMoveToPickerAt(116, 0, T1)"]},
            {tag: "note", tab: "notePicker", calls: ["displayCommentPickerAt(116, 0, T1)"]}
        ]
    }

    function test_tabsSaveTheTitleFirst(data) {
        var node = makeNode({"version": 2})
        node.select()
        part(node, "itemTitleInput").text = "Water the roses"
        editionCalls.take()
        pressTab(node, data.tab)
        compare(editionCalls.take(), data.calls)
    }

    function test_flagPresses_data() {
        var rows = []
        var inside = {0: 2, 1: 3, 2: 0, 3: 1, 7: 2}
        var outside = {0: 1, 1: 0, 2: 3, 3: 2, 7: 1}
        var flags = [0, 1, 2, 3, 7]
        for (var psf = 1; psf <= 3; ++psf) {
            for (var i = 0; i < flags.length; ++i) {
                rows.push({tag: "psf " + psf + ", " + flags[i] + ", on the burning mark", psf: psf, flag: flags[i],
                           inside: true, sent: inside[flags[i]]})
                rows.push({tag: "psf " + psf + ", " + flags[i] + ", on the flag", psf: psf, flag: flags[i],
                           inside: false, sent: outside[flags[i]]})
            }
        }
        return rows
    }

    function test_flagPresses(data) {
        var node = makeNode({"pixelScaleFactor": data.psf, "itemIsFlagged": data.flag})
        var area = part(node, "itemFlaggedActionArea")
        var image = part(node, "itemFlaggedImage")
        var radius = 15 * data.psf
        // The circle's centre, or a point right of it in the flag's half.
        var x = data.inside ? image.x + radius : image.x + image.width - 3 * data.psf
        var y = image.y + radius
        mousePress(area, x, y)
        mouseRelease(area, x, y)
        compare(editionCalls.take(), ["setFlaggedForItem(T1, " + data.sent + ")"])
        // The node waits for the controller's value; a press does not select it.
        compare(node.itemIsFlagged, data.flag)
        verify(!node.isSelected)
    }

    // The circle lies where the flag image is drawn, at every scale; a point
    // on its edge is outside.
    function test_burningCircle_data() {
        return [{tag: "psf 1", psf: 1}, {tag: "psf 2", psf: 2}, {tag: "psf 3", psf: 3}]
    }

    function test_burningCircle(data) {
        var node = makeNode({"pixelScaleFactor": data.psf})
        var area = part(node, "itemFlaggedMouseArea")
        var image = part(node, "itemFlaggedImage")
        var radius = 15 * data.psf
        var centreX = image.x + radius
        var centreY = image.y + radius
        verify(area.insideCircle(centreX, centreY))
        verify(!area.insideCircle(centreX + radius, centreY))
        verify(area.insideCircle(centreX + radius - 0.01, centreY))
        verify(!area.insideCircle(centreX, centreY - radius))
        verify(area.insideCircle(centreX, image.y + 0.5))
        verify(!area.insideCircle(centreX, image.y - 0.5))
    }

    function test_checkboxPress() {
        var node = makeNode({})
        var area = part(node, "itemCompletedActionArea")
        part(node, "itemTitleInput").text = "Water the roses"
        mouseClick(area, area.width / 2, area.height / 2)
        compare(editionCalls.take(), ["dataChanged(, T1, name, Water the roses)", "toggleCompletedForItem(T1)"])
        verify(!node.itemCompleted)
        verify(!node.isSelected)
    }

    function test_iconPressesSelectFirst_data() {
        return [
            {tag: "attachment", icon: "itemAttachmentImage", call: "goToAttachmentForItem(T1)"},
            {tag: "note", icon: "itemNoteImage", call: "displayCommentPickerAt(0, 0, T1)"}
        ]
    }

    function test_iconPressesSelectFirst(data) {
        var node = makeNode({"version": 2, "itemAttachmentCount": 2, "itemHasNote": true})
        var icon = part(node, data.icon)
        verify(icon.visible)
        mouseClick(icon, icon.width / 2, icon.height / 2)
        verify(node.isSelected)
        compare(editionCalls.take(), ["adjustNodemapToActualNodeHeight()", "selectionChanged(, T1, true)", data.call])
        // Selected already: the press only acts.
        mouseClick(icon, icon.width / 2, icon.height / 2)
        compare(editionCalls.take(), [data.call])
    }

    function test_iconsShowWhatTheTaskHas() {
        var node = makeNode({"version": 1, "itemHasNote": true})
        verify(!part(node, "itemAttachmentImage").visible)
        verify(!part(node, "itemNoteImage").visible)
        node.version = 2
        verify(part(node, "itemNoteImage").visible)
        node.startEdit()
        verify(!part(node, "itemNoteImage").visible)
        // The attachment icon keeps left of the flag area.
        node.itemAttachmentCount = 1
        var attachment = part(node, "itemAttachmentImage")
        var flags = part(node, "itemFlaggedActionArea")
        verify(attachment.mapToItem(node, attachment.width, 0).x <= flags.mapToItem(node, 0, 0).x)
    }

    function test_dateLabel_data() {
        var start = "3 Mar 2031"
        var end = "9 Mar 2031"
        var review = "1 Mar 2031 09:00"
        return [
            {tag: "setting \"1\"", setting: "1", version: 1, completed: false, overdue: false, text: start},
            {tag: "setting 1", setting: 1, version: 1, completed: false, overdue: false, text: start},
            {tag: "setting \"2\"", setting: "2", version: 1, completed: false, overdue: false, text: end},
            {tag: "setting \"0\", version 2", setting: "0", version: 2, completed: false, overdue: false,
             text: review},
            {tag: "setting empty, version 2", setting: "", version: 2, completed: false, overdue: false,
             text: review},
            {tag: "setting 3, version 2", setting: 3, version: 2, completed: false, overdue: false, text: review},
            {tag: "review date on version 1", setting: "0", version: 1, completed: false, overdue: false,
             text: review, hidden: true},
            {tag: "overdue while the start shows", setting: "1", version: 2, completed: false, overdue: true,
             text: start, color: "#ffc2c4"},
            {tag: "completed", setting: "1", version: 1, completed: true, overdue: true, text: "",
             color: "#ececec"}
        ]
    }

    function test_dateLabel(data) {
        var node = makeNode({"version": data.version, "itemDisplayDateSetting": data.setting,
                             "itemStartDTS": "3 Mar 2031", "itemEndDTS": "9 Mar 2031",
                             "itemReviewDTS": "1 Mar 2031 09:00", "itemCompleted": data.completed,
                             "itemReviewDTSIsOverdue": data.overdue})
        var label = part(node, "itemNextReviewLabel")
        compare(label.visible, !data.hidden)
        compare(label.text, data.text)
        verify(Qt.colorEqual(label.color, data.color ? data.color : "white"))
    }

    // Travel of exactly 30 × psf is no swipe, nor is a leftward one; the
    // click that ends a swipe is ignored, the next tap is not.
    function test_swipes_data() {
        var rows = []
        for (var psf = 1; psf <= 2; ++psf) {
            rows.push({tag: "psf " + psf + ", exactly 30 right", psf: psf, dx: 30 * psf, dy: 0, swipe: false})
            rows.push({tag: "psf " + psf + ", past 30 right", psf: psf, dx: 30 * psf + 1, dy: 0, swipe: true})
            rows.push({tag: "psf " + psf + ", 30 down on the way", psf: psf, dx: 40 * psf, dy: 30 * psf,
                       swipe: false})
            rows.push({tag: "psf " + psf + ", under 30 down", psf: psf, dx: 40 * psf, dy: 30 * psf - 1,
                       swipe: true})
            rows.push({tag: "psf " + psf + ", far left", psf: psf, dx: -200, dy: 0, swipe: false})
            // A slow hand: the toolkit's long press comes before the release.
            rows.push({tag: "psf " + psf + ", past 30 right, slower than a long press", psf: psf, dx: 140, dy: 2,
                       swipe: true, slow: true})
        }
        return rows
    }

    function test_swipes(data) {
        var node = makeNode({"pixelScaleFactor": data.psf, "width": 620, "x": 10})
        var area = part(node, "itemMouseArea")
        longPresses.target = area
        longPresses.clear()
        var fromX = 250
        var fromY = 10 * data.psf
        mousePress(area, fromX, fromY)
        mouseMove(area, fromX + data.dx / 2, fromY + data.dy / 2)
        mouseMove(area, fromX + data.dx, fromY + data.dy)
        if (data.slow) {
            tryCompare(longPresses, "count", 1)
            verify(!node.itemIsHeld)
        }
        mouseRelease(area, fromX + data.dx, fromY + data.dy)
        var calls = editionCalls.take()
        if (data.swipe) {
            compare(calls, ["completeSwipeAction(T1)"])
            // The next tap selects again.
            testHost.advanceClock(5000)
            mouseClick(area, 100, fromY)
            compare(editionCalls.take(), ["selectionChanged(, T1, true)"])
        } else {
            verify(calls.indexOf("completeSwipeAction(T1)") < 0, calls.join(" "))
        }
    }

    function test_taps_data() {
        return [
            // The editor that opens reports the selection once more.
            {tag: "1199 ms apart: a double tap", gap: 1199, selectBetween: false, modifiers: Qt.NoModifier,
             editable: true, calls: ["selectionChanged(, T1, true)", "selectionChanged(, T1, true)",
                                     "selectionChanged(, T1, true)"], edits: true},
            {tag: "1200 ms apart: two taps", gap: 1200, selectBetween: false, modifiers: Qt.NoModifier,
             editable: true, calls: ["selectionChanged(, T1, true)", "selectionChanged(, T1, true)"], edits: false},
            {tag: "the second of two deselects", gap: 1200, selectBetween: true, modifiers: Qt.NoModifier,
             editable: true, calls: ["selectionChanged(, T1, true)", "deselectAll()"], edits: false},
            {tag: "a double tap with Ctrl", gap: 300, selectBetween: false, modifiers: Qt.ControlModifier,
             editable: true, calls: ["selectionChanged(, T1, true, " + Qt.ControlModifier + ")",
                                     "selectionChanged(, T1, true, " + Qt.ControlModifier + ")"], edits: false},
            {tag: "a double tap on a title not to edit", gap: 300, selectBetween: false, modifiers: Qt.NoModifier,
             editable: false, calls: ["selectionChanged(, T1, true)", "selectionChanged(, T1, true)"], edits: false}
        ]
    }

    function test_taps(data) {
        var node = makeNode({})
        if (!data.editable)
            node.disableEditMode()
        var area = part(node, "itemMouseArea")
        mouseClick(area, 100, 20, Qt.LeftButton, data.modifiers)
        if (data.selectBetween) {
            node.select()
            editionCalls.take().forEach(function(call) {
                if (call !== "selectionChanged(, T1, true)")
                    verify(call === "adjustNodemapToActualNodeHeight()", call)
            })
        }
        testHost.advanceClock(data.gap)
        mouseClick(area, 100, 20, Qt.LeftButton, data.modifiers)
        var calls = editionCalls.take().filter(function(call) {
            return call !== "adjustNodemapToActualNodeHeight()"
        })
        if (data.selectBetween)
            calls.unshift("selectionChanged(, T1, true)")
        compare(calls, data.calls)
        compare(part(node, "itemTitleInput").isActive, data.edits)
        // A tap only reports: the controller selects.
        compare(node.isSelected, data.selectBetween || data.edits)
    }

    function test_rightClick() {
        var node = makeNode({})
        var area = part(node, "itemRightMouseArea")
        mouseClick(area, 100, 20, Qt.RightButton)
        compare(editionCalls.take(), ["selectionChanged(, T1, true)", "showContextMenu(100, 20, 30, 10, T1)"])
    }

    // Press-and-hold lifts the node above the others, also when the hand
    // trembles within the toolkit's drag distance; it follows the pointer,
    // and its release drops it where it is.
    function test_holdMovesTheRow_data() {
        return [{tag: "held still", drift: 0}, {tag: "trembling", drift: Qt.styleHints.startDragDistance}]
    }

    function test_holdMovesTheRow(data) {
        var node = makeNode({"ordinalInList": 7, "z": 3})
        var area = part(node, "itemMouseArea")
        mousePress(area, 100, 20)
        mouseMove(area, 100 + data.drift, 20 - data.drift)
        tryVerify(function() { return node.itemIsHeld }, 3000)
        compare(node.z, 1000)
        compare(editionCalls.take(), ["deselectAll()", "dragStarted(T1, T1, " + (20 - data.drift) + ")"])
        mouseMove(area, 100, 60)
        mouseMove(area, 100, 90)
        var moves = editionCalls.take()
        verify(moves.length > 0)
        verify(node.y > 10)
        moves.forEach(function(call) { verify(call.indexOf("dragItemMovedToPos(T1, T1, ") === 0, call) })
        mouseRelease(area, 100, 90)
        compare(editionCalls.take(), ["dropItemOnPos(7, T1, 0)"])
        compare(node.z, 3)
        verify(!node.itemIsHeld)
    }

    // A row of another kind shows no checkbox, flag or gesture area: a tap,
    // a swipe, a right click and presses where they would be call nothing.
    function test_rowsOfOtherKindsTakeNoTaskGestures_data() {
        return [{tag: "list", type: "I"}, {tag: "project", type: "P"}, {tag: "context", type: "C"}]
    }

    function test_rowsOfOtherKindsTakeNoTaskGestures(data) {
        var node = makeNode({"itemType": data.type, "itemProjectUID": "P1"})
        verify(!part(node, "itemCompletedImage").visible)
        verify(!part(node, "itemFlaggedImage").visible)
        verify(!part(node, "itemMouseArea").visible)
        var frame = part(node, "widgetFrame")
        mouseClick(frame, 100, 20)
        mouseClick(frame, 100, 20, Qt.RightButton)
        mousePress(frame, 100, 20)
        mouseMove(frame, 200, 20)
        mouseRelease(frame, 200, 20)
        var checkbox = part(node, "itemCompletedActionArea")
        mouseClick(checkbox, checkbox.width / 2, checkbox.height / 2)
        var flags = part(node, "itemFlaggedActionArea")
        mouseClick(flags, flags.width / 2, flags.height / 2)
        compare(editionCalls.take(), [])
    }

    function test_titleCommits_data() {
        return [
            {tag: "changed, task", type: "", text: "Water the roses", success: true,
             calls: ["dataChanged(, T1, name, Water the roses)"], shown: "Water the roses"},
            {tag: "changed, project row", type: "P", text: "Garden", success: true,
             calls: ["dataChanged(P, P1, name, Garden)"], shown: "Garden"},
            {tag: "unchanged", type: "", text: "Water the plants", success: true, calls: [],
             shown: "Water the plants"},
            {tag: "discarded", type: "", text: "Water the roses", success: false, calls: [],
             shown: "Water the plants"}
        ]
    }

    function test_titleCommits(data) {
        var node = makeNode({"itemType": data.type, "itemProjectUID": "P1"})
        var editor = part(node, "itemTitleInput")
        editor.text = data.text
        node.endEdit(data.success)
        compare(editionCalls.take(), data.calls)
        compare(editor.text, data.shown)
        // The node keeps the title the controller gave it.
        compare(editor.defaultText, "Water the plants")
    }

    function startTyping(node, text) {
        node.startEdit()
        verify(node.isEditing)
        verify(part(node, "itemTitleInput").isActive)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        editionCalls.take()
    }

    function test_returnSavesThenDeselects() {
        var node = makeNode({})
        startTyping(node, "Rake")
        keyClick(Qt.Key_Return)
        compare(editionCalls.take(), ["dataChanged(, T1, name, Rake)", "deselectAll()"])
    }

    function test_escapeRestoresAndKeepsTheSelection() {
        var node = makeNode({})
        startTyping(node, "Rake")
        compare(part(node, "itemTitleInput").text, "Rake")
        keyClick(Qt.Key_Escape)
        compare(editionCalls.take(), ["keysEscapePressed()"])
        compare(part(node, "itemTitleInput").text, "Water the plants")
        verify(node.isSelected)
        verify(node.isModified)
        // Only the controller ends the edit for good.
        node.endEdit(true, true)
        verify(!node.isEditing)
        verify(!part(node, "itemTitleInput").isActive)
        // Bound to another row, the node shows that row's title.
        node.setTitle("Feed the cat")
        compare(part(node, "itemTitleInput").text, "Feed the cat")
        compare(part(node, "textPreview").text, "Feed the cat")
    }

    function test_startEditSelectsAnUnselectedNode() {
        var node = makeNode({})
        node.startEdit()
        verify(node.isSelected)
        compare(editionCalls.take(), ["adjustNodemapToActualNodeHeight()", "selectionChanged(, T1, true)"])
        // A title not to edit opens no editor.
        var locked = makeNode({"itemUID": "T2", "y": 200})
        locked.disableEditMode()
        locked.startEdit()
        verify(!part(locked, "itemTitleInput").isActive)
        verify(!locked.isEditing)
    }

    function test_expandIndicator_data() {
        return [
            {tag: "collapsed", collapsed: true, picture: "TreeExpandTriangle14px",
             calls: ["selectionChanged(, T1, true)", "expandItem(T1, GLOBAL INBOX)"]},
            {tag: "expanded", collapsed: false, picture: "TreeCollapseTriangle14px",
             calls: ["selectionChanged(, T1, true)", "collapseItem(T1, GLOBAL INBOX)"]}
        ]
    }

    function test_expandIndicator(data) {
        var node = makeNode({})
        var indicator = part(node, "expandCollapseIndicator")
        verify(!indicator.visible)
        node.itemHasChildren = true
        node.itemIsCollapsed = data.collapsed
        verify(indicator.visible)
        // Left of the node, centred on its height.
        compare(indicator.x + indicator.width, -2)
        compare(indicator.y + indicator.height / 2, node.height / 2)
        verify(indicator.children[0].source.toString().indexOf(data.picture) >= 0)
        mouseClick(indicator, 7, 7)
        compare(editionCalls.take().filter(function(call) {
            return call !== "adjustNodemapToActualNodeHeight()"
        }), data.calls)
        // The controller folds the rows: the node's value stays.
        compare(node.itemIsCollapsed, data.collapsed)
    }

    function test_markers() {
        var node = makeNode({"itemType": "I"})
        var selection = part(node, "selectionMarker")
        verify(Qt.colorEqual(selection.border.color, part(node, "background").color))
        node.select()
        verify(Qt.colorEqual(selection.border.color, "#4d9adf"))
        var dragOver = part(node, "dragOverMarkerFrame")
        compare(dragOver.border.width, 0)
        node.showDragOverMarker = true
        compare(dragOver.border.width, 2)
        verify(Qt.colorEqual(dragOver.color, "#400354bd"))
        compare(dragOver.width, node.width + 2)
    }
}
