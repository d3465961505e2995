import QtQuick 2.7
import ".."
import "../StandaloneHost.js" as StandaloneHost

// A list picker of the container, placed in the container's coordinates and
// hidden until a command opens it. A line chosen closes it, is handed on as
// chosen(index, label), and leaves no line marked.
PickerForStringList {
    id: containerListPicker

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)

    signal chosen(int index, string label)

    width: 280 * mapLayoutItem.pixelScaleFactor
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    visible: false
    pointToY: y

    onListSelectionChanged: {
        visible = false
        chosen(index, label)
        resetSelection()
    }
}
