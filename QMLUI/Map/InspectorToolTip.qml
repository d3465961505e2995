import QtQuick 2.7
import "Platform.js" as Platform

// The tool tip of a settings inspector: collects the text and position of
// the row under the pointer and, once the pointer has rested a second, has
// the controller show it; every move or exit hides it.
Item {
    id: toolTip

    property string text: ""
    property int mx: 0
    property int my: 0
    property var mouseTarget
    property string platformName: ""

    function mouseMovedXY(mouseX, mouseY) {
        QtHandler.hideToolTip()
        toolTipShowTimer.restart()
        my = mouseY
        mx = mouseX
    }

    function mouseExited() {
        toolTipShowTimer.stop()
        QtHandler.hideToolTip()
    }

    function mouseMoved(mouse, targetMouseArea) {
        if (targetMouseArea === undefined) {
            toolTipShowTimer.stop()
            QtHandler.hideToolTip()
        } else {
            mouseTarget = targetMouseArea
            QtHandler.hideToolTip()
            toolTipShowTimer.restart()
            y = mouse.y
            x = mouse.x
        }
        mouse.accepted = true
    }

    objectName: "toolTip"
    visible: false

    Timer {
        id: toolTipShowTimer

        objectName: "toolTipShowTimer"
        interval: 1000
        repeat: false
        onTriggered: {
            if (Platform.isWindowedDesktop(toolTip.platformName))
                QtHandler.showProjectInspectorToolTip(toolTip.mx, toolTip.my, toolTip.text)
        }
    }
}
