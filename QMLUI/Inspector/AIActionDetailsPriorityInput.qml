import QtQuick 2.7

// The priority selector of the task inspector. This holds the interface the
// inspector uses; the four segments come with the inspector's field controls.
Item {
    id: priorityInput

    property int itemPriority: 0
    property bool isEditable: false
    property real pixelScaleFactor: 1
    property bool darkBackgroundStyle: false

    signal triggered(int newPriority)
}
