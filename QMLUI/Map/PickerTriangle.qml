import QtQuick 2.7

// The pointer triangle under an inspector section's open picker button.
// Only its interface exists so far: the inspector sections place it.
Canvas {
    id: pickerTriangle

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property int direction: 0
    property color strokeColor: "white"
    property color fillColor: "white"

    width: 2 * height
    height: 7 * pixelScaleFactor
}
