import QtQuick 2.7
import "../../Shell"

// One project of the "move to project" sheet: its title above a thin line;
// a click hands its uid to the controller. Rows are 48 units high, as the
// Inbox entry above them, so their titles fit at every scale.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property int fontPixelSize: 17 * pixelScaleFactor
    property string fontFamily: "Open Sans Light"

    width: parent ? parent.width : 0
    height: 48 * pixelScaleFactor
    color: "transparent"

    MouseArea {
        anchors.fill: menu_item_frame_
        onClicked: {
            log_.trace("projectSelectionListView CLICKED: ", uid)
            QtHandler.moveToProject(uid)
        }
    }

    Text {
        id: menu_item_title_

        objectName: "menu_item_title_"
        anchors.left: menu_item_frame_.left
        anchors.verticalCenter: menu_item_frame_.verticalCenter
        color: "white"
        font.family: menu_item_frame_.fontFamily
        font.pixelSize: menu_item_frame_.fontPixelSize
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        text: name
    }

    Rectangle {
        anchors.left: menu_item_frame_.left
        anchors.right: menu_item_frame_.right
        anchors.bottom: menu_item_frame_.bottom
        anchors.leftMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.rightMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.bottomMargin: 1
        height: 1
        color: "gray"
    }

    EditionLog {
        id: log_
    }
}
