import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// The line before or after a row where a drag over it would land there: two
// scaled pixels high, rounded like the row, shown for its drop segment (1
// before, 2 after). The row places it.
Rectangle {
    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    property int segment: 1

    height: 2 * row.pixelScaleFactor
    radius: row.backgroundRadius
    smooth: row.backgroundRadius !== 0
    color: row.showDragOverMarker ? "#0354bd" : "transparent"
    visible: row.dropMarkerShownFor_(segment)
}
