import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/QMLUI/imports/XAComponents"

// The framed field: its look follows the form's calls, it reports text,
// focus and the two tab keys, and it moves the focus nowhere by itself.
TestCase {
    id: testCase

    property var stage: null
    property string ownerText: ""

    function makeField(properties) {
        var strip = createTemporaryObject(stripComponent, stage.contentItem)
        var field = fieldComponent.createObject(strip, properties || {})
        verify(field)
        return field
    }

    function spyOn(field, signalName) {
        return createTemporaryObject(spyComponent, testCase, {target: field, signalName: signalName})
    }

    function frame(field) {
        return findChild(field, "content")
    }

    function box(field) {
        return findChild(field, "textFieldBorderRect")
    }

    function input(field) {
        return findChild(field, "textField")
    }

    function initTestCase() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanupTestCase() {
        stage.destroy()
    }

    function cleanup() {
        ownerText = ""
        compare(testHost.takeWarnings(), [])
    }

    function test_placedByTheFillMargins() {
        var field = makeField({label: "Street:"})
        var content = frame(field)
        var origin = content.mapToItem(field.parent, 0, 0)
        compare([origin.x, origin.y, content.width, content.height], [20, 15, 290, 28])
        compare([box(field).x, box(field).y, box(field).width, box(field).height], [115, 4, 149, 20])
        compare(findChild(field, "labelField").text, "Street:")
    }

    function test_unusedFieldStaysBlack() {
        var field = makeField()
        compare(field.label, "untitled:")
        verify(Qt.colorEqual(frame(field).color, "black"))
        verify(Qt.colorEqual(box(field).color, "black"))
        compare(input(field).cursorVisible, false)
    }

    function test_activationSetsTheLook_data() {
        return [{tag: "no argument", args: [], cursor: false}, {tag: "true", args: [true], cursor: true},
                {tag: "false", args: [false], cursor: false}]
    }

    function test_activationSetsTheLook(data) {
        var field = makeField()
        field.activateControl.apply(field, data.args)
        verify(Qt.colorEqual(frame(field).color, "#222222"))
        verify(Qt.colorEqual(box(field).color, "#222222"))
        compare(input(field).cursorVisible, data.cursor)
        field.deactivateControl()
        verify(Qt.colorEqual(frame(field).color, "#00000000"))
        verify(Qt.colorEqual(box(field).color, "#00000000"))
        compare(input(field).cursorVisible, false)
    }

    function test_boundTextIsReportedLikeTyping() {
        var field = makeField()
        var spy = spyOn(field, "inputTextChanged")
        field.text = Qt.binding(function() { return testCase.ownerText })
        ownerText = "Main Street 1"
        compare(field.text, "Main Street 1")
        compare(spy.count, 1)
        mouseClick(input(field))
        keyClick(Qt.Key_A)
        compare(field.text, "Main Street 1a")
        compare(spy.count, 2)
        verify(field.inputActiveFocus)
    }

    function test_focusIsReported_data() {
        return [{tag: "label of an unfocused field", focused: false, onInput: false, count: 2},
                {tag: "label of a focused field", focused: true, onInput: false, count: 1},
                {tag: "text box of an unfocused field", focused: false, onInput: true, count: 1}]
    }

    function test_focusIsReported(data) {
        var field = makeField()
        if (data.focused)
            input(field).forceActiveFocus()
        var spy = spyOn(field, "focusReceived")
        if (data.onInput)
            mouseClick(input(field))
        else
            mouseClick(findChild(field, "labelField"))
        compare(spy.count, data.count)
        verify(input(field).activeFocus)
    }

    function test_setFocusTakesTheKeyboard() {
        var field = makeField()
        var spy = spyOn(field, "focusReceived")
        field.setFocus()
        verify(input(field).activeFocus)
        compare(spy.count, 2)
    }

    function test_tabKeysOnlyReport() {
        var first = makeField()
        makeField()
        var tabs = spyOn(first, "tab")
        var backtabs = spyOn(first, "backtab")
        first.setFocus()
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        compare(tabs.count, 1)
        compare(backtabs.count, 1)
        verify(input(first).activeFocus)
    }

    function test_inactiveFocusedFieldStillTakesKeys() {
        var field = makeField()
        field.setFocus()
        field.activateControl(true)
        field.deactivateControl()
        keyClick(Qt.Key_B)
        compare(field.text, "b")
        compare(input(field).cursorVisible, false)
    }

    function test_readOnlyFieldTakesNoTyping() {
        var field = makeField({readOnly: true, text: "Project (Green, Active)"})
        field.setFocus()
        keyClick(Qt.Key_B)
        compare(field.text, "Project (Green, Active)")
    }

    function test_declaredOnlySettingsChangeNothing() {
        var field = makeField({tabOrder: 3, editable: false})
        field.setFocus()
        keyClick(Qt.Key_C)
        compare(field.text, "c")
        verify(Qt.colorEqual(frame(field).color, "black"))
    }

    name: "XAFramedTextInput"
    when: windowShown

    Component {
        id: stageComponent

        Window {
            width: 400
            height: 200
            visible: true
        }
    }

    Component {
        id: stripComponent

        Item {
            width: 300
        }
    }

    Component {
        id: fieldComponent

        XAFramedTextInput {
            anchors.leftMargin: 20
            anchors.rightMargin: -10
            anchors.topMargin: 15
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
        }
    }
}
