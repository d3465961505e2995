import QtQuick 2.7

// A section heading of the library list. It reads its look from the cell
// loader that holds it, and takes every press so a heading is never selected
// or dragged.
Rectangle {
    id: menuGridSectionHeaderView

    function verifyAccessoryButtonsAfterSwipe() {
    }

    color: backgroundColor

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.bottomMargin: sectionHeaderBottomInset
        height: activeHeaderHeight
        text: itemLabel
        textFormat: Text.PlainText
        color: fontColor
        font: sectionHeaderFont
        renderType: sectionHeaderFontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        clip: true
        wrapMode: TextEdit.NoWrap
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }
}
