import QtQuick 2.7
import QtTest 1.2

// The edition's dialog layer when a dialog's content does not load: a
// file of its own, since the engine remembers a document that failed.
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
        editionCalls.take()
    }

    function cleanup() {
        shell.destroy()
        shell = null
        testHost.mendDocuments()
        wait(0)
        testHost.takeWarnings()
    }

    name: "ShellDialogFailure"
    when: windowShown

    // A content document that does not load leaves the veil up, without a
    // panel; the next click on it clears it.
    function test_failingContent() {
        testHost.breakDocument("Zan/Zanwick/Container/Inspectors/ColorSelectionView.qml")
        var layer = part("dialogOverlay_")
        shell.showDialog("BACKGROUND", "")
        verify(layer.visible)
        verify(!part("dialogOverlayContentFrame_").visible)
        verify(!part("fullscreenOverlayContentFrame_").visible)
        compare(layer.currentOverlay, "")
        mouseClick(layer, 20, 20)
        verify(!layer.visible)
        compare(editionCalls.take(), [])
    }
}
