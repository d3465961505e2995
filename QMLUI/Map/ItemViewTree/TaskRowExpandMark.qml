import QtQuick 2.12
import "../StandaloneHost.js" as StandaloneHost

// The caret at the right end of a row with children: it shows whether the
// children are open, and a click opens or closes them.
Rectangle {
    id: expandCollapseIndicator

    // The list node it belongs to; standing alone, one of its own.
    property Item row: StandaloneHost.make(Qt.resolvedUrl("../ItemViewTree.qml"), this)
    // The caret's colour in its image's name: "" dark, "White" on a header.
    property string caretColor: ""
    property int style: 1
    readonly property bool shown_: row.itemHasChildren && !row.isRecentlyCompleted_

    height: row.titleHeight + row.platformHeightAdjust()
    width: (row.uiStyle === 0 || row.uiStyle === 1 ? 26 : 16) * row.pixelScaleFactor
    radius: style === 0 ? 7 * row.pixelScaleFactor : 0
    color: style === 0 ? "#707070" : "transparent"
    visible: shown_

    // Shown for rows with children only.
    Image {
        id: expandCollapseCaret

        property bool isOpened: !row.itemIsCollapsed

        anchors.centerIn: parent
        width: 16 * row.pixelScaleFactor
        height: 16 * row.pixelScaleFactor
        source: "qrc:icons3/UI2/carret" + (isOpened ? "Up" : "Down") + expandCollapseIndicator.caretColor
                + row.hidpi + ".png"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        onEntered: {
            if (row.uiStyle === 0)
                expandCollapseIndicator.color = "#30000000"
            else if (row.uiStyle === 1)
                expandCollapseIndicator.color = "#30ffffff"
        }
        onExited: expandCollapseIndicator.color = "transparent"
        onClicked: {
            expandCollapseIndicator.color = "transparent"
            if (row.itemIsCollapsed)
                QtHandler.expandItem(row.itemUID, row.itemProjectUID)
            else
                QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
        }
    }
}
