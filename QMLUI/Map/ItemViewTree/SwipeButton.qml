import QtQuick 2.12
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// An action button under a task row that a swipe uncovers at one side; its
// label is made while it shows.
Rectangle {
    id: swipeButton

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    property string label: ""

    width: 112 * row.pixelScaleFactor
    visible: false

    Loader {
        anchors.fill: parent
        active: parent.visible

        sourceComponent: Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: RowParts.rowColors.swipeLabel
            font: swipeButton.row.buttonFont
            renderType: swipeButton.row._globalFontRenderType
            text: swipeButton.label
        }
    }
}
