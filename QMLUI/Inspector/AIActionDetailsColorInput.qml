import QtQuick 2.7

// The colour marker selector of the task inspector. This holds the interface
// the inspector uses; the swatches come with the inspector's field controls.
Item {
    id: colorInput

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemColor: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false

    signal triggered(int newColor)

    // Every change, also a load, reports the shown marker.
    onItemColorChanged: triggered(itemColor)
}
