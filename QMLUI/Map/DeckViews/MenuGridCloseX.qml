import QtQuick 2.7

// A close cross: two one-pixel diagonals corner to corner in `color`.
Canvas {
    id: menuGridCloseX

    property real pixelScaleFactor: 1
    property color color: "green"
    property color strokeColor_: color
    property color fillColor_: color
    property int strokeWidth_: 1

    width: 2 * height
    height: (["windows", "osx"].indexOf(XAGlobalsHandler.platformName) >= 0 ? 7 : 10) * pixelScaleFactor
    onColorChanged: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onFillColor_Changed: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor_
        ctx.fillStyle = fillColor_
        var diagonals = [[0, 0, width, height], [width, 0, 0, height]]
        for (var i = 0; i < diagonals.length; ++i) {
            var line = diagonals[i]
            ctx.beginPath()
            ctx.moveTo(line[0], line[1])
            ctx.lineTo(line[2], line[3])
            ctx.closePath()
            if (strokeWidth_ > 0)
                ctx.stroke()
        }
    }
    Component.onCompleted: requestPaint()
}
