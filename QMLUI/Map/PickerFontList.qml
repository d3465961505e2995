import QtQuick 2.7
import QtQuick.Controls 1.4
import "Platform.js" as Platform

// The list of the note editor's font pickers: one row per text of its model,
// made only for the rows in view, so that a list of every installed family
// opens as fast as a short one. A click marks the row and reports its text;
// the marks stay until resetSelection().
PopOver4Picker {
    id: pickerFontList

    property int lineHeight: byPlatform_(24, 42, 24, 43, 48, 24) * pixelScaleFactor
    property alias model: scopeFieldSelectionRow.model
    property alias flickableItem: themeGridScrollView.flickableItem
    // The indexes of the marked rows; replaced, never changed in place, so
    // that the rows' bindings follow.
    property var marked_: []

    signal entryChosen(string entry)

    function setSelectedForIndex(index) {
        var count = scopeFieldSelectionRow.count
        if (index < 0 || index >= count)
            return
        if (marked_.indexOf(index) < 0)
            marked_ = marked_.concat([index])
        // Never more rows below the top than the list shows, so the marked
        // row stays in view in a short list too.
        var shown = Math.floor(flickableItem.height / lineHeight)
        var kept = shown > 0 ? Math.min(5, shown) : 5
        var top = Math.max(0, Math.min(index, count - kept))
        flickableItem.contentY = top * lineHeight
        trace("SCROLL TOP TO " + flickableItem.contentY)
    }

    function resetSelection() {
        marked_ = []
    }

    Rectangle {
        id: contentFrame_

        anchors.fill: parent
        anchors.margins: pickerFontList.byPlatform_(0, 0, 2, 2, 2, 2) * pickerFontList.pixelScaleFactor
        color: pickerFontList.byPlatform_("transparent", "white", "transparent", "transparent", "white", "transparent")
        border.width: pickerFontList.byPlatform_(1, 1, 0, 0, 0, 0) * pickerFontList.pixelScaleFactor
        border.color: "#666666"

        ScrollView {
            id: themeGridScrollView

            anchors.fill: parent
            anchors.margins: pickerFontList.byPlatform_(1, 1, 4, 4, 4, 4) * pickerFontList.pixelScaleFactor
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

            ListView {
                id: scopeFieldSelectionRow

                objectName: "scopeFieldSelectionRow"
                clip: true
                pixelAligned: true

                delegate: PickerForStringListButton {
                    width: Platform.isWindows(pickerFontList.platformName_) ? themeGridScrollView.viewport.width - 4
                                                                            : themeGridScrollView.width
                    height: pickerFontList.lineHeight
                    text: modelData
                    selected: pickerFontList.marked_.indexOf(index) >= 0
                    showMouseOverIndicator: true
                    pixelScaleFactor: pickerFontList.pixelScaleFactor

                    onClicked: {
                        if (pickerFontList.marked_.indexOf(index) < 0)
                            pickerFontList.marked_ = pickerFontList.marked_.concat([index])
                        selected = Qt.binding(function() { return pickerFontList.marked_.indexOf(index) >= 0 })
                        pickerFontList.entryChosen(text)
                    }
                }

                onContentXChanged: {
                    if (contentX !== 0)
                        contentX = 0
                }
                onContentYChanged: pickerFontList.trace("FLICKABLE CONTENTY CHANGED " + contentY)
            }
        }
    }
}
