import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Platform.js" as Platform

// The general pop-over list of the task view: one row per string of its
// model, optionally under a title. A click reports the row's index and label;
// the host hides the list, passes the choice on and resets the marks.
PopOver4Picker {
    id: pickerForStringList

    property string title: ""
    property bool displayTitle: title.length > 0 && Platform.isAndroid(platformName_)
    property font labelFont: fontSource_.lightFont(labelFontSize)
    property int labelFontSize: byPlatform_(17, 17, 13, 13, 17, 13) * pixelScaleFactor
    property int lineCount: model === undefined ? 2 : scopeFieldSelectionRepeater.count
    property int lineHeight: byPlatform_(28, 42, 24, 43, 48, 24) * pixelScaleFactor
    property bool linesAdjustCentered: false
    property alias model: scopeFieldSelectionRepeater.model
    property alias flickableItem: themeGridScrollView.flickableItem
    // The rows the top of the list keeps in view below a selected row.
    property int rowsKeptInView: 6

    signal listSelectionChanged(int index, string label)

    function setSelectedForIndex(index) {
        var count = scopeFieldSelectionRepeater.count
        if (index < 0 || index >= count)
            return
        scopeFieldSelectionRepeater.itemAt(index).selected = true
        // The rows of a new model are placed now, not at the next frame, so
        // that the list's height already holds the offset set below.
        scopeFieldSelectionRow.forceLayout()
        // Never more rows below the top than the list shows, so the marked
        // row stays in view in a short list too.
        var shown = Math.floor(flickableItem.height / lineHeight)
        var kept = shown > 0 ? Math.min(rowsKeptInView, shown) : rowsKeptInView
        var top = Math.max(0, Math.min(index, count - kept))
        flickableItem.contentY = top * lineHeight
        trace("SCROLL TOP TO " + flickableItem.contentY)
    }

    function resetSelection() {
        for (var i = 0; i < scopeFieldSelectionRepeater.count; ++i)
            scopeFieldSelectionRepeater.itemAt(i).selected = false
    }

    implicitHeight: lineCount * lineHeight + 2 * contentFrame_.anchors.margins
                    + 2 * themeGridScrollView.anchors.margins
                    + (showHandle ? (direction === 0 || direction === 1 ? _pointerSegmentSize : 0)
                                  : (popoverTitle_.visible ? popoverTitle_.height : 0))
    height: implicitHeight

    Rectangle {
        id: contentFrame_

        objectName: "pickerListFrame"
        anchors.fill: parent
        anchors.margins: pickerForStringList.byPlatform_(0, 0, 2, 2, 2, 2) * pickerForStringList.pixelScaleFactor
        color: pickerForStringList.byPlatform_("transparent", "white", "transparent", "transparent", "white",
                                               "transparent")
        border.width: pickerForStringList.byPlatform_(1, 1, 0, 0, 0, 0) * pickerForStringList.pixelScaleFactor
        border.color: "#666666"

        Item {
            id: popoverTitle_

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: pickerForStringList.lineHeight
            visible: pickerForStringList.displayTitle

            Text {
                objectName: "pickerListTitle"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#6b6b6b"
                text: pickerForStringList.title
                font: pickerForStringList.labelFont
                renderType: pickerForStringList.fontRenderType
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#444444"
            }
        }

        ScrollView {
            id: themeGridScrollView

            anchors.top: popoverTitle_.visible ? popoverTitle_.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: pickerForStringList.byPlatform_(1, 1, 4, 4, 4, 4) * pickerForStringList.pixelScaleFactor
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

            Column {
                id: scopeFieldSelectionRow

                clip: true

                Repeater {
                    id: scopeFieldSelectionRepeater

                    objectName: "scopeFieldSelectionRepeater"

                    PickerForStringListButton {
                        objectName: "pickerListRow"
                        width: themeGridScrollView.width
                        height: pickerForStringList.lineHeight
                        text: modelData
                        selected: false
                        showMouseOverIndicator: true
                        adjustCentered: pickerForStringList.linesAdjustCentered
                        pixelScaleFactor: pickerForStringList.pixelScaleFactor
                        fontRenderType: pickerForStringList.fontRenderType

                        onClicked: pickerForStringList.listSelectionChanged(index, text)
                    }
                }
            }
        }
    }

    Connections {
        target: themeGridScrollView.flickableItem

        function onContentXChanged() {
            if (themeGridScrollView.flickableItem.contentX !== 0)
                themeGridScrollView.flickableItem.contentX = 0
        }
        function onContentYChanged() {
            pickerForStringList.trace("FLICKABLE CONTENTY CHANGED " + themeGridScrollView.flickableItem.contentY)
        }
    }

    Component.onCompleted: themeGridScrollView.flickableItem.pixelAligned = true
}
