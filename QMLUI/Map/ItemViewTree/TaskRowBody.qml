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

    // The repeat caption's distance from the right edge: left of
    // the selected row's picker strips while they show.
    readonly property real repeatCaptionRightInset_: contextStrip.visible
        ? width - mapFromItem(row, contextStrip.x, 0).x + 4 * row.pixelScaleFactor
        : 4 * row.pixelScaleFactor
    // The pill line ends short of the tags and the flag, and of
    // the picker strips while they show: they never cover a pill.
    readonly property real pillLineRightInset_: contextStrip.visible
        ? Math.max(72 * row.pixelScaleFactor, repeatCaptionRightInset_)
        : 72 * row.pixelScaleFactor

    // Room under the title for the pill line.
    readonly property real titleBottomMargin_: {
        var allowance = row.isTouchPlatform_ ? 2 : 0
        if (projectPillRect.visible || reviewDatePillRect.visible || startDatePillRect.visible
                || dueDatePillRect.visible)
            return projectPillRect.height + (allowance + 2) * row.pixelScaleFactor
        if (contextPillRect.visible)
            return contextPillRect.height + (allowance + 2) * row.pixelScaleFactor
        return 2 * row.pixelScaleFactor
    }

    anchors.fill: parent
    anchors.bottomMargin: row.layoutExpanded ? row.height - row.titleHeight : 0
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
            QtHandler.toggleCompletedForIndex(row.itemModelIndex)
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
            QtHandler.displayPriorityPickerAt(x, y + height / 2, row, row.itemModelIndex)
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

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 3 * row.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: displayAsTaskBackground.repeatCaptionRightInset_
            // At most the room right of the project and date pills, less
            // 20: a narrow row cuts the line short instead of letting it
            // run over the pills and out of the row.
            width: Math.max(0, Math.min(implicitWidth, parent.width - anchors.rightMargin
                                        - infoPillRow.x - infoPillRow.width
                                        - 20 * row.pixelScaleFactor))
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.itemRepeatReviewDTS
            textFormat: Text.PlainText
            color: RowParts.rowColors.detailText
            font: row.layoutTimeFont
            renderType: row._globalFontRenderType
            // Hidden when it would come closer than 20 to the context pills.
            visible: text !== "" && width > 0 && (!contextPillRect.visible
                                                  || contextPillRect.x + contextPillRect.implicitWidth
                                                     <= x - 20 * row.pixelScaleFactor)
        }

        Image {
            id: itemRepeatReviewIcon

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1 * row.pixelScaleFactor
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
        visible: row.itemUID !== row.recentlyCompletedUID_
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

    Row {
        id: infoPillRow

        anchors.top: itemTitleInput.bottom
        anchors.topMargin: -1 * row.pixelScaleFactor
        anchors.left: itemPriorityButton.right
        anchors.leftMargin: 7 * row.pixelScaleFactor
        // Cut where the strips begin, on a row too narrow for its pills.
        width: contextStrip.visible
               ? Math.max(0, Math.min(implicitWidth, parent.width - x
                                      - displayAsTaskBackground.pillLineRightInset_))
               : implicitWidth
        height: 13 * row.pixelScaleFactor
        spacing: 4 * row.pixelScaleFactor
        clip: width < implicitWidth

        Rectangle {
            id: projectPillRect

            // The pill follows this, not the visibility: hiding a retired row keeps it.
            readonly property bool shown_: row.itemProjectName !== ""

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

                onLockedPillTriggered: QtHandler.goToProject(row.itemProjectUID)
            }
        }

        TaskRowDatePill {
            id: reviewDatePillRect

            objectName: "reviewDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
            dateText: row.itemReviewDTS
            sqlDTS: row.itemReviewSQLDTS
            overdue: row.itemReviewDTSIsOverdue
        }

        TaskRowDatePill {
            id: startDatePillRect

            objectName: "startDatePillRect"
            pixelScaleFactor: row.pixelScaleFactor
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
            dateText: row.itemEndDTS
            label: qsTranslate("ItemViewTree", "Due ")
            sqlDTS: row.itemEndSQLDTS
            overdue: row.itemEndDTSIsOverdue
        }
    }

    // Filled with context pills by the controller.
    Row {
        id: contextPillRect

        objectName: "contextPillRect"
        anchors.top: itemTitleInput.bottom
        anchors.topMargin: -1 * row.pixelScaleFactor
        anchors.left: infoPillRow.right
        anchors.leftMargin: 4 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: displayAsTaskBackground.pillLineRightInset_
        height: 13 * row.pixelScaleFactor
        spacing: 4 * row.pixelScaleFactor
        clip: true
        visible: row.contextPillCount > 0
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
                QtHandler.setFlaggedForItem(row.itemModelIndex, (row.itemIsFlagged & 1) === 0)
            }
        }
    }
}
