import QtQuick 2.7

// A press and drag that moves the window: each move asks the controller to
// put the window where the pointer went since the press. The area moves
// with the window, so each move reports only the movement since the last one.
MouseArea {
    id: dragArea

    property int moveX_: 0
    property int moveY_: 0
    // The window the drag moves.
    property var window: null
    // Off: the area takes the press and moves nothing.
    property bool movesWindow: true

    acceptedButtons: Qt.LeftButton

    onPressed: {
        if (!movesWindow)
            return
        moveX_ = mouse.x
        moveY_ = mouse.y
    }
    onPositionChanged: {
        if (!movesWindow || !pressed)
            return
        var dx = mouse.x - moveX_
        var dy = mouse.y - moveY_
        if (dx === 0 && dy === 0)
            return
        QtHandler.setWindowPosition(window.x + dx, window.y + dy)
    }
}
