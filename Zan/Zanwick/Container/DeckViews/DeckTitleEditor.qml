import QtQuick 2.7

// The title of a deck row or tile and its editor in place: the title shows
// until the editor opens on the same line, framed; Return accepts the edit.
// It fills its row but for the edit control's place at the selected row's
// right edge.
Rectangle {
    id: menu_item_title_frame_

    property real pixelScaleFactor: 1
    property string fontFamily: "Open Sans Light"
    property int fontPixelSize: 17 * pixelScaleFactor
    property bool selected: false
    property bool editing: false
    property bool editorShown: false
    property real borderWidth: 1
    property real titleIndent: 4 * pixelScaleFactor
    property real editIndent: 4 * pixelScaleFactor
    property alias title: menu_item_title_.text
    property alias titleColor: menu_item_title_.color
    property alias editColor: menu_item_title_edit_.color
    property alias editedText: menu_item_title_edit_.text

    signal accepted()

    // The editor opens on the given title, all of it selected, with the keys.
    function open(text) {
        menu_item_title_edit_.text = text
        menu_item_title_edit_.selectAll()
        menu_item_title_edit_.forceActiveFocus()
        Qt.inputMethod.show()
    }

    objectName: "menu_item_title_frame_"
    anchors.fill: parent
    anchors.leftMargin: 8 * pixelScaleFactor
    anchors.topMargin: 2 * pixelScaleFactor
    anchors.bottomMargin: 4 * pixelScaleFactor
    anchors.rightMargin: (selected ? 42 : 12) * pixelScaleFactor
    color: editorShown ? "#60ffffff" : "transparent"
    border.color: "#4d9adf"
    border.width: editorShown ? borderWidth : 0

    Text {
        id: menu_item_title_

        objectName: "menu_item_title_"
        anchors.left: menu_item_title_frame_.left
        anchors.leftMargin: menu_item_title_frame_.titleIndent
        anchors.right: menu_item_title_frame_.right
        anchors.verticalCenter: menu_item_title_frame_.verticalCenter
        color: "white"
        clip: true
        wrapMode: Text.NoWrap
        font.family: menu_item_title_frame_.fontFamily
        font.pixelSize: menu_item_title_frame_.fontPixelSize
        font.bold: menu_item_title_frame_.selected
        textFormat: Text.PlainText
        visible: !menu_item_title_frame_.editorShown
    }

    TextInput {
        id: menu_item_title_edit_

        objectName: "menu_item_title_edit_"
        anchors.left: menu_item_title_frame_.left
        anchors.leftMargin: menu_item_title_frame_.editIndent
        anchors.right: menu_item_title_frame_.right
        anchors.rightMargin: 4 * menu_item_title_frame_.pixelScaleFactor
        anchors.verticalCenter: menu_item_title_frame_.verticalCenter
        selectionColor: "#b9d4fe"
        wrapMode: TextInput.NoWrap
        clip: true
        font.family: menu_item_title_frame_.fontFamily
        font.pixelSize: menu_item_title_frame_.fontPixelSize
        visible: menu_item_title_frame_.editorShown
        focus: menu_item_title_frame_.editing
        activeFocusOnPress: menu_item_title_frame_.editing
        cursorVisible: menu_item_title_frame_.editing
        selectByMouse: true
        onAccepted: menu_item_title_frame_.accepted()
    }
}
