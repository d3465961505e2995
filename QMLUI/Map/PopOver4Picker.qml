import QtQuick 2.7
import QtQml 2.12
import "Platform.js" as Platform

// The frame of every pop-over that lives inside a scene: a panel, on some
// systems with a pointer whose tip touches the point it was opened from. It
// places itself horizontally at that point, inside the scene's width, and
// swallows the mouse input that reaches its free parts. The host sets y,
// width and visible; the frame never hides itself.
Canvas {
    id: popOver4Picker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string platformName_: XAGlobalsHandler.platformName
    property bool showHandle: Platform.isMac(platformName_) || Platform.isIos(platformName_)
    // 0: pointer on the top edge, 1: on the bottom edge, 2: on the right edge;
    // 3 only reserves room on the left edge.
    property int direction: 0
    property int pointToX: 0
    property int pointToY: 0
    property int strokeWidth: byPlatform_(1 * pixelScaleFactor, 1 * pixelScaleFactor, 1, 1, 1, 1)
    property color strokeColor: byPlatform_("#444444", "#444444", "#e2c0c0c0", "transparent", "#444444", "#e2dddddd")
    property color fillColor: byPlatform_("#ffffff", "#ffffff", "#f2ffffff", "#f2ffffff", "#f2ffffff", "#f2ffffff")
    property int radius: byPlatform_(0, 0, 10 * pixelScaleFactor, 10 * pixelScaleFactor, 0, 0)
    property int _pointerSegmentSize: byPlatform_(0, 0, 10 * pixelScaleFactor, 10 * pixelScaleFactor,
                                                  7 * pixelScaleFactor, 7 * pixelScaleFactor)
    property alias content: placeholder.children
    property int fontRenderType: Text.NativeRendering
    property var positioningTarget: undefined
    // The fonts come from the scene's controller; the global object stands in
    // while a scene has none.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    // A trace line of the pickers' category; off unless it is switched on.
    function trace(text) {
        if (pickerLog_.ready_)
            console.debug(pickerLog_, text)
    }

    // The value of the row of this system: windows, winrt, osx, ios, android, any other.
    function byPlatform_(windows, winrt, osx, ios, android, other) {
        var os = platformName_
        return Platform.isWindows(os) ? windows : Platform.isWinRT(os) ? winrt : Platform.isMac(os) ? osx
             : Platform.isIos(os) ? ios : Platform.isAndroid(os) ? android : other
    }

    // The left edge of the frame's parent in the scene, so that the scene's
    // edges are kept in the coordinates the frame is placed in.
    function parentSceneX_() {
        return parent ? parent.mapToItem(null, 0, 0).x : 0
    }

    function updateLayout() {
        if (!visible)
            return
        trace("POPOVER UPDATELAYOUT " + pointToX)
        if (Platform.isAndroid(platformName_) && positioningTarget) {
            x = Math.round((positioningTarget.width - width) / 2)
            y = Math.round((positioningTarget.height - height) / 2)
        } else if (direction === 0 || direction === 1) {
            var margin = 4 * pixelScaleFactor
            var offset = parentSceneX_()
            var nx = Math.round(pointToX - width / 2)
            var sceneWidth = QtHandler ? QtHandler.rootObjectWidth() : 0
            if (offset + nx + width > sceneWidth - margin)
                nx = sceneWidth - width - margin - offset
            if (offset + nx < 0)
                nx = margin - offset
            x = nx
        } else if (direction === 2) {
            x = pointToX - width
        }
        requestPaint()
    }

    // The outline of the panel as a list of steps for the painter: a point
    // ("p", x, y) or a corner ("c", corner x, corner y, towards x, towards y).
    function outline_() {
        var w = width
        var h = height
        if (!showHandle)
            return [["p", 0, 0], ["p", w, 0], ["p", w, h], ["p", 0, h]]
        var r = radius
        var s = _pointerSegmentSize
        var pH = s
        var seg = Math.round(2 * s / 2)
        var midX = pointToX - x
        var midY = pointToY - y
        if (direction === 0 && r <= 0)
            return [["p", midX, 0], ["p", midX + seg, pH], ["p", w, pH], ["p", w, h], ["p", 0, h], ["p", 0, pH],
                    ["p", midX - seg, pH]]
        if (direction === 0)
            return [["p", midX, 0], ["p", midX + seg, pH], ["p", w - r, pH], ["c", w, pH, w, pH + r],
                    ["p", w, h - r], ["c", w, h, w - r, h], ["p", r, h], ["c", 0, h, 0, h - r], ["p", 0, pH + r],
                    ["c", 0, pH, r, pH], ["p", midX - seg, pH]]
        if (direction === 1 && r <= 0)
            return [["p", 0, 0], ["p", w, 0], ["p", w, h - pH], ["p", midX + seg, h - pH], ["p", midX, h],
                    ["p", midX - seg, h - pH], ["p", 0, h - pH]]
        if (direction === 1)
            return [["p", midX, 0], ["p", w - r, 0], ["c", w, 0, w, r], ["p", w, h - pH - r],
                    ["c", w, h - pH, w - r, h - pH], ["p", midX + seg, h - pH], ["p", midX, h],
                    ["p", midX - seg, h - pH], ["p", r, h - pH], ["c", 0, h - pH, 0, h - pH - r], ["p", 0, r],
                    ["c", 0, 0, r, 0]]
        if (direction === 2 && r <= 0)
            return [["p", 0, 0], ["p", w - pH, 0], ["p", w - pH, midY - seg], ["p", w, midY],
                    ["p", w - pH, midY + seg], ["p", w - pH, h], ["p", 0, h]]
        if (direction === 2)
            return [["p", r, 0], ["p", w - pH - r, 0], ["c", w - pH, 0, w - pH, r], ["p", w - pH, midY - seg],
                    ["p", w, midY], ["p", w - pH, midY + seg], ["p", w - pH, h - r],
                    ["c", w - pH, h, w - pH - r, h], ["p", r, h], ["c", 0, h, 0, h - r], ["p", 0, r],
                    ["c", 0, 0, r, 0]]
        return []
    }

    // The contents margins of placeholder: left, right, top, bottom.
    function contentsMargins_() {
        var s = _pointerSegmentSize
        if (!showHandle)
            return direction === 0 || direction === 1 ? [0, 0, s / 2, s / 2] : [0, 0, 0, 0]
        if (direction === 0)
            return [0, 0, s, 0]
        if (direction === 1)
            return [0, 0, 0, s]
        if (direction === 2)
            return [s, 2 * s, 0, 0]
        if (direction === 3)
            return [2 * s, s, 0, 0]
        return [0, 0, 0, 0]
    }

    onPointToXChanged: updateLayout()
    onWidthChanged: updateLayout()
    onVisibleChanged: {
        updateLayout()
        if (visible)
            requestPaint()
    }
    onPaint: {
        var context = getContext("2d")
        context.clearRect(0, 0, width, height)
        context.lineWidth = strokeWidth
        context.strokeStyle = strokeColor
        context.fillStyle = fillColor
        context.beginPath()
        var steps = outline_()
        for (var i = 0; i < steps.length; ++i) {
            var step = steps[i]
            if (step[0] === "c")
                context.arcTo(step[1], step[2], step[3], step[4], radius)
            else if (i === 0)
                context.moveTo(step[1], step[2])
            else
                context.lineTo(step[1], step[2])
        }
        context.closePath()
        context.fill()
        context.stroke()
    }

    LoggingCategory {
        id: pickerLog_

        // A category names itself only when complete; no trace goes out before.
        property bool ready_: false

        name: "quorvane.pickers"
        defaultLogLevel: LoggingCategory.Warning
        Component.onCompleted: ready_ = true
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Item {
        id: placeholder

        property var margins_: popOver4Picker.contentsMargins_()

        anchors.fill: parent
        anchors.leftMargin: margins_[0]
        anchors.rightMargin: margins_[1]
        anchors.topMargin: margins_[2]
        anchors.bottomMargin: margins_[3]
    }
}
