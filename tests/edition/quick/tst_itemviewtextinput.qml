import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import "qrc:/Zan/Zanwick/Container/Map"

// The task node's title editor: its two faces, its keys and its signals.
TestCase {
    id: testCase

    property var stage: null

    function makeEditor(values) {
        var properties = {"x": 10, "y": 10, "width": 300, "height": 40, "text": "Water the plants"}
        for (var key in values)
            properties[key] = values[key]
        var editor = createTemporaryObject(editorComponent, stage.contentItem, properties)
        verify(editor)
        editionCalls.take()
        return editor
    }

    function part(editor, name) {
        var found = findChild(editor, name)
        verify(found, name)
        return found
    }

    function init() {
        stage = stageComponent.createObject(null)
        waitForRendering(stage.contentItem)
    }

    function cleanup() {
        stage.destroy()
        stage = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "ItemViewTextInput"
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
        id: editorComponent

        ItemViewTextInput {
        }
    }

    SignalSpy {
        id: spy
    }

    function test_facesAndActivation_data() {
        return [
            {tag: "with the cursor", editable: true, argument: true, active: true, cursor: true},
            {tag: "without an argument", editable: true, argument: undefined, active: true, cursor: false},
            {tag: "not editable", editable: false, argument: true, active: false, cursor: false}
        ]
    }

    function test_facesAndActivation(data) {
        var editor = makeEditor({"editable": data.editable})
        var field = part(editor, "textField")
        var label = part(editor, "textPreview")
        verify(label.visible && !field.visible)
        if (data.argument === undefined)
            editor.activateControl()
        else
            editor.activateControl(data.argument)
        compare(editor.isActive, data.active)
        compare(field.visible, data.active)
        compare(label.visible, !data.active)
        compare(field.cursorVisible, data.cursor)
        if (data.active) {
            verify(field.activeFocus)
            compare(field.selectedText, "Water the plants")
            verify(Qt.colorEqual(part(editor, "textFieldBorderRect").border.color, "#4d9adf"))
        }
        editor.deactivateControl(false)
        verify(!editor.isActive && !field.visible && label.visible)
        verify(Qt.colorEqual(part(editor, "textFieldBorderRect").border.color, "transparent"))
    }

    function test_keysEmitTheirSignalOnly_data() {
        return [
            {tag: "return", key: Qt.Key_Return, modifiers: Qt.NoModifier, signal: "returnPressed"},
            {tag: "tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, signal: "tabPressed"},
            {tag: "backtab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, signal: "backtabPressed"},
            {tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, signal: "escapePressed"}
        ]
    }

    function test_keysEmitTheirSignalOnly(data) {
        var editor = makeEditor({})
        editor.activateControl(true)
        spy.clear()
        spy.target = editor
        spy.signalName = data.signal
        keyClick(data.key, data.modifiers)
        compare(spy.count, 1)
        // The editor stays as it was until its host acts.
        verify(editor.isActive)
        compare(part(editor, "textField").text, "Water the plants")
        compare(editionCalls.take(), [])
    }

    function test_upGoesToTheController() {
        var editor = makeEditor({})
        editor.activateControl(true)
        spy.clear()
        spy.target = editor
        spy.signalName = "inputTextChanged"
        keyClick(Qt.Key_Up)
        compare(editionCalls.take(), ["keysUpPressed()"])
        compare(spy.count, 0)
        compare(part(editor, "textField").text, "Water the plants")
    }

    function test_textSetByTheHostIsReported() {
        var editor = makeEditor({})
        spy.clear()
        spy.target = editor
        spy.signalName = "inputTextChanged"
        editor.text = "Rake the leaves"
        compare(spy.count, 1)
    }

    function test_focusLossClearsTheSelectionFirst() {
        var editor = makeEditor({})
        var field = part(editor, "textField")
        var selectedWhenLost = null
        editor.focusLost.connect(function() { selectedWhenLost = field.selectedText })
        editor.activateControl(true)
        compare(field.selectedText, "Water the plants")
        editor.deactivateEdit()
        compare(selectedWhenLost, "")
    }

    function test_ownMouseArea_data() {
        return [
            {tag: "shown", mouseAreaVisible: true, selects: 1},
            {tag: "off, as the task node sets it", mouseAreaVisible: false, selects: 0}
        ]
    }

    function test_ownMouseArea(data) {
        var editor = makeEditor({"mouseAreaVisible": data.mouseAreaVisible})
        spy.clear()
        spy.target = editor
        spy.signalName = "selectReceived"
        mouseClick(editor, 50, 20)
        compare(spy.count, data.selects)
        verify(!editor.isActive)
    }

    function test_heights_data() {
        return [
            {tag: "from the host", adjusted: false},
            {tag: "from the font", adjusted: true}
        ]
    }

    function test_heights(data) {
        var editor = makeEditor({"heightAdjustedByFontSize": data.adjusted})
        var field = part(editor, "textField")
        var frame = part(editor, "textFieldBorderRect")
        if (data.adjusted) {
            compare(frame.y, 0)
            compare(frame.height, field.height + 8)
        } else {
            compare(frame.y, 4)
            compare(frame.height, 40 - 6)
        }
    }
}
