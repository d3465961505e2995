import QtQuick 2.7

// An edge or corner of the window that resizes it: the window does not
// resize itself, it asks the controller, never for less than 320 × 180.
// Each move is measured from the press point, which moves with the edge
// once the controller has resized the window.
MouseArea {
    id: resizeArea

    property int moveX_: 0
    property int moveY_: 0
    // From a press to its release.
    property bool resizeActive: false
    property bool resizesWidth: false
    property bool resizesHeight: false
    // The window the area resizes.
    property var window: null

    readonly property int minimumWidth_: 320
    readonly property int minimumHeight_: 180

    acceptedButtons: Qt.LeftButton

    onPressed: {
        moveX_ = mouse.x
        moveY_ = mouse.y
        resizeActive = true
    }
    onReleased: resizeActive = false
    onCanceled: resizeActive = false
    // A corner tracks hovering too: it acts only on moves with the button held.
    onPositionChanged: {
        if (!resizeActive)
            return
        var dx = resizesWidth ? mouse.x - moveX_ : 0
        var dy = resizesHeight ? mouse.y - moveY_ : 0
        if (dx === 0 && dy === 0)
            return
        var width = resizesWidth ? Math.max(minimumWidth_, window.width + dx) : window.width
        var height = resizesHeight ? Math.max(minimumHeight_, window.height + dy) : window.height
        QtHandler.setWindowSize(width, height)
    }
}
