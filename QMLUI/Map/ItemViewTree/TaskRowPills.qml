import QtQuick 2.12
import ".."
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// The pills under a task row's title: the project and the three dates, then
// the context pills the controller fills in. It lies over the task row, in
// the task row's coordinates; the task row says where the line starts, where
// it ends and whether the pills may take lines of their own.
Item {
    id: taskRowPills

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    property real lineLeft: 0
    property real lineTop: 0
    // Where the pills on one line end.
    property real lineEnd: tagsStart
    // Whether the pills may go onto lines as wide as the row allows when they
    // do not all fit before the line's end.
    property bool wrapAllowed: false
    readonly property alias contextLine: contextPillLine
    readonly property alias contextPills: contextPillRect
    // Where the tags and the flag at the row's right end begin.
    readonly property real tagsStart: width - 72 * row.pixelScaleFactor
    readonly property real pillSpacing: 4 * row.pixelScaleFactor
    readonly property real pillHeight: 13 * row.pixelScaleFactor
    // The pills wrapped, the context pills on lines of their own; every pill
    // shows whole. Unwrapped, the line is cut at its end.
    readonly property bool wraps: wrapAllowed && pillsInOneLine_() > lineEnd - infoPillRow.x
    readonly property real wrappedLineWidth_: tagsStart - infoPillRow.x
    readonly property bool infoPillsShown: projectPillRect.visible || reviewDatePillRect.visible
                                           || startDatePillRect.visible || dueDatePillRect.visible
    // The info pills side by side on one line: their width. They are named
    // one by one (a hidden one is 0 wide): a bind changes them one after the
    // other, and a walk over the line's children made a list at each change.
    readonly property real infoPillsLine_: {
        var shown = (projectPillRect.shown_ ? 1 : 0) + (reviewDatePillRect.shown_ ? 1 : 0)
                    + (startDatePillRect.shown_ ? 1 : 0) + (dueDatePillRect.shown_ ? 1 : 0)
        return projectPillRect.naturalWidth + reviewDatePillRect.naturalWidth + startDatePillRect.naturalWidth
               + dueDatePillRect.naturalWidth + Math.max(0, shown - 1) * pillSpacing
    }
    // The context pills side by side on one line: their width, worked out once for all who ask.
    readonly property real contextPillsLine_: lineOf_(contextPillRect)
    readonly property bool contextPillsShown_: contextPillRect.visible && contextPillRect.children.length > 0
    // Where the pills on the line's end end (their start when none lies there).
    readonly property real lastLineEnd: {
        if (!wraps)
            return infoPillRow.x + infoPillRow.width
        var last = lastLineEnd_(contextPillsShown_ ? contextPillRect : infoPillRow)
        return last > lineEnd ? infoPillRow.x : last
    }
    // What the pills take below the line, and one line more when the last
    // line reaches past the line's end.
    readonly property real extraHeight: {
        if (!wraps)
            return 0
        var block = (infoPillsShown ? infoPillRow.height : 0)
                    + (contextPillsShown_ ? (infoPillsShown ? pillSpacing : 0) + contextPillRect.height : 0)
        var endLine = lastLineEnd_(contextPillsShown_ ? contextPillRect : infoPillRow) > lineEnd
        return Math.max(0, block - pillHeight) + (endLine ? pillHeight + pillSpacing : 0)
    }

    // The room left on the line for a pill after the whole ones before it
    // (their own widths, not their places, which the line works out from
    // this): the pill that reaches past the line's end ends its text in an
    // ellipsis, or shows nothing where only a sliver would fit, and those
    // after it show nothing. Wrapped pills show whole.
    function pillRoom_(pill) {
        if (wraps)
            return -1
        var before = [projectPillRect, reviewDatePillRect, startDatePillRect, dueDatePillRect]
        var start = 0
        for (var i = 0; i < before.length && before[i] !== pill; ++i) {
            if (before[i].naturalWidth > 0)
                start += before[i].naturalWidth + pillSpacing
        }
        var room = lineEnd - infoPillRow.x - start
        // Too little room for a word and its ellipsis: no sliver of a pill.
        return room < 32 * row.pixelScaleFactor ? 0 : room
    }

    // The pills of a container side by side on one line: their width.
    function lineOf_(container) {
        var pills = container.children
        var sum = 0
        var shown = 0
        for (var i = 0; i < pills.length; ++i) {
            var pill = pills[i]
            if (pill.visible) {
                sum += pill.width
                ++shown
            }
        }
        return sum + Math.max(0, shown - 1) * pillSpacing
    }

    function pillsInOneLine_() {
        var info = infoPillsLine_
        var contexts = contextPillsShown_ ? contextPillsLine_ : 0
        return info + (info > 0 && contexts > 0 ? pillSpacing : 0) + contexts
    }

    // Where the last line of a container's wrapped pills ends.
    function lastLineEnd_(container) {
        var pills = container.children
        var end = 0
        var top = -1
        for (var i = 0; i < pills.length; ++i) {
            var pill = pills[i]
            if (!pill.visible)
                continue
            if (pill.y > top) {
                top = pill.y
                end = 0
            }
            end = Math.max(end, pill.x + pill.width)
        }
        return container.mapToItem(taskRowPills, end, 0).x
    }

    Flow {
        id: infoPillRow

        x: taskRowPills.lineLeft
        y: taskRowPills.lineTop
        // One line, cut where the pills end (the strips, or the tags and
        // the flag), unless the row wraps its pills.
        width: taskRowPills.wraps
               ? taskRowPills.wrappedLineWidth_
               : Math.max(0, Math.min(taskRowPills.infoPillsLine_, taskRowPills.lineEnd - x))
        height: taskRowPills.wraps ? implicitHeight : taskRowPills.pillHeight
        spacing: taskRowPills.pillSpacing
        clip: !taskRowPills.wraps && width < taskRowPills.infoPillsLine_

        Rectangle {
            id: projectPillRect

            // The pill follows this, not the visibility: hiding a retired row keeps it.
            readonly property bool shown_: row.itemProjectName !== ""
            readonly property real naturalWidth: shown_ ? projectPill.naturalWidth : 0

            objectName: "projectPillRect"
            color: "transparent"
            height: 13 * row.pixelScaleFactor
            width: shown_ ? projectPill.width : 0
            visible: shown_

            ItemContextPill {
                id: projectPill

                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: row.pixelScaleFactor
                pillLocked: true
                pillActionLabel: qsTranslate("ItemViewTree", ">>>")
                pillSubject: row.itemProjectName
                pillActionEnabled: row.itemProjectUID !== row.itemCurrentListUID
                maximumWidth: taskRowPills.pillRoom_(projectPillRect)

                onLockedPillTriggered: QtHandler.goToProject(row.itemProjectUID)
            }
        }

        TaskRowDatePill {
            id: reviewDatePillRect

            objectName: "reviewDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            maximumWidth: taskRowPills.pillRoom_(reviewDatePillRect)
            dateText: row.itemReviewDTS
            sqlDTS: row.itemReviewSQLDTS
            overdue: row.itemReviewDTSIsOverdue
        }

        TaskRowDatePill {
            id: startDatePillRect

            objectName: "startDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            maximumWidth: taskRowPills.pillRoom_(startDatePillRect)
            dateText: row.itemStartDTS
            label: qsTranslate("ItemViewTree", "Start ")
            sqlDTS: row.itemStartSQLDTS
            overdue: row.itemStartDTSIsOverdue
            overdueColor: RowParts.rowColors.overdueStartPill
            overdueHoverColor: RowParts.rowColors.overdueStartPillHover
        }

        TaskRowDatePill {
            id: dueDatePillRect

            objectName: "dueDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            maximumWidth: taskRowPills.pillRoom_(dueDatePillRect)
            dateText: row.itemEndDTS
            label: qsTranslate("ItemViewTree", "Due ")
            sqlDTS: row.itemEndSQLDTS
            overdue: row.itemEndDTSIsOverdue
        }
    }

    // The context pills after the others, cut where the row's room ends;
    // on lines of their own below them when the row wraps its pills.
    Item {
        id: contextPillLine

        objectName: "contextPillLine"
        x: taskRowPills.wraps
           ? infoPillRow.x
           : infoPillRow.x + infoPillRow.width + (infoPillRow.width > 0 ? taskRowPills.pillSpacing : 0)
        y: taskRowPills.wraps && taskRowPills.infoPillsShown
           ? infoPillRow.y + infoPillRow.height + taskRowPills.pillSpacing
           : infoPillRow.y
        width: taskRowPills.wraps ? taskRowPills.wrappedLineWidth_
                                                  : Math.max(0, taskRowPills.lineEnd - x)
        height: contextPillRect.height
        clip: !taskRowPills.wraps

        // Filled with context pills by the controller.
        Flow {
            id: contextPillRect

            objectName: "contextPillRect"
            width: taskRowPills.wraps ? parent.width : taskRowPills.contextPillsLine_
            spacing: taskRowPills.pillSpacing
            visible: row.contextPillCount > 0
        }
    }
}
