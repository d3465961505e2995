import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// Floats over the task view in the row's place during a touch drag; the
// receivers read the task from it.
Item {
    id: dragMarker_

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    property string myName: row.itemTitle
    property string myUID: row.itemUID
    property string myProjectUID: row.itemProjectUID
    property string mySuperUID: row.itemSuperUID
    readonly property Item myItemView: row
    readonly property int myLevel: row._itemLevel
    property int _mobileDragInsetStartX: 0
    property int _mobileDragInsetCurrentX: 0
    property int _mobileDragInsetDragItemStartX: 0
    property int _mobileDragInsetLevelSpacing: 0
    property int _mobileDragInsetLevelMin: 0
    property int _mobileDragInsetLevelMax: 0
    property int _mobileDragInsetLevelDefault: 0
    property int _mobileDragInsetLevelCurrent: 0

    // Escape while it floats: the drag is to be called off.
    signal cancelRequested()

    x: 0
    y: 0
    width: row.width
    height: row.height
    visible: false
    focus: visible

    Drag.dragType: Drag.Internal
    Drag.supportedActions: Qt.MoveAction
    Drag.proposedAction: Qt.MoveAction

    Keys.enabled: true
    Keys.onEscapePressed: cancelRequested()

    onVisibleChanged: {
        if (visible)
            forceActiveFocus()
    }

    // Its look is made while it floats.
    Loader {
        anchors.fill: parent
        active: dragMarker_.visible

        sourceComponent: Item {
            Rectangle {
                id: dragMarkerBackground_

                anchors.fill: parent
                anchors.topMargin: -2 * row.pixelScaleFactor
                anchors.bottomMargin: -2 * row.pixelScaleFactor
                anchors.leftMargin: -row.x + Math.min(dragMarker_._mobileDragInsetCurrentX, 0)
                anchors.rightMargin: -(row._itemContainerWidth - (row.x + row.width))
                color: "#a0ffffff"

                Rectangle {
                    anchors.bottom: parent.top
                    width: parent.width
                    height: 2 * row.pixelScaleFactor
                    color: "#42000000"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: "#82000000"
                    }
                }

                Rectangle {
                    anchors.top: parent.bottom
                    width: parent.width
                    height: 2 * row.pixelScaleFactor
                    color: "#42000000"

                    Rectangle {
                        anchors.top: parent.top
                        width: parent.width
                        height: 1
                        color: "#82000000"
                    }
                }
            }

            Rectangle {
                id: dragMarkerTaskFrame_

                anchors.fill: parent
                anchors.leftMargin: (dragMarker_._mobileDragInsetLevelCurrent - dragMarker_.myLevel)
                                    * dragMarker_._mobileDragInsetLevelSpacing
                color: "#20ffffff"
                border.color: "#0354bd"
                border.width: 2 * row.pixelScaleFactor
            }

            Repeater {
                model: [dragMarker_._mobileDragInsetLevelMin, dragMarker_._mobileDragInsetLevelMax]

                Rectangle {
                    x: (modelData - dragMarker_.myLevel) * dragMarker_._mobileDragInsetLevelSpacing
                    width: 1 * row.pixelScaleFactor
                    height: dragMarker_.height
                    color: "#42424242"
                    visible: modelData !== 0
                }
            }
        }
    }
}
