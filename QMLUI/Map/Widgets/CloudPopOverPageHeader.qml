import QtQuick 2.7

// The header of a page of the signed pop-overs: its title in red, on the
// left, in a band 42 high along the page's top.
Item {
    id: cloudPopOverPageHeader

    property real pixelScaleFactor: 1
    property alias text: headerText.text
    property alias font: headerText.font
    property alias renderType: headerText.renderType
    property alias label: headerText

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 42 * pixelScaleFactor

    Text {
        id: headerText

        anchors.fill: parent
        color: "#c1403d"
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
