import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// The note preview of a task row, shown in the expanded list style: a few
// lines of the note under the title. Clicks on it select the row.
Rectangle {
    id: contentArea

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)

    // A double click on the preview, which acts as one on the row.
    signal doubleClicked()

    anchors.fill: parent
    anchors.topMargin: row.titleHeight - 1
    visible: row.layoutExpanded
    // Tinted and dimmed with the row's frame it lies in, not once more.
    color: "transparent"
    radius: row.backgroundRadius
    border.width: 0
    antialiasing: false

    // The note preview is made only when the list shows previews.
    Loader {
        anchors.fill: parent
        active: row.layoutExpanded

        sourceComponent: Item {
            Text {
                id: note

                anchors.left: parent.left
                anchors.leftMargin: 48 * row.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 3 * row.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 3
                text: row.itemNotePreview
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: Math.max(1, row.layoutDisplayNotePreviewLines)
                color: row.layoutNotePreviewColor
                font.pixelSize: row.layoutNoteFontSize
                font.family: row.layoutNoteFontName
                font.weight: row.layoutNoteFontWeight
                renderType: row._globalFontRenderType
                clip: true
                smooth: true
            }

            MouseArea {
                id: contentMouseArea

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                acceptedButtons: Qt.LeftButton
                enabled: visible

                onClicked: {
                    row.changeSelectionToMe(0)
                    mouse.accepted = true
                }
                onDoubleClicked: contentArea.doubleClicked()
            }

            MouseArea {
                id: contentRightMouseArea

                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: row.itemType === ""
                enabled: visible

                onClicked: {
                    row.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, row.x, row.y, row.itemUID, row.itemReviewSQLDTS)
                    mouse.accepted = true
                }
            }
        }
    }
}
