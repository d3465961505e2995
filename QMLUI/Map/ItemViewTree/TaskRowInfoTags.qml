import QtQuick 2.12
import "../../imports/XAComponents"
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// The info tags at the right end of a task row: attachments, progress,
// duration, note and the AID letter, each shown when the task has it. Every
// cell is there in every row: a row bound to another task sets its values,
// it makes nothing.
Item {
    id: rightBoundInfoTags

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)

    height: 18 * row.pixelScaleFactor
    width: rightBoundInfoTagsRow.implicitWidth

    Row {
        id: rightBoundInfoTagsRow

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        spacing: 2 * row.pixelScaleFactor

        Item {
            id: attachmentCell

            width: 16 * row.pixelScaleFactor
            height: parent.height
            visible: row.itemAttachmentCount > 0

            Image {
                id: itemAttachmentImage

                anchors.centerIn: parent
                width: 14 * row.pixelScaleFactor
                height: 13 * row.pixelScaleFactor
                smooth: true
                source: "qrc:/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip" + row.hidpi + ".png"

                MouseArea {
                    id: itemAttachmentMouseArea

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    visible: !row.isMobilePlatform_

                    onPressed: {
                        row.changeSelectionToMe(0)
                        QtHandler.goToAttachmentForItem(row.itemUID)
                    }
                }
            }
        }

        Item {
            id: progressCell

            width: 16 * row.pixelScaleFactor
            height: parent.height
            visible: row.itemProgress > 0

            XAProgressButton {
                anchors.centerIn: parent
                width: 12 * row.pixelScaleFactor
                height: 5 * row.pixelScaleFactor
                progress: row.itemProgress
            }
        }

        Item {
            id: durationCell

            width: (visible ? itemDurationLabel.implicitWidth : 0) + 4 * row.pixelScaleFactor
            height: parent.height
            visible: row.itemDuration !== ""

            Text {
                id: itemDurationLabel

                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: row.layoutDurationFont
                renderType: row._globalFontRenderType
                textFormat: Text.PlainText
                color: RowParts.rowColors.detailText
                smooth: true
                text: row.itemDuration
            }
        }

        Item {
            id: noteCell

            width: 16 * row.pixelScaleFactor
            height: parent.height
            visible: row.itemHasNote

            XANoteButton {
                id: itemNoteImage

                anchors.centerIn: parent
                width: 12 * row.pixelScaleFactor
                height: 8 * row.pixelScaleFactor
                pixelScaleFactor: row.pixelScaleFactor

                onClicked: {
                    row.changeSelectionToMe(0)
                    if (!row.isMobilePlatform_)
                        QtHandler.showCommentInspectorForItem(row.itemUID)
                }
            }
        }

        Item {
            id: aidCell

            width: 18 * row.pixelScaleFactor
            height: parent.height
            visible: row.itemAIDType >= 0 && row.itemProjectType > 0

            Rectangle {
                id: aidTag

                anchors.centerIn: parent
                width: 16 * row.pixelScaleFactor
                height: 16 * row.pixelScaleFactor
                radius: height
                color: RowParts.rowColors.aidTag
                border.width: 1
                border.color: RowParts.rowColors.detailText
                smooth: true

                Text {
                    id: aidTagTitle

                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: RowParts.rowColors.detailText
                    smooth: true
                    renderType: row._globalFontRenderType
                    font: row.lightFont_((row.platformName_ === "windows" ? 14 : 11) * row.pixelScaleFactor)
                    text: row.itemAIDType === 1 ? qsTranslate("ItemViewTree", "I")
                                                : row.itemAIDType === 2 ? qsTranslate("ItemViewTree", "D")
                                                                        : qsTranslate("ItemViewTree", "A")
                }
            }

            MouseArea {
                id: itemAIDMouseArea

                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                visible: !row.isMobilePlatform_

                onPressed: {
                    row.changeSelectionToMe(0)
                    QtHandler.displayAIDPickerAt(aidCell.x + rightBoundInfoTags.x + Math.ceil(aidCell.width / 2),
                                                 aidCell.y + aidTag.height / 2, row, row.itemUID,
                                                 row.itemReviewSQLDTS)
                }
            }
        }
    }
}
