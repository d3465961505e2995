import QtQuick 2.12
import "../../imports/XAComponents"
import ".."
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// The task row of a list node: completion, priority, title editor, info tags
// and review labels, the pill line under the title, and the flag.
Item {
    id: displayAsTaskBackground

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    // The node's context strip: the captions and pills end short of it while it shows.
    property Item contextStrip: Item {}
    readonly property alias titleInput: itemTitleInput
    readonly property alias checkbox: itemCompletedImage
    readonly property alias flagArea: itemFlaggedActionArea

    // The strips lie on the pill line unless a note preview lies between.
    readonly property bool stripsBesidePills_: contextStrip.visible
                                               && !(row.layoutExpanded && row.itemNotePreview !== "")
    readonly property real stripsLeft_: stripsBesidePills_ ? mapFromItem(row, contextStrip.x, 0).x : width
    // The repeat caption's distance from the right edge: left of
    // the selected row's picker strips while they show beside it.
    readonly property real repeatCaptionRightInset_: width - stripsLeft_ + 4 * row.pixelScaleFactor
    readonly property bool repeatMarkShown_: row.itemRepeatReviewDTS !== ""
                                             && RowParts.repeatIconSource(row.itemRepeatReviewIcon, "") !== ""
    // Where the pills end: short of the tags and the flag, and of the
    // picker strips and the repeat mark left of them while the strips show
    // beside the pills: they never cover a pill.
    readonly property real pillsEnd_: stripsBesidePills_
        ? stripsLeft_ - pillSpacing_ - (repeatMarkShown_ ? 18 * row.pixelScaleFactor : 0)
        : width - 72 * row.pixelScaleFactor
    readonly property real pillSpacing_: 4 * row.pixelScaleFactor
    readonly property real pillHeight_: 13 * row.pixelScaleFactor
    // A selected list row whose pills do not all fit before its strips
    // shows them on lines as wide as the row allows, the context pills on
    // lines of their own; the row grows by those lines, and by one more for
    // the strips when the last line reaches under them: every pill shows
    // whole. A row of another style, which keeps its height, cuts them.
    readonly property bool pillsWrap_: stripsBesidePills_ && row.mapStyle === 2
                                       && pillsInOneLine_() > pillsEnd_ - infoPillRow.x
    readonly property real wrappedLineWidth_: width - 72 * row.pixelScaleFactor - infoPillRow.x
    readonly property bool infoPillsShown_: projectPillRect.visible || reviewDatePillRect.visible
                                            || startDatePillRect.visible || dueDatePillRect.visible
    // The info pills side by side on one line: their width. They are named
    // one by one (a hidden one is 0 wide): a bind changes them one after the
    // other, and a walk over the line's children made a list at each change.
    readonly property real infoPillsLine_: {
        var shown = (projectPillRect.shown_ ? 1 : 0) + (reviewDatePillRect.shown_ ? 1 : 0)
                    + (startDatePillRect.shown_ ? 1 : 0) + (dueDatePillRect.shown_ ? 1 : 0)
        return projectPillRect.naturalWidth + reviewDatePillRect.naturalWidth + startDatePillRect.naturalWidth
               + dueDatePillRect.naturalWidth + Math.max(0, shown - 1) * pillSpacing_
    }
    // The context pills side by side on one line: their width, worked out once for all who ask.
    readonly property real contextPillsLine_: lineOf_(contextPillRect)
    readonly property bool contextPillsShown_: contextPillRect.visible && contextPillRect.children.length > 0
    // Where the pills on the strips' line end (their start when none lies there).
    readonly property real bottomLinePillsEnd_: {
        if (!pillsWrap_)
            return infoPillRow.x + infoPillRow.width
        var last = lastLineEnd_(contextPillsShown_ ? contextPillRect : infoPillRow)
        return last > pillsEnd_ ? infoPillRow.x : last
    }
    // What the row grows by below its title.
    readonly property real extraPillHeight: {
        if (!pillsWrap_)
            return 0
        var block = (infoPillsShown_ ? infoPillRow.height : 0)
                    + (contextPillsShown_ ? (infoPillsShown_ ? pillSpacing_ : 0) + contextPillRect.height : 0)
        var stripsLine = lastLineEnd_(contextPillsShown_ ? contextPillRect : infoPillRow) > pillsEnd_
        return Math.max(0, block - pillHeight_) + (stripsLine ? pillHeight_ + pillSpacing_ : 0)
    }

    // Room under the title for the pill line, where the strips of a
    // selected row lie too.
    readonly property real titleBottomMargin_: {
        var allowance = row.isTouchPlatform_ ? 2 : 0
        if (infoPillsShown_ || contextPillRect.visible || stripsBesidePills_)
            return pillHeight_ + (allowance + 2) * row.pixelScaleFactor
        return 2 * row.pixelScaleFactor
    }

    // The room left on the pill line for a pill after the whole ones before
    // it (their own widths, not their places, which the line works out from
    // this): the pill that reaches past the line's end ends its text in an
    // ellipsis, or shows nothing where only a sliver would fit, and those
    // after it show nothing. Wrapped pills show whole.
    function pillRoom_(pill) {
        if (pillsWrap_)
            return -1
        var before = [projectPillRect, reviewDatePillRect, startDatePillRect, dueDatePillRect]
        var start = 0
        for (var i = 0; i < before.length && before[i] !== pill; ++i) {
            if (before[i].naturalWidth > 0)
                start += before[i].naturalWidth + pillSpacing_
        }
        var room = pillsEnd_ - infoPillRow.x - start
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
        return sum + Math.max(0, shown - 1) * pillSpacing_
    }

    function pillsInOneLine_() {
        var info = infoPillsLine_
        var contexts = contextPillsShown_ ? contextPillsLine_ : 0
        return info + (info > 0 && contexts > 0 ? pillSpacing_ : 0) + contexts
    }

    // Where the last line of a container's wrapped pills ends, in the body.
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
        return container.mapToItem(displayAsTaskBackground, end, 0).x
    }

    anchors.fill: parent
    // The pills' extra lines lie below the body, which keeps the title's height.
    anchors.bottomMargin: (row.layoutExpanded ? row.height - row.titleHeight : 0) + extraPillHeight
    visible: row.itemType === ""

    XACheckboxButton {
        id: itemCompletedImage

        anchors.left: parent.left
        anchors.leftMargin: 12 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 25 * row.pixelScaleFactor
        height: 22 * row.pixelScaleFactor
        pixelScaleFactor: row.pixelScaleFactor
        isChecked: row.itemCompleted

        onClicked: {
            row.changeSelectionToMe(0)
            QtHandler.toggleCompletedForIndex(row.itemUID, row.itemReviewSQLDTS)
        }
    }

    XAPriorityButton {
        id: itemPriorityButton

        anchors.left: itemCompletedImage.right
        anchors.leftMargin: 4 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 6 * row.pixelScaleFactor
        height: 20 * row.pixelScaleFactor
        pixelScaleFactor: row.pixelScaleFactor
        priority: row.itemPriority

        onClicked: {
            row.changeSelectionToMe(0)
            if (row.isTouchPlatform_ || row.itemIsReadOnly)
                return
            QtHandler.displayPriorityPickerAt(x, y + height / 2, row, row.itemUID, row.itemReviewSQLDTS)
        }
    }

    TaskRowInfoTags {
        id: rightBoundInfoTags

        row: displayAsTaskBackground.row
        anchors.right: parent.right
        anchors.rightMargin: itemFlaggedActionArea.width - 4 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
    }

    // Shown for completed tasks only.
    Text {
        id: itemNextReviewLabel

        anchors.top: parent.top
        anchors.topMargin: 1 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: itemFlaggedActionArea.width
        horizontalAlignment: Text.AlignRight
        text: row.itemCompleted ? row.itemCompletedDTS : ""
        textFormat: Text.PlainText
        color: RowParts.rowColors.completedText
        font: row.layoutTimeFont
        renderType: row._globalFontRenderType
        visible: row.itemCompleted
    }

    // Shown for repeating tasks only.
    Item {
        anchors.fill: parent
        visible: row.itemRepeatReviewDTS !== ""

        Text {
            id: itemRepeatReviewLabel

            // On the strips' line, below the body when the pills wrap.
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3 * row.pixelScaleFactor - displayAsTaskBackground.extraPillHeight
            anchors.right: parent.right
            anchors.rightMargin: displayAsTaskBackground.repeatCaptionRightInset_
            // At most the room right of the pills on its line, less 20:
            // a narrow row cuts the line short instead of letting it run
            // over the pills and out of the row.
            width: Math.max(0, Math.min(implicitWidth, parent.width - anchors.rightMargin
                                        - displayAsTaskBackground.bottomLinePillsEnd_
                                        - 20 * row.pixelScaleFactor))
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.itemRepeatReviewDTS
            textFormat: Text.PlainText
            color: RowParts.rowColors.detailText
            font: row.layoutTimeFont
            renderType: row._globalFontRenderType
            // Hidden when it would come closer than 20 to the context pills.
            visible: text !== "" && width > 0 && (displayAsTaskBackground.pillsWrap_
                                                  || !contextPillRect.visible
                                                  || contextPillLine.x + contextPillRect.width
                                                     <= x - 20 * row.pixelScaleFactor)
        }

        Image {
            id: itemRepeatReviewIcon

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1 * row.pixelScaleFactor - displayAsTaskBackground.extraPillHeight
            anchors.right: itemRepeatReviewLabel.visible ? itemRepeatReviewLabel.left : parent.right
            anchors.rightMargin: itemRepeatReviewLabel.visible
                                 ? 2 * row.pixelScaleFactor
                                 : displayAsTaskBackground.repeatCaptionRightInset_
            width: 16 * row.pixelScaleFactor
            height: 16 * row.pixelScaleFactor
            smooth: false
            source: RowParts.repeatIconSource(row.itemRepeatReviewIcon, row.hidpi)
        }
    }

    ItemViewTextInput {
        id: itemTitleInput

        property string defaultText: row.itemTitle

        anchors.top: parent.top
        anchors.topMargin: 1 * row.pixelScaleFactor
        anchors.left: itemPriorityButton.right
        anchors.leftMargin: 4 * row.pixelScaleFactor
        anchors.right: rightBoundInfoTags.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: displayAsTaskBackground.titleBottomMargin_
        visible: !row.isRecentlyCompleted_
        editable: row.isEditable && !row.itemIsReadOnly
        enabled: true
        font: row.layoutFont
        _globalFontRenderType: row._globalFontRenderType
        pixelScaleFactor: row.pixelScaleFactor
        textColor: RowParts.rowColors.title
        clip: true
        smooth: false

        onFocusReceived: {
            if (!row.isSelected)
                row.isSelected = true
            if (editable)
                row.startEdit()
        }
        onReturnPressed: row.endEdit(true)
        onEscapePressed: row.endEdit(false)
        onFocusLost: row.endEdit(true)
    }

    Flow {
        id: infoPillRow

        anchors.top: itemTitleInput.bottom
        anchors.topMargin: -1 * row.pixelScaleFactor
        anchors.left: itemPriorityButton.right
        anchors.leftMargin: 7 * row.pixelScaleFactor
        // One line, cut where the pills end (the strips, or the tags and
        // the flag), unless the row wraps its pills.
        width: displayAsTaskBackground.pillsWrap_
               ? displayAsTaskBackground.wrappedLineWidth_
               : Math.max(0, Math.min(displayAsTaskBackground.infoPillsLine_, displayAsTaskBackground.pillsEnd_ - x))
        height: displayAsTaskBackground.pillsWrap_ ? implicitHeight : displayAsTaskBackground.pillHeight_
        spacing: displayAsTaskBackground.pillSpacing_
        clip: !displayAsTaskBackground.pillsWrap_ && width < displayAsTaskBackground.infoPillsLine_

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
                maximumWidth: displayAsTaskBackground.pillRoom_(projectPillRect)

                onLockedPillTriggered: QtHandler.goToProject(row.itemProjectUID)
            }
        }

        TaskRowDatePill {
            id: reviewDatePillRect

            objectName: "reviewDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            maximumWidth: displayAsTaskBackground.pillRoom_(reviewDatePillRect)
            dateText: row.itemReviewDTS
            sqlDTS: row.itemReviewSQLDTS
            overdue: row.itemReviewDTSIsOverdue
        }

        TaskRowDatePill {
            id: startDatePillRect

            objectName: "startDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            maximumWidth: displayAsTaskBackground.pillRoom_(startDatePillRect)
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
            maximumWidth: displayAsTaskBackground.pillRoom_(dueDatePillRect)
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
        x: displayAsTaskBackground.pillsWrap_
           ? infoPillRow.x
           : infoPillRow.x + infoPillRow.width + (infoPillRow.width > 0 ? displayAsTaskBackground.pillSpacing_ : 0)
        y: displayAsTaskBackground.pillsWrap_ && displayAsTaskBackground.infoPillsShown_
           ? infoPillRow.y + infoPillRow.height + displayAsTaskBackground.pillSpacing_
           : infoPillRow.y
        width: displayAsTaskBackground.pillsWrap_ ? displayAsTaskBackground.wrappedLineWidth_
                                                  : Math.max(0, displayAsTaskBackground.pillsEnd_ - x)
        height: contextPillRect.height
        clip: !displayAsTaskBackground.pillsWrap_

        // Filled with context pills by the controller.
        Flow {
            id: contextPillRect

            objectName: "contextPillRect"
            width: displayAsTaskBackground.pillsWrap_ ? parent.width : displayAsTaskBackground.contextPillsLine_
            spacing: displayAsTaskBackground.pillSpacing_
            visible: row.contextPillCount > 0
        }
    }

    Item {
        id: itemFlaggedActionArea

        anchors.top: parent.top
        anchors.right: parent.right
        width: 44 * row.pixelScaleFactor
        height: 44 * row.pixelScaleFactor

        XAFlagButton {
            id: itemFlaggedImage

            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 18 * row.pixelScaleFactor
            height: 30 * row.pixelScaleFactor
            pixelScaleFactor: row.pixelScaleFactor
            isFlagged: (row.itemIsFlagged & 1) === 1

            onClicked: {
                row.changeSelectionToMe(0)
                QtHandler.setFlaggedForItem(row.itemUID, (row.itemIsFlagged & 1) === 0, row.itemReviewSQLDTS)
            }
        }
    }
}
