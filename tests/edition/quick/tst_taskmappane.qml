import QtQuick 2.7
import QtTest 1.2

// The task map pane and its container: taps, keys and the horizontal lock.
TestCase {
    id: testCase

    property var shell: null

    function part(name) {
        return findChild(shell.contentItem, name)
    }

    function init() {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/main.qml")
        shell = component.createObject(null)
        waitForRendering(shell.contentItem)
        part("mapContainer").setFocus()
        editionCalls.take()
    }

    function cleanup() {
        shell.destroy()
        shell = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "TaskMapPane"
    when: windowShown

    function test_taps_data() {
        return [
            {tag: "0, 300, 600", gaps: [300, 300],
             expected: ["tapAction(40, 50)", "tapAction(40, 50, true)", "tapAction(40, 50, true)"]},
            {tag: "500 apart", gaps: [500], expected: ["tapAction(40, 50)", "tapAction(40, 50)"]},
            {tag: "499 apart", gaps: [499], expected: ["tapAction(40, 50)", "tapAction(40, 50, true)"]}
        ]
    }

    function test_taps(data) {
        var map = part("tapDetector_")
        mousePress(map, 40, 50)
        mouseRelease(map, 40, 50)
        for (var i = 0; i < data.gaps.length; ++i) {
            testHost.advanceClock(data.gaps[i])
            mousePress(map, 40, 50)
            mouseRelease(map, 40, 50)
        }
        compare(editionCalls.take(), data.expected)
    }

    function test_keys_data() {
        return [
            {tag: "up", key: Qt.Key_Up, modifiers: Qt.NoModifier, expected: ["keysUpPressed()"]},
            {tag: "left is up", key: Qt.Key_Left, modifiers: Qt.NoModifier, expected: ["keysUpPressed()"]},
            {tag: "down", key: Qt.Key_Down, modifiers: Qt.NoModifier, expected: ["keysDownPressed()"]},
            {tag: "right is down", key: Qt.Key_Right, modifiers: Qt.NoModifier, expected: ["keysDownPressed()"]},
            {tag: "return", key: Qt.Key_Return, modifiers: Qt.NoModifier, expected: ["keysEditPressed()"]},
            {tag: "enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, expected: ["keysEditPressed()"]},
            {tag: "delete", key: Qt.Key_Delete, modifiers: Qt.NoModifier, expected: ["keysDeletePressed()"]},
            {tag: "escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, expected: ["keysEscapePressed()"]},
            {tag: "space", key: Qt.Key_Space, modifiers: Qt.NoModifier, expected: ["keysToggleQuickLook()"]},
            {tag: "plus", key: Qt.Key_Plus, modifiers: Qt.NoModifier, expected: ["keysExpandPressed()"]},
            {tag: "minus", key: Qt.Key_Minus, modifiers: Qt.NoModifier, expected: ["keysCollapsePressed()"]},
            {tag: "x is taken", key: Qt.Key_X, modifiers: Qt.NoModifier, expected: []},
            {tag: "shift plus adds a task", key: Qt.Key_Plus, modifiers: Qt.ShiftModifier, expected: ["addTask()"]},
            {tag: "keypad plus adds a task", key: Qt.Key_Plus, modifiers: Qt.KeypadModifier, expected: ["addTask()"]},
            {tag: "ctrl space", key: Qt.Key_Space, modifiers: Qt.ControlModifier, expected: []}
        ]
    }

    function test_keys(data) {
        keyClick(data.key, data.modifiers)
        compare(editionCalls.take(), data.expected)
    }

    function test_loginFormTakesThePanesKeys() {
        shell.showSkarnel2Login()
        part("mapContainer").setFocus()
        keyClick(Qt.Key_Plus, Qt.ShiftModifier)
        compare(editionCalls.take(), [])
        // The document's own keys still work.
        keyClick(Qt.Key_Up)
        compare(editionCalls.take(), ["keysUpPressed()"])
    }

    function test_horizontalLock() {
        var view = findChild(shell.contentItem, "mapScrollView")
        view.mapSetX(50)
        compare(view.mapX(), 0)
        view.mapSetX(-10)
        compare(view.mapX(), -10)
        view.mapSetX(0)
    }

    function test_dropModeEndsForGood() {
        var map = part("mapLayoutItem")
        verify(map.acceptDrop)
        part("mapContainer").disableDropMode()
        verify(!map.acceptDrop)
    }

    function test_syncBadgeIsTheControllers() {
        var badge = part("menu_status_overlay_")
        verify(!badge.visible)
        badge.cloudSyncPushBacklog = "3"
        badge.cloudSyncPullBacklog = "12"
        compare(badge.cloudSyncPushBacklog, "3")
        compare(badge.cloudSyncPullBacklog, "12")
    }
}
