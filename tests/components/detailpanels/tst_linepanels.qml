import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/Inspector"

// The review and more panels over the real quick-add window as their
// controller: where their lines sit, the picker each line asks for and at
// which place, what reaches the host of the user's typing and of its own
// writes, and the pickers the panels close.
TestCase {
    id: testCase

    property var stage: null

    function makePanel(kind, properties) {
        var props = properties || {}
        props.width = props.width || 480
        props.height = 360
        var panel = createTemporaryObject(kind === "review" ? reviewComponent : moreComponent,
                                          stage.contentItem, props)
        verify(panel)
        waitForRendering(panel)
        return panel
    }

    function makeSpy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, {"target": target, "signalName": signalName})
    }

    // A press on a line's field: the picker icon's side of a picker line,
    // the text of a text line.
    function clickLine(panel, lineName) {
        var line = findChild(panel, lineName)
        verify(line, lineName)
        mouseClick(line, line.width - 20, line.height / 2)
        return line
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // A spy's arguments as plain lists.
    function argumentsOf(spy) {
        var all = []
        for (var i = 0; i < spy.count; ++i)
            all.push(Array.prototype.slice.call(spy.signalArguments[i]))
        return all
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    // The keys go to the stage, also after a pop-over had them.
    function init() {
        stage.requestActivate()
        tryVerify(function() { return stage.active })
    }

    function cleanup() {
        QtHandler.closeAllPicker()
        compare(testHost.takeWarnings(), [])
    }

    name: "LinePanels"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 1000
            height: 400
            visible: true
        }
    }

    Component {
        id: reviewComponent

        AIActionDetailsReviewPanel {
        }
    }

    Component {
        id: moreComponent

        AIActionDetailsMorePanel {
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }

    function test_linesSitAtTheirTops_data() {
        return [
            {tag: "AID", panel: "review", line: "aidInput", top: 6, left: 0},
            {tag: "Next Review", panel: "review", line: "nextReviewInput", top: 33, left: 12},
            {tag: "Context", panel: "review", line: "contextInput", top: 60, left: 12},
            {tag: "Location", panel: "review", line: "locationInput", top: 87, left: 12},
            {tag: "Start Date", panel: "review", line: "startDateInput", top: 126, left: 12},
            {tag: "Repeat", panel: "review", line: "repeatInput", top: 153, left: 12},
            {tag: "End Date", panel: "review", line: "endDateInput", top: 180, left: 12},
            {tag: "Duration", panel: "review", line: "durationInput", top: 207, left: 12},
            {tag: "Security", panel: "review", line: "securityLevelInput", top: 246, left: 12},
            {tag: "Progress", panel: "more", line: "progressInput", top: 6, left: 12},
            {tag: "Responsible", panel: "more", line: "raciResponsibleInput", top: 45, left: 12},
            {tag: "Accountable", panel: "more", line: "raciAccountableInput", top: 72, left: 12},
            {tag: "Consulted", panel: "more", line: "raciConsultedInput", top: 99, left: 12},
            {tag: "Informed", panel: "more", line: "raciInformedInput", top: 126, left: 12}
        ]
    }

    function test_linesSitAtTheirTops(data) {
        var panel = makePanel(data.panel)
        var line = findChild(panel, data.line)
        compare(line.y, data.top)
        compare(line.height, 21)
        compare(line.x, data.left)
        compare(line.width, panel.width - 2 * data.left)
    }

    function test_insetMovesTheLinesOnly() {
        var panel = makePanel("review", {"inputInset": 30})
        compare(findChild(panel, "locationInput").x, 30)
        compare(findChild(panel, "locationInput").width, panel.width - 60)
        compare(findChild(panel, "aidInput").x, 0)
    }

    function test_pickerRequests_data() {
        var rows = [
            {line: "nextReviewInput", signal: "displayDatePickerAt", args: ["review_dt", 446, 138]},
            {line: "contextInput", signal: "displayContextPickerAt", args: ["", 446, 165]},
            {line: "startDateInput", signal: "displayDatePickerAt", args: ["start_dt", 446, 231]},
            {line: "repeatInput", signal: "displayRepeatPickerAt", args: ["repeat", 446, 258]},
            {line: "endDateInput", signal: "displayDatePickerAt", args: ["end_dt", 446, 285]},
            {line: "securityLevelInput", signal: "displaySecurityLevelPickerAt", args: ["protectionlevel", 446, 351]},
            {panel: "more", line: "raciResponsibleInput", signal: "displayContextPickerAt", args: ["R", 446, 150]},
            {panel: "more", line: "raciAccountableInput", signal: "displayContextPickerAt", args: ["A", 446, 177]},
            {panel: "more", line: "raciConsultedInput", signal: "displayContextPickerAt", args: ["C", 446, 204]},
            {panel: "more", line: "raciInformedInput", signal: "displayContextPickerAt", args: ["I", 446, 231]}
        ]
        var table = []
        for (var i = 0; i < rows.length; ++i) {
            for (var width of [480, 900]) {
                var row = Object.assign({panel: "review", width: width}, rows[i])
                row.tag = rows[i].line + " at " + width
                table.push(row)
            }
        }
        return table
    }

    function test_pickerRequests(data) {
        var panel = makePanel(data.panel, {"width": data.width})
        var spies = {}
        for (var name of ["displayDatePickerAt", "displayContextPickerAt", "displayRepeatPickerAt",
                          "displaySecurityLevelPickerAt"]) {
            if (panel[name])
                spies[name] = makeSpy(panel, name)
        }
        clickLine(panel, data.line)
        for (name in spies)
            compare(spies[name].count, name === data.signal ? 1 : 0, name)
        compare(argumentsOf(spies[data.signal]), [data.args])
    }

    // A line's y at the click, not its initial one.
    function test_pickerRequestFollowsTheLinesPlace() {
        var panel = makePanel("review")
        var spy = makeSpy(panel, "displayDatePickerAt")
        findChild(panel, "endDateInput").anchors.topMargin = 26
        clickLine(panel, "endDateInput")
        compare(argumentsOf(spy), [["end_dt", 446, 305]])
    }

    function test_aidChoiceClosesThePickersFirst() {
        var panel = makePanel("review")
        var shownAtReport = []
        panel.aidTypeTriggered.connect(function(type) {
            shownAtReport.push([type, quickAddPickers.datePickerShown()])
        })
        quickAddPickers.openDatePicker()
        verify(quickAddPickers.datePickerShown())
        mouseClick(findChild(panel, "segment2"))
        compare(shownAtReport, [[2, false]])
        compare(panel.itemAIDType, 0)
        panel.itemAIDType = 2
        compare(findChild(panel, "aidInput").itemAIDType, 2)
    }

    function test_textLineClickClosesThePickers_data() {
        return [
            {tag: "Location, date picker", panel: "review", line: "locationInput", picker: "Date"},
            {tag: "Duration, date picker", panel: "review", line: "durationInput", picker: "Date"},
            {tag: "Duration, context picker", panel: "review", line: "durationInput", picker: "Context"},
            {tag: "Progress, context picker", panel: "more", line: "progressInput", picker: "Context"}
        ]
    }

    function test_textLineClickClosesThePickers(data) {
        var panel = makePanel(data.panel)
        quickAddPickers["open" + data.picker + "Picker"]()
        verify(quickAddPickers[data.picker.toLowerCase() + "PickerShown"]())
        clickLine(panel, data.line)
        verify(!quickAddPickers.datePickerShown())
        verify(!quickAddPickers.contextPickerShown())
    }

    function test_pickerLineLeavesThePickersToTheHost() {
        var panel = makePanel("review")
        quickAddPickers.openDatePicker()
        clickLine(panel, "contextInput")
        verify(quickAddPickers.datePickerShown())
    }

    function test_hostWritesAreShownNotReported_data() {
        return [
            {tag: "location", panel: "review", property: "itemLocation", value: "Berlin", line: "locationInput",
             shown: "Berlin", signal: "locationUpdated"},
            {tag: "duration", panel: "review", property: "itemDuration", value: "1.5", line: "durationInput",
             shown: "1.5", signal: "durationUpdated"},
            {tag: "progress", panel: "more", property: "itemProgress", value: 40, line: "progressInput",
             shown: "40", signal: "progressUpdated"}
        ]
    }

    function test_hostWritesAreShownNotReported(data) {
        var initial = {}
        initial[data.property] = data.value
        var created = makePanel(data.panel, initial)
        compare(findChild(created, data.line).text, data.shown)

        var panel = makePanel(data.panel)
        var spy = makeSpy(panel, data.signal)
        panel[data.property] = data.value
        compare(findChild(panel, data.line).text, data.shown)
        compare(spy.count, 0)
        // The host's text is no edit of the user's when the line has the focus.
        clickLine(panel, data.line)
        keyClick(Qt.Key_Return)
        compare(spy.count, 0)
    }

    function test_typingReportsEachChangeOnce_data() {
        return [
            {tag: "location", line: "locationInput", signal: "locationUpdated"},
            {tag: "duration", line: "durationInput", signal: "durationUpdated"}
        ]
    }

    function test_typingReportsEachChangeOnce(data) {
        var panel = makePanel("review")
        var spy = makeSpy(panel, data.signal)
        clickLine(panel, data.line)
        typeText("ab")
        keyClick(Qt.Key_Backspace)
        compare(spy.count, 3)
        compare(argumentsOf(spy), [["a"], ["ab"], ["a"]])
        // Return and the loss of the focus repeat the text: not reported again.
        keyClick(Qt.Key_Return)
        clickLine(panel, "locationInput" === data.line ? "durationInput" : "locationInput")
        compare(spy.count, 3)
        // The host stores the text and writes it back: nothing more.
        panel[data.signal === "locationUpdated" ? "itemLocation" : "itemDuration"] = "a"
        compare(spy.count, 3)
    }

    function test_typedProgress_data() {
        return [
            {tag: "40", typed: "40", reported: [4, 40]},
            {tag: "42.9", typed: "42.9", reported: [4, 42]},
            {tag: "abc", typed: "abc", reported: []},
            {tag: "150", typed: "150", reported: [1, 15]},
            {tag: "100", typed: "100", reported: [1, 10, 100]},
            {tag: "-5", typed: "-5", reported: []},
            {tag: "emptied", typed: "", reported: []}
        ]
    }

    // The line selects its text when clicked: typing replaces the 0.
    function test_typedProgress(data) {
        var panel = makePanel("more")
        var spy = makeSpy(panel, "progressUpdated")
        clickLine(panel, "progressInput")
        if (data.typed === "")
            keyClick(Qt.Key_Backspace)
        typeText(data.typed)
        keyClick(Qt.Key_Return)
        compare(argumentsOf(spy), data.reported.map(function(progress) { return [progress] }))
        compare(panel.itemProgress, 0)
    }

    // The date lines declare dateUpdated without ever sending it; when one
    // comes, it changes nothing and nothing leaves the panel.
    function test_dateUpdatedOfALineIsIgnored() {
        var panel = makePanel("review", {"itemStartDTSHR": "Mon 3 June"})
        var spies = []
        for (var name of ["displayDatePickerAt", "displayContextPickerAt", "displayRepeatPickerAt",
                          "displaySecurityLevelPickerAt", "locationUpdated", "durationUpdated", "aidTypeTriggered"])
            spies.push(makeSpy(panel, name))
        findChild(panel, "startDateInput").dateUpdated("2030-01-01 00:00:00")
        findChild(panel, "repeatInput").dateUpdated("2030-01-01 00:00:00")
        for (var i = 0; i < spies.length; ++i)
            compare(spies[i].count, 0, spies[i].signalName)
        compare(panel.itemStartDTSHR, "Mon 3 June")
        compare(findChild(panel, "startDateInput").itemText, "Mon 3 June")
    }

    function test_pickerLinesShowTheHostsTexts() {
        var panel = makePanel("review")
        panel.itemReviewDTSHR = "Tomorrow 09:00"
        panel.itemSecurityLevelHR = "L2 Confidential"
        compare(findChild(panel, "nextReviewInput").itemText, "Tomorrow 09:00")
        compare(findChild(findChild(panel, "nextReviewInput"), "itemDateInputText").text, "Tomorrow 09:00")
        compare(findChild(panel, "securityLevelInput").itemText, "L2 Confidential")
        var more = makePanel("more", {"itemRACIConsultedHR": "Ann, Bob"})
        compare(findChild(more, "raciConsultedInput").itemText, "Ann, Bob")
    }
}
