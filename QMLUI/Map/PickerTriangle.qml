import QtQuick 2.7
import "Platform.js" as Platform

// The filled triangle that points up from an open in-place picker at the
// button that opened it. Its host places it and asks for a repaint when it
// becomes visible.
Canvas {
    id: pickerTriangle

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    // Declared for hosts that set it; the triangle always points up.
    property int direction: 0
    property color strokeColor: "white"
    property color fillColor: "white"

    width: 2 * height
    height: (Platform.isWindowedDesktop(XAGlobalsHandler.platformName) ? 7 : 10) * pixelScaleFactor

    onPaint: {
        var context = getContext("2d")
        context.reset()
        context.lineWidth = 1
        context.strokeStyle = strokeColor
        context.fillStyle = fillColor
        context.beginPath()
        context.moveTo(Math.ceil(width / 2), 0)
        context.lineTo(width, height)
        context.lineTo(0, height)
        context.closePath()
        context.fill()
        context.stroke()
    }
}
