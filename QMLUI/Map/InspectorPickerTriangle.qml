import QtQuick 2.7
import "Platform.js" as Platform

// The pointer triangle of a task inspector section, under the button whose
// in-place picker is open.
PickerTriangle {
    id: inspectorPickerTriangle

    property Item inspector: null
    property Item button: null

    anchors.horizontalCenter: button ? button.horizontalCenter : undefined
    anchors.top: button ? button.bottom : undefined
    anchors.topMargin: (inspector && Platform.isWinRT(inspector.platformName_) ? -6 : -2) * pixelScaleFactor
    pixelScaleFactor: inspector ? inspector.pixelScaleFactor : 1
    strokeColor: inspector ? inspector.divisionLineColor : "white"
    fillColor: strokeColor

    onVisibleChanged: requestPaint()
}
