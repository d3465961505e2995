import QtQuick 2.7

// A star glyph filled in `color`, drawn inside the item's own size.
Canvas {
    id: menuGridStar

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "green"
    property color strokeColor_: color
    property color fillColor_: color
    property int strokeWidth_: 0
    property real legLength: height / 3
    property real legSpread: legLength / 4

    width: 2 * height
    height: (["windows", "osx"].indexOf(XAGlobalsHandler.platformName) >= 0 ? 7 : 10) * pixelScaleFactor
    onColorChanged: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onFillColor_Changed: requestPaint()
    onPaint: {
        var w = width
        var h = height
        var ctx = getContext("2d")
        ctx.reset()
        ctx.beginPath()
        ctx.moveTo(w / 2, 0)
        ctx.lineTo(Math.floor(0.825 * w), h)
        ctx.lineTo(0, Math.floor(0.374 * h))
        ctx.lineTo(w, Math.floor(0.374 * h))
        ctx.lineTo(Math.floor(0.175 * w), h)
        ctx.closePath()
        ctx.fillStyle = fillColor_
        ctx.fillRule = Qt.WindingFill
        ctx.fill()
        if (strokeWidth_ > 0) {
            ctx.lineWidth = 1
            ctx.strokeStyle = strokeColor_
            ctx.stroke()
        }
    }
    Component.onCompleted: requestPaint()
}
