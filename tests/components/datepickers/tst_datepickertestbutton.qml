import QtQuick 2.7
import QtTest 1.2

// The calendar cell's test stand-in: its text size, its click in a scene
// with and without doOp, and a look that shows no state. This document
// itself has no doOp.
Item {
    id: scene

    width: 300
    height: 200

    Component {
        id: recorderMaker

        OperationRecorder {}
    }

    TestCase {
        id: testCase

        readonly property string buttonUrl: "qrc:/QMLUI/imports/XAComponents/XAQMLDatePickerTestButton.qml"

        function makeButton(properties) {
            var button = createTemporaryObject(Qt.createComponent(buttonUrl), scene, properties)
            verify(button)
            return button
        }
        function clickSpy(button) {
            return createTemporaryObject(spyMaker, testCase, { "target": button, "signalName": "clicked" })
        }

        name: "DatePickerTestButton"
        when: windowShown

        function test_text_size_data() {
            return [ { "tag": "wide", "width": 30, "height": 20 }, { "tag": "tall", "width": 20, "height": 30 } ]
        }

        function test_text_size(data) {
            var button = makeButton({ "width": data.width, "height": data.height })
            compare(findChild(button, "buttonText").font.pixelSize, 12)
        }

        function test_click_hands_the_operation_to_the_scene_data() {
            return [ { "tag": "runs", "runOp": true, "operations": ["d 17"] },
                     { "tag": "runOp off", "runOp": false, "operations": [] } ]
        }

        function test_click_hands_the_operation_to_the_scene(data) {
            var recorder = createTemporaryObject(recorderMaker, scene)
            verify(recorder)
            tryVerify(function () { return recorder.button !== null })
            var button = recorder.button
            button.width = 30
            button.height = 20
            button.operation = "17"
            button.opcode = "d"
            button.runOp = data.runOp
            var spy = clickSpy(button)
            mouseClick(button)
            compare(recorder.operations, data.operations)
            compare(button.selected, true)
            compare(spy.count, 1)
        }

        // No doOp in reach: the click still selects and reports, with no
        // script error.
        function test_click_without_doOp() {
            var button = makeButton({ "width": 30, "height": 20, "operation": "5", "opcode": "d" })
            var spy = clickSpy(button)
            mouseClick(button)
            compare(button.selected, true)
            compare(spy.count, 1)
            compare(testHost.takeWarnings(), [])
        }

        function test_look_shows_no_state_data() {
            return [ { "tag": "selected", "name": "selected", "value": true },
                     { "tag": "framed", "name": "framed", "value": true },
                     { "tag": "not enabled", "name": "enabled", "value": false } ]
        }

        function test_look_shows_no_state(data) {
            var button = makeButton({ "width": 30, "height": 20 })
            button[data.name] = data.value
            verify(Qt.colorEqual(button.color, "yellow"))
            compare(button.opacity, 0.9)
            var marker = findChild(button, "testMarker")
            verify(Qt.colorEqual(marker.color, "blue"))
            compare([marker.width, marker.height, marker.opacity], [30, 20, 1])
        }
    }

    Component {
        id: spyMaker

        SignalSpy {}
    }
}
