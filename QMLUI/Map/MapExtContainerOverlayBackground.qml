import QtQuick 2.7

// Panel background on a canvas: a filled rectangle whose top-left corner may
// be rounded, with a border along the left and top edges only. Border and
// radius changes show at the next repaint (colour, visibility or size change).
Item {
    id: mapExtContainerOverlayBackground

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "white"
    property color borderColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topLeftRadius: 0

    objectName: "mapExtContainerOverlayBackground"

    onColorChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()
    onVisibleChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()

    Canvas {
        id: mapExtContainerOverlayBackgroundCanvas

        property color strokeColor: mapExtContainerOverlayBackground.borderColor
        property color fillColor: mapExtContainerOverlayBackground.color

        anchors.fill: parent

        onPaint: {
            var x = 0
            var y = 0
            var w = width
            var h = height
            var r = mapExtContainerOverlayBackground._topLeftRadius
            var ctx = getContext("2d")
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, width, height)
            if (!visible)
                return
            ctx.beginPath()
            ctx.moveTo(x + r, y)
            ctx.lineTo(x + w, y)
            ctx.arcTo(x + w, y, x + w, y, 0)
            ctx.lineTo(x + w, y + h)
            ctx.arcTo(x + w, y + h, x + w, y + h, 0)
            ctx.lineTo(x, y + h)
            ctx.arcTo(x, y + h, x, y + h, 0)
            ctx.lineTo(x, y + r)
            ctx.arcTo(x, y, x + r, y, r)
            ctx.closePath()
            if (mapExtContainerOverlayBackground._fill)
                ctx.fill()
            if (!mapExtContainerOverlayBackground._stroke)
                return
            ctx.lineWidth = mapExtContainerOverlayBackground.borderWidth
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(x, y + h)
            ctx.lineTo(x, y + r)
            ctx.arcTo(x, y, x + r, y, r)
            ctx.lineTo(x + w, y)
            ctx.stroke()
        }
    }
}
