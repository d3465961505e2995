import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// The row's pointer handling in the touch style: long press and drag,
// swipe, click and double click.
MouseArea {
    id: itemLeftInternalDragMouseArea_

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    // The node's parts it drives: the floating drag marker, the auto-scroll
    // timer, the task row (whose checkbox and flag keep their presses), the
    // drag grip and the two swipe buttons.
    property Item marker: null
    property Timer scrollTimer: null
    property Item taskRow: null
    property Item dragHandle: null
    property Item swipeLeftButton: null
    property Item swipeRightButton: null

    property point origin
    property int dragThreshold: 32 * row.pixelScaleFactor
    property bool _dragStartedHere: false
    property var _nativeParent: undefined
    property int _nativeParentX: 0
    property int _nativeParentY: 0

    // Presses over the checkbox and the flag belong to them.
    function outsideOwnZone_(x) {
        var checkboxEdge = taskRow.checkbox.mapToItem(row, taskRow.checkbox.width, 0).x
        var flagEdge = taskRow.flagArea.mapToItem(row, 0, 0).x
        return x < checkboxEdge || x > flagEdge
    }

    function startDragForAction(mouse) {
        QtHandler.endEdit(true)
        if (!row.isDragable || row.accessoryButtonVisible || row.swipeOngoing)
            return
        _nativeParent = marker.parent
        _nativeParentX = marker.x
        _nativeParentY = marker.y
        var root = QtHandler.sceneRoot()
        var p = mapToItem(root, 0, 0)
        marker.parent = root
        marker.x = p.x
        marker.y = p.y
        marker.visible = true
        drag.target = marker
        marker.Drag.keys = row.composeDragKeys()
        marker.Drag.mimeData = row.composeDragMimeData()
        row.inDragOperation = true
        row.opacity = 0.01
        marker.Drag.hotSpot.x = mouse.x
        marker.Drag.hotSpot.y = mouse.y
        scrollTimer.start()
        marker.Drag.start(Qt.MoveAction)
    }

    function putMarkerBack_() {
        marker.visible = false
        marker.parent = _nativeParent
        marker.x = _nativeParentX
        marker.y = _nativeParentY
        row.opacity = 1
    }

    function cancelDrag() {
        if (row.inDragOperation) {
            scrollTimer.stop()
            marker.Drag.cancel()
            drag.target = null
            row.inDragOperation = false
            putMarkerBack_()
        }
        _dragStartedHere = false
    }

    anchors.fill: parent
    acceptedButtons: Qt.LeftButton
    visible: row.mobileDragStyle && row.itemIsDragable
    enabled: visible

    onPressed: {
        _dragStartedHere = false
        origin = Qt.point(mouse.x, mouse.y)
        if (row.accessoryButtonVisible) {
            mouse.accepted = false
            QtHandler.hideAccessoryButtons()
            return
        }
        QtHandler.endSwipeForAllNodes(row)
        row.swipeOngoing = false
        row.swipeStarted = false
        if (row.platformName_ === "winrt" && mouse.x <= dragHandle.width) {
            _dragStartedHere = true
            row.inLongPressOperation = true
            _nativeParent = undefined
            return
        }
        if (outsideOwnZone_(mouse.x)) {
            mouse.accepted = false
            return
        }
        _nativeParent = undefined
    }
    onPressAndHold: {
        if (row.accessoryButtonVisible || row.swipeOngoing)
            return
        if (row.itemHasChildren && !row.itemIsCollapsed) {
            row.itemIsCollapsed = true
            row.itemCollapseIsTemporaryForDrag = true
            QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
        }
        _dragStartedHere = true
        row.inLongPressOperation = true
        origin = Qt.point(mouse.x, mouse.y)
    }
    onPositionChanged: {
        if (_dragStartedHere && !row.inDragOperation && !row.swipeOngoing) {
            marker._mobileDragInsetStartX = mouse.x
            marker._mobileDragInsetDragItemStartX = mapToItem(QtHandler.sceneRoot(), 0, 0).x
            startDragForAction(mouse)
        } else if (!row.inDragOperation) {
            if (_dragStartedHere)
                return
            var leftwards = origin.x - mouse.x
            var rightwards = mouse.x - origin.x
            if (leftwards > dragThreshold)
                row.swipeTo_(swipeRightButton, leftwards)
            else if (rightwards > dragThreshold)
                row.swipeTo_(swipeLeftButton, rightwards)
            else
                row.hideAccessoryButtons()
        } else {
            marker._mobileDragInsetCurrentX = mouse.x
            if (mouse.x > 0)
                marker.x = marker._mobileDragInsetDragItemStartX
        }
    }
    onReleased: {
        if (row.accessoryButtonPartiallyVisible && !row.accessoryButtonFullyVisible
                && row.swipeOngoing)
            QtHandler.hideAccessoryButtons()
        QtHandler.unlockScrollInList()
        if (row.inDragOperation) {
            scrollTimer.stop()
            var result = marker.Drag.drop()
            drag.target = null
            row.inDragOperation = false
            if (result === Qt.IgnoreAction)
                putMarkerBack_()
        }
        if (row.itemHasChildren && row.itemIsCollapsed && row.itemCollapseIsTemporaryForDrag) {
            row.itemCollapseIsTemporaryForDrag = false
            QtHandler.expandItem(row.itemUID, row.itemProjectUID)
        }
        row.inLongPressOperation = false
        _dragStartedHere = false
    }
    onClicked: {
        if (row.swipeStarted) {
            row.endSwipeAction()
            return
        }
        if (row.accessoryButtonVisible) {
            QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
            return
        }
        if (outsideOwnZone_(mouse.x)) {
            mouse.accepted = false
            return
        }
        row.selectByClick_(0)
    }
    onDoubleClicked: row.handleDoubleClickAction()
}
