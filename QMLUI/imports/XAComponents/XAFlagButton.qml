import QtQuick 2.7

// Flag of a task: a ribbon with a V notch, red when flagged, light grey when
// not; the outline turns blue under the pointer. Reports clicks only.
Item {
    id: container

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isFlagged: false
    property bool isHovering: false
    property color cellBorderNormalFlagged: "#B32F34"
    property color cellBorderNormalUnflagged: "#C7C7CC"
    property color cellBorderHover: "#4d9adf"

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    onIsFlaggedChanged: cellFrame.requestPaint()

    Canvas {
        id: cellFrame

        anchors.fill: parent

        onPaint: {
            var half = Math.floor(width / 2)
            var notch = height - half
            var ctx = getContext("2d")
            var flagColor = container.isFlagged ? container.cellBorderNormalFlagged : container.cellBorderNormalUnflagged
            ctx.lineWidth = 1
            ctx.strokeStyle = container.isHovering ? container.cellBorderHover : flagColor
            ctx.fillStyle = flagColor
            ctx.clearRect(0, 0, width, height)
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(0, height)
            ctx.lineTo(half, notch)
            ctx.lineTo(width, height)
            ctx.lineTo(width, 0)
            ctx.lineTo(0, 0)
            ctx.fill()
            ctx.stroke()
        }
        Component.onCompleted: requestPaint()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onEntered: {
            container.isHovering = true
            cellFrame.requestPaint()
        }
        onExited: {
            container.isHovering = false
            cellFrame.requestPaint()
        }
        onClicked: {
            container.isHovering = false
            cellFrame.requestPaint()
            container.clicked()
        }
    }
}
