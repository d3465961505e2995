import QtQuick 2.7
import "CollectionCodes.js" as CollectionCodes

// One segment row of the collection pickers: a title over a black strip of
// the segments of one choice of CollectionCodes.js, the current one under a
// framed highlight. The host writes the row's `code` silently; a click makes
// the segment current, writes its code and then announces it as
// codeChosen(), also when the code stays the same. The row shows its
// selection again each time it becomes visible.
Item {
    id: segmentRow

    property alias title: rowTitle.text
    // The choice of CollectionCodes.js the segments show.
    property alias choice: choiceModel.choice
    property alias modelName: choiceModel.objectName
    readonly property alias model: choiceModel
    readonly property alias currentIndex: segmentGrid.currentIndex
    property alias gridName: segmentGrid.objectName
    // The row's code; empty or unknown codes select the first segment.
    property string code: ""
    // Whether a click writes `code`; a row whose host keeps its own kind of
    // value (a number) reads the selection instead.
    property bool writesCode: true
    // The segment the row selects.
    property int selection: 0
    property int labelPixelSize: 11
    property int labelTopMargin: 4
    property color highlightColor: "#40ffffff"
    property real highlightRadius: 1

    signal segmentClicked(int index)
    signal codeChosen()

    // Makes the selection the current segment. A host may write its codes
    // before the segments exist; the grid then takes the selection once
    // they do.
    function showSelection() {
        if (segmentGrid.count > 0)
            segmentGrid.currentIndex = selection
    }

    // Takes the code's segment; the choice may arrive after the code.
    function takeCode_() {
        var names = CollectionCodes.choices[choice]
        if (!writesCode || names === undefined)
            return
        selection = CollectionCodes.indexOf(code, names.length)
        showSelection()
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    onCodeChanged: takeCode_()
    onChoiceChanged: takeCode_()

    CollectionChoiceModel {
        id: choiceModel
    }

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

            model: choiceModel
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
                        segmentRow.selection = index
                        if (segmentRow.writesCode) {
                            segmentRow.code = CollectionCodes.codeOf(index, segmentGrid.count)
                            segmentRow.codeChosen()
                        }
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
