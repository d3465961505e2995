import QtQuick 2.7

// The fill and outline behind a selected ribbon tab: a flat rectangle, or
// one with rounded upper corners when a top radius is given.
Item {
    id: ribbonTabButtonBackgroundItem

    property real pixelScaleFactor: 1
    property color color: "white"
    property color strokeColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topRadius: 0

    function requestPaintWhileVisible() {
        if (visible)
            ribbonTabButtonBackgroundCanvas.requestPaint()
    }

    objectName: "ribbonTabButtonBackgroundItem"
    clip: true
    onVisibleChanged: ribbonTabButtonBackgroundCanvas.requestPaint()
    onColorChanged: requestPaintWhileVisible()
    on_StrokeChanged: requestPaintWhileVisible()
    onStrokeColorChanged: requestPaintWhileVisible()

    Canvas {
        id: ribbonTabButtonBackgroundCanvas

        property color strokeColor: ribbonTabButtonBackgroundItem.strokeColor
        property color fillColor: ribbonTabButtonBackgroundItem.color

        function fillRoundedTop(ctx, radius) {
            var w = width
            var h = height
            ctx.beginPath()
            ctx.moveTo(radius + 1, 0)
            ctx.lineTo(w - radius - 1, 0)
            ctx.arcTo(w - 1, 0, w - 1, radius, radius)
            ctx.lineTo(w - 1, h)
            ctx.lineTo(1, h)
            ctx.lineTo(1, radius)
            ctx.arcTo(1, 0, radius + 1, 0, radius)
            ctx.closePath()
            ctx.fill()
        }

        function strokeOutline(ctx, b, r) {
            var w = width
            var h = height
            ctx.lineWidth = b
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(b, h)
            ctx.lineTo(b, r + b)
            ctx.arcTo(b, b, b + r, b, r)
            ctx.lineTo(w - r - b, b)
            ctx.arcTo(w - b, b, w - b, b + r, r)
            ctx.lineTo(w - b, h)
            ctx.stroke()
        }

        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d")
            ctx.lineWidth = 1
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, width, height)
            if (!ribbonTabButtonBackgroundItem.visible)
                return
            var radius = ribbonTabButtonBackgroundItem._topRadius
            if (ribbonTabButtonBackgroundItem._fill) {
                if (radius === 0)
                    ctx.fillRect(0, 0, width, height)
                else
                    fillRoundedTop(ctx, radius)
            }
            if (ribbonTabButtonBackgroundItem._stroke)
                strokeOutline(ctx, ribbonTabButtonBackgroundItem.borderWidth, radius)
        }
    }
}
