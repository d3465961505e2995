import QtQuick 2.7
import "../../Shell"

// One hue of the colour sheet: a swatch of it with "Hue n" in its corner.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property int fontPixelSize: 11
    property string fontFamily: "Open Sans"

    width: parent ? parent.width : 0
    height: 48 * pixelScaleFactor
    color: "transparent"

    MouseArea {
        anchors.fill: menu_item_frame_
        onClicked: {
            log_.trace("ColorSelectionItemView CLICKED: ", hue)
            QtHandler.colorSelectionChanged(hue)
        }
    }

    Rectangle {
        id: swatch

        objectName: "colorSwatch"
        anchors.left: menu_item_frame_.left
        anchors.right: menu_item_frame_.right
        anchors.leftMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.rightMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.verticalCenter: menu_item_frame_.verticalCenter
        height: 32 * menu_item_frame_.pixelScaleFactor
        color: Qt.hsla(hue / 255, 1, 70 / 255, 1)
    }

    Text {
        id: menu_item_title_

        objectName: "menu_item_title_"
        anchors.right: swatch.right
        anchors.bottom: swatch.bottom
        anchors.rightMargin: 4 * menu_item_frame_.pixelScaleFactor
        anchors.bottomMargin: 4 * menu_item_frame_.pixelScaleFactor
        verticalAlignment: Text.AlignBottom
        horizontalAlignment: Text.AlignRight
        color: "white"
        wrapMode: TextEdit.NoWrap
        font.family: menu_item_frame_.fontFamily
        font.pixelSize: menu_item_frame_.fontPixelSize
        text: qsTr("Hue ") + hue
    }

    EditionLog {
        id: log_
    }
}
