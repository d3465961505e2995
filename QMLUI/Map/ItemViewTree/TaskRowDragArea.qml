import QtQuick 2.12
import com.zanderwick.XAQuickItemViewDrag 1.0
import "../StandaloneHost.js" as StandaloneHost

// The row's pointer handling in the desktop style: a click selects the row,
// a double click opens it, a press and move drags the task or the selection.
XAQuickItemViewDrag {
    id: xaQuickItemViewDrag

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    // Scrolls the list while a drag runs.
    property Timer scrollTimer: null

    visible: !row.mobileDragStyle && row.bodyTakesClicks_
    enabled: visible
    label: row.itemTitle
    multiSelection: row.isPartOfMultiselection
    dragEnabled: row.isDragable && row.itemIsDragable
    inSwipeAction: row.accessoryButtonVisible

    onClicked: row.selectByClick_(modifiers)
    onDoubleClicked: row.handleDoubleClickAction()
    onNeedsMimeDataForDrag: {
        mimeData = row.composeDragMimeData()
        keys = row.composeDragKeys()
    }
    onDragStarted: {
        if (!row.isDragable)
            return
        scrollTimer.start()
        row.inDragOperation = true
    }
    onDragFinished: {
        scrollTimer.stop()
        row.inDragOperation = false
        // A move taken by any receiver leaves this list stale.
        if (dropAction === Qt.MoveAction)
            QtHandler.reloadAfterDrag()
    }
}
