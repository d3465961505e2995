import QtQuick 2.7

// One segment row of the collection pickers: a title over a black strip of
// segments, the current one under a framed highlight. A click makes the
// segment current and reports it; the picker keeps the row's selection and
// the row shows it again each time it becomes visible.
Item {
    id: segmentRow

    property alias title: rowTitle.text
    property alias model: segmentGrid.model
    readonly property alias currentIndex: segmentGrid.currentIndex
    property alias gridName: segmentGrid.objectName
    // The picker's selection for this row.
    property int selection: 0
    property int labelPixelSize: 11
    property int labelTopMargin: 4
    property color highlightColor: "#40ffffff"
    property real highlightRadius: 1

    signal segmentClicked(int index)

    // Makes the selection the current segment. A host may write its codes
    // before the segments exist; the grid then takes the selection once
    // they do.
    function showSelection() {
        if (segmentGrid.count > 0)
            segmentGrid.currentIndex = selection
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined

    CollectionSectionTitle {
        id: rowTitle
    }

    Rectangle {
        id: segmentStrip

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 10
        height: 25
        color: "black"
        clip: true

        GridView {
            id: segmentGrid

            anchors.fill: parent
            anchors.topMargin: 1
            anchors.leftMargin: 2
            anchors.rightMargin: 2
            cellWidth: segmentStrip.width / Math.max(count, 1) - 2
            cellHeight: segmentStrip.height - 4
            interactive: false
            // The grid places its highlight but leaves its size to it.
            highlight: Rectangle {
                width: segmentGrid.cellWidth
                height: segmentGrid.cellHeight
                color: segmentRow.highlightColor
                radius: segmentRow.highlightRadius
                border.color: "white"
                border.width: 1
                smooth: true
            }
            delegate: Item {
                width: segmentGrid.cellWidth
                height: segmentGrid.cellHeight

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        segmentGrid.currentIndex = index
                        segmentRow.segmentClicked(index)
                    }
                }

                Item {
                    anchors.fill: parent
                    anchors.leftMargin: 1
                    anchors.rightMargin: 1

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: segmentRow.labelTopMargin
                        text: segmentGrid.model.i18n(index)
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: segmentRow.labelPixelSize
                        font.bold: true
                        smooth: true
                    }
                }
            }

            onCountChanged: segmentRow.showSelection()
            onVisibleChanged: {
                if (visible)
                    segmentRow.showSelection()
            }
        }
    }
}
