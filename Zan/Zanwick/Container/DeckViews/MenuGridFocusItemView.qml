import QtQuick 2.7

// A one-line entry of a built-in list (the Inbox, a review list): a click
// shows that list.
Item {
    id: focusItem_

    property real pixelScaleFactor: 1
    property string itemUID: ""
    property string itemLabel: ""
    // The deck's selection; the cell draws nothing from it.
    property string currentSelectionUID: ""
    property string itemFontFamily: "Open Sans Light"
    // Not scaled here: the deck scales it.
    property int itemFontSize: 17
    property int itemLeftInset: 12 * pixelScaleFactor

    height: 48 * pixelScaleFactor

    Text {
        id: focusItemCaption_

        objectName: "focusItemCaption_"
        anchors.fill: focusItem_
        anchors.leftMargin: focusItem_.itemLeftInset
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        clip: true
        color: fontColor
        font.family: focusItem_.itemFontFamily
        font.pixelSize: focusItem_.itemFontSize
        textFormat: Text.PlainText
        text: focusItem_.itemLabel
    }

    // Over the caption only: the inset strip at the left does not react.
    MouseArea {
        id: focusItemMouseArea_

        objectName: "focusItemMouseArea_"
        anchors.fill: focusItemCaption_
        onClicked: QtHandler.projectSelectionChanged(focusItem_.itemUID)
    }
}
