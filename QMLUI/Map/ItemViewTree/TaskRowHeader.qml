import QtQuick 2.12
import "../ItemViewTreeParts.js" as RowParts
import "../StandaloneHost.js" as StandaloneHost

// The header row of a list node, drawn instead of the task row for a
// project, context or section; the recently completed section's title is a
// box that folds the section.
Item {
    id: headerRow

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)

    Item {
        id: recentlyCompletedSectionFrame

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: itemProjectLabel.implicitWidth + 24 * row.pixelScaleFactor
        height: itemProjectLabel.implicitHeight + 12 * row.pixelScaleFactor
        visible: row.isRecentlyCompleted_

        Rectangle {
            id: recentlyCompletedSectionBackground

            anchors.fill: parent
            color: RowParts.rowColors.sectionBox
            radius: 2
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true

            onEntered: recentlyCompletedSectionBackground.color = RowParts.rowColors.sectionBoxHover
            onExited: recentlyCompletedSectionBackground.color = RowParts.rowColors.sectionBox
            onClicked: {
                if (row.itemIsCollapsed)
                    QtHandler.expandItem(row.itemUID, row.itemProjectUID)
                else
                    QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
            }
        }
    }

    Image {
        id: itemProjectIcon

        anchors.left: parent.left
        anchors.leftMargin: 12 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * row.pixelScaleFactor
        height: 24 * row.pixelScaleFactor
        source: row.itemIconPathSelected
        visible: !row.isRecentlyCompleted_

        Image {
            id: itemRunstatusImage

            anchors.right: parent.right
            anchors.top: parent.top
            width: 10 * row.pixelScaleFactor
            height: 10 * row.pixelScaleFactor
            smooth: false
            visible: row.itemRunstatus > 0
            source: RowParts.runstatusIconSource(row.itemRunstatus, row.hidpi)
        }
    }

    Text {
        id: itemProjectLabel

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: itemProjectIcon.visible ? itemProjectIcon.right : parent.left
        anchors.leftMargin: 12 * row.pixelScaleFactor
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        color: RowParts.rowColors.headerLabel
        font: row.buttonFont
        renderType: row._globalFontRenderType
        textFormat: Text.PlainText
        text: row.itemTitle
    }
}
