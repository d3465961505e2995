import QtQuick 2.7

// Title strip of a dark frameless tool window: dark ground, see-through on
// the Mac look, white title and a close control; closing asks the window's
// controller to review the edits first.
ToolWindowTitleBar {
    groundColor: isFocused ? "black" : "#333333"
    groundOpacity: isWindowsLook ? 1 : 0.68
    cornerRadius: isWindowsLook ? 0 : 6 * pixelScaleFactor
    sheenShown: !isWindowsLook
    titleColor: "white"
    titleHeight: 19 * pixelScaleFactor

    onDragStarted: QtHandler.startMoveTrigger(x, y)
    onDragMoved: QtHandler.moveTrigger(x, y)
    onCloseClicked: {
        QtHandler.reviewDataChanged()
        QtHandler.hide()
    }
}
