import QtQuick 2.7

// The frame of every pop-over of the task view. It places itself horizontally
// from pointToX; its owner sets y.
Rectangle {
    id: popOver4Picker

    property real pixelScaleFactor: 1
    property int fontRenderType: 0
    property Item positioningTarget: null
    // 0: pointer on the upper edge, 1: on the lower edge, 2: right edge at pointToX.
    property int direction: 0
    property real pointToX: 0
    property real pointToY: 0

    function rootObjectWidth_() {
        if (QtHandler && QtHandler.rootObjectWidth)
            return QtHandler.rootObjectWidth()
        return positioningTarget ? positioningTarget.width : width
    }

    function placeSelf_() {
        if (!visible)
            return
        if (XAGlobalsHandler.platformName === "android" && positioningTarget) {
            x = Math.round((positioningTarget.width - width) / 2)
            return
        }
        if (direction === 2) {
            x = pointToX - width
            return
        }
        var margin = 4 * pixelScaleFactor
        var left = Math.round(pointToX - width / 2)
        var rootWidth = rootObjectWidth_()
        if (left + width > rootWidth - margin)
            left = rootWidth - width - margin
        if (left < 0)
            left = margin
        x = left
    }

    onVisibleChanged: placeSelf_()
    onPointToXChanged: placeSelf_()
    onWidthChanged: placeSelf_()

    color: "white"
    border.color: "#c8c7cc"
    border.width: 1
}
