import QtQuick 2.7

// Frame and title row of a frameless white tool window: the window's white
// ground with its border and a dark title. The close mark follows the
// system the scene runs on, not the look.
ToolWindowTitleBar {
    titleColor: "#222222"
    titleTopMargin: 3 * pixelScaleFactor
    closeMarkAlwaysShown: onWindows
    closeMarkColor: "#777777"

    onDragStarted: QtHandler.startMoveTrigger(x, y)
    onDragMoved: QtHandler.moveTrigger(x, y)
    onCloseClicked: QtHandler.hide()
}
