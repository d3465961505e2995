import QtQuick 2.7
import "ColorMarkers.js" as ColorMarkers

// A focus entry of the library list. It reads the entry and its look from the
// cell loader that holds it; a click on its name shows the entry's list.
Rectangle {
    id: menuGridFocusItemView

    property font itemFont
    property font itemCounterFont
    readonly property bool selected_: currentSelectionUID === itemUID

    function verifyAccessoryButtonsAfterSwipe() {
    }

    color: selected_ ? selectionBackgroundColor : "transparent"

    Rectangle {
        id: menu_item_colormarker_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 4 * pixelScaleFactor
        width: 3 * pixelScaleFactor
        color: ColorMarkers.color(colorMarker)
        visible: colorMarker > 0
    }

    Image {
        id: menu_item_icon_

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: 24 * pixelScaleFactor
        source: menuGridFocusItemView.selected_ ? itemIconPathSelected : itemIconPath
    }

    Text {
        id: name_

        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: 12 * pixelScaleFactor
        text: itemLabel
        textFormat: Text.PlainText
        color: menuGridFocusItemView.selected_ ? selectionFontColor : fontColor
        font: menuGridFocusItemView.itemFont
        renderType: fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        clip: true
        wrapMode: TextEdit.NoWrap

        Rectangle {
            id: menu_item_counter_frame_

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            radius: 3 * pixelScaleFactor
            color: "#9ba8c8"
            visible: itemCount > 0

            Text {
                id: menu_item_counter_label_

                anchors.fill: parent
                text: itemCount
                color: menuGridFocusItemView.selected_ ? selectionFontColor : fontColor
                font: menuGridFocusItemView.itemCounterFont
                renderType: fontRenderType
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        MouseArea {
            anchors.fill: parent
            onClicked: QtHandler.projectSelectionChanged(itemUID)
        }
    }
}
