import QtQuick 2.7

// The edit control at the right edge of a selected deck row or tile: a
// click opens its row's title editor, or accepts the edit that is open.
Rectangle {
    id: edit_button_

    property real pixelScaleFactor: 1
    // The row or tile: its isEditing, startEdit() and acceptAndCloseEdit().
    property Item row: null

    // Along its row's right edge, as high as the row.
    x: parent ? parent.width - width : 0
    width: 42 * pixelScaleFactor
    height: parent ? parent.height : 0
    color: "#55555555"

    Image {
        anchors.centerIn: edit_button_
        width: 32 * edit_button_.pixelScaleFactor
        height: width
        source: edit_button_.pixelScaleFactor > 1.5 ? "../Map/pics/ActionEdit32@2x.png"
                                                    : "../Map/pics/ActionEdit32.png"
    }

    MouseArea {
        anchors.fill: edit_button_
        onClicked: {
            if (edit_button_.row.isEditing)
                edit_button_.row.acceptAndCloseEdit()
            else
                edit_button_.row.startEdit()
        }
    }
}
