import QtQuick 2.7
import "../Shell"

// One entry of the settings menu: its label, as the list's model translates
// its row, and a click that hands the entry's id to the controller.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property int fontPixelSize: 15 * pixelScaleFactor
    property string fontFamily: "Open Sans"

    objectName: "settingsItem_" + actionid
    width: parent ? parent.width : 0
    height: 44 * pixelScaleFactor
    color: "white"

    MouseArea {
        anchors.fill: menu_item_frame_
        onClicked: {
            log_.trace("SettingsItemView CLICKED: ", menu_item_title_.text)
            QtHandler.settingsActionSelected(actionid)
        }
    }

    Text {
        id: menu_item_title_

        objectName: "menu_item_title_"
        anchors.left: menu_item_frame_.left
        anchors.right: menu_item_frame_.right
        anchors.leftMargin: 12 * menu_item_frame_.pixelScaleFactor
        anchors.rightMargin: 12 * menu_item_frame_.pixelScaleFactor
        anchors.verticalCenter: menu_item_frame_.verticalCenter
        color: "black"
        wrapMode: TextEdit.NoWrap
        font.family: menu_item_frame_.fontFamily
        font.pixelSize: menu_item_frame_.fontPixelSize
        text: menu_item_frame_.ListView.view ? menu_item_frame_.ListView.view.model.i18n(index) : ""
    }

    EditionLog {
        id: log_
    }
}
