import QtQuick 2.7
import QtTest 1.2

// The dialog overlay: it keeps clicks and wheel turns from what lies beneath,
// "Close" hides it before it reports, and it takes no keys.
TestCase {
    id: testCase

    property var overlay: null
    property int clicksBeneath: 0
    property int wheelsBeneath: 0
    property int keysBeneath: 0
    property var closeSawVisible: []

    function openOverlay(width, scale, withKeyboardButton) {
        var component = Qt.createComponent("qrc:/Zan/Zanwick/Container/Inspectors/XADialogOverlay.qml")
        compare(component.status, Component.Ready, component.errorString())
        overlay = component.createObject(host, {"width": width, "height": 600, "pixelScaleFactor": scale,
                                                "title": "Panel",
                                                "showHideKeyboardButton": withKeyboardButton || false})
        overlay.overlayClosed.connect(function() { closeSawVisible.push(overlay.visible) })
        overlay.visible = true
        waitForRendering(overlay)
    }

    function init() {
        clicksBeneath = 0
        wheelsBeneath = 0
        keysBeneath = 0
        closeSawVisible = []
        beneath.forceActiveFocus()
        editionTraces.start()
    }

    function cleanup() {
        editionTraces.stop()
        if (overlay)
            overlay.destroy()
        overlay = null
        wait(0)
        compare(testHost.takeWarnings(), [])
    }

    name: "DialogOverlay"
    width: 1000
    height: 600
    visible: true
    when: windowShown

    // What lies beneath the overlay: it counts what reaches it.
    MouseArea {
        id: beneath

        anchors.fill: parent
        focus: true
        onClicked: ++testCase.clicksBeneath
        onWheel: ++testCase.wheelsBeneath
        Keys.onPressed: ++testCase.keysBeneath
    }

    Item {
        id: host

        anchors.fill: parent
    }

    function test_clicksAndWheelBesideTheFrameReachNothing_data() {
        return [
            {tag: "dimmed side", x: 50, y: 300},
            {tag: "below the frame", x: 500, y: 580},
            {tag: "empty left of the title bar", x: 360, y: 80}
        ]
    }

    function test_clicksAndWheelBesideTheFrameReachNothing(data) {
        openOverlay(1000, 1)
        mouseClick(overlay, data.x, data.y)
        mouseWheel(overlay, data.x, data.y, 0, -120)
        compare(clicksBeneath, 0)
        compare(wheelsBeneath, 0)
        verify(overlay.visible)
        var lines = editionTraces.take()
        verify(lines.indexOf("+++ DIALOG CLICK CHANGE") >= 0, lines)
        verify(lines.indexOf("+++ DIALOG WHEEL CHANGE") >= 0, lines)
    }

    function test_closeHidesThenEmits() {
        openOverlay(1000, 1)
        var close = findChild(overlay, "overlayClose_")
        mouseClick(close, close.width / 2, close.height / 2)
        verify(!overlay.visible)
        compare(closeSawVisible, [false])
        compare(clicksBeneath, 0)
    }

    // Hidden by its host, it says nothing.
    function test_hiddenByTheHostEmitsNothing() {
        openOverlay(1000, 1)
        overlay.visible = false
        compare(closeSawVisible, [])
    }

    function test_escapeDoesNotClose() {
        openOverlay(1000, 1)
        keyClick(Qt.Key_Escape)
        verify(overlay.visible)
        compare(keysBeneath, 1)
        compare(closeSawVisible, [])
    }

    function test_frameWidth_data() {
        return [
            {tag: "1000 wide", width: 1000, scale: 1, frame: 320, margin: 340},
            {tag: "300 wide", width: 300, scale: 1, frame: 300, margin: 0},
            {tag: "1000 wide at 2", width: 1000, scale: 2, frame: 640, margin: 180}
        ]
    }

    function test_frameWidth(data) {
        openOverlay(data.width, data.scale)
        var frame = findChild(overlay, "overlayFrame_")
        compare(frame.width, data.frame)
        compare(frame.x, data.margin)
        compare(frame.y, 62 * data.scale)
        compare(frame.height, 400 * data.scale)
        compare(findChild(overlay, "overlayPlaceholder_").y, 42 * data.scale)
    }

    function test_hideKeyboardButtonShowsOnlyWhenAsked() {
        openOverlay(1000, 1)
        verify(!findChild(overlay, "overlayHideKeyboard_").visible)
        overlay.destroy()
        openOverlay(1000, 2, true)
        var button = findChild(overlay, "overlayHideKeyboard_")
        verify(button.visible)
        mouseClick(button, button.width / 2, button.height / 2)
        verify(overlay.visible)
        compare(clicksBeneath, 0)
    }
}
