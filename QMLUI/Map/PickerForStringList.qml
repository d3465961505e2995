import QtQuick 2.7

// A pop-over list of strings, one button per entry.
PopOver4Picker {
    id: pickerForStringList

    property string title: ""
    property int lineCount: 6
    property var model: []
    property int selectedIndex_: -1
    property int lineHeight_: 32 * pixelScaleFactor

    signal listSelectionChanged(int index, string label)

    function resetSelection() {
        selectedIndex_ = -1
    }

    function setSelectedForIndex(index) {
        var count = model ? model.length : 0
        if (index < 0 || index >= count)
            return
        selectedIndex_ = index
        var top = Math.max(0, Math.min(index, count - 6))
        pickerList_.positionViewAtIndex(top, ListView.Beginning)
    }

    height: (title.length > 0 ? lineHeight_ : 0) + lineCount * lineHeight_

    Text {
        id: pickerTitle_

        visible: pickerForStringList.title.length > 0
        height: visible ? pickerForStringList.lineHeight_ : 0
        width: parent.width
        text: pickerForStringList.title
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: pickerForStringList.fontRenderType
    }

    ListView {
        id: pickerList_

        anchors.top: pickerTitle_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: pickerForStringList.model
        delegate: Rectangle {
            width: pickerList_.width
            height: pickerForStringList.lineHeight_
            color: index === pickerForStringList.selectedIndex_ ? "#d0e4f7" : "transparent"

            Text {
                anchors.fill: parent
                anchors.leftMargin: 12 * pickerForStringList.pixelScaleFactor
                verticalAlignment: Text.AlignVCenter
                text: modelData
                renderType: pickerForStringList.fontRenderType
            }

            MouseArea {
                anchors.fill: parent
                onClicked: pickerForStringList.listSelectionChanged(index, modelData)
            }
        }
    }
}
