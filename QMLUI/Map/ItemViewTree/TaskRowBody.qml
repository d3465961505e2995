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
        ? stripsLeft_ - pillLines.pillSpacing - (repeatMarkShown_ ? 18 * row.pixelScaleFactor : 0)
        : pillLines.tagsStart
    // A selected list row whose pills do not all fit before its strips
    // shows them on lines as wide as the row allows; it grows by those
    // lines, and by one more for the strips when the last line reaches
    // under them. A row of another style, which keeps its height, cuts them.
    readonly property alias extraPillHeight: pillLines.extraHeight

    // Room under the title for the pill line, where the strips of a
    // selected row lie too.
    readonly property real titleBottomMargin_: {
        var allowance = row.isTouchPlatform_ ? 2 : 0
        if (pillLines.infoPillsShown || pillLines.contextPills.visible || stripsBesidePills_)
            return pillLines.pillHeight + (allowance + 2) * row.pixelScaleFactor
        return 2 * row.pixelScaleFactor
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
                                        - pillLines.lastLineEnd
                                        - 20 * row.pixelScaleFactor))
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.itemRepeatReviewDTS
            textFormat: Text.PlainText
            color: RowParts.rowColors.detailText
            font: row.layoutTimeFont
            renderType: row._globalFontRenderType
            // Hidden when it would come closer than 20 to the context pills.
            visible: text !== "" && width > 0 && (pillLines.wraps || !pillLines.contextPills.visible
                                                  || pillLines.contextLine.x + pillLines.contextPills.width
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

    TaskRowPills {
        id: pillLines

        row: displayAsTaskBackground.row
        anchors.fill: parent
        lineLeft: itemPriorityButton.x + itemPriorityButton.width + 7 * row.pixelScaleFactor
        lineTop: itemTitleInput.y + itemTitleInput.height - 1 * row.pixelScaleFactor
        lineEnd: displayAsTaskBackground.pillsEnd_
        wrapAllowed: displayAsTaskBackground.stripsBesidePills_ && row.mapStyle === 2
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
