import QtQuick 2.7

// The pull-down button of the older ribbon, 160 by 38: a framed box with an
// icon and a label that is cut off before the marker at its right end, which
// carries a down arrow and fills while the pointer is over the box. A click
// only tells the scene; the button opens nothing itself. The 4-high bands
// above and below the box take neither the pointer nor clicks.
RibbonUIControl {
    id: ribbonUIPullDownButton

    property string iconSource: ""
    property bool showHoverMarker: false
    property color hoverMarkerColor: "#0064dc"

    width: 160 * pixelScaleFactor
    height: 38 * pixelScaleFactor

    Rectangle {
        id: itemFrame

        objectName: "itemFrame"
        anchors.fill: parent
        anchors.topMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
        anchors.bottomMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
        color: "transparent"
        border.width: 1 * ribbonUIPullDownButton.pixelScaleFactor
        border.color: ribbonUIPullDownButton.hoverMarkerColor

        RibbonUIIconLabel {
            id: iconLabel

            pixelScaleFactor: ribbonUIPullDownButton.pixelScaleFactor
            iconSource: ribbonUIPullDownButton.iconSource
            iconSize: 18
            text: ribbonUIPullDownButton.label
            font: ribbonUIPullDownButton.labelFont
            color: ribbonUIPullDownButton.labelColor
            // The marker and 4 of room before it.
            labelRightMargin: pullDownMarker.width + 4 * ribbonUIPullDownButton.pixelScaleFactor
        }

        Rectangle {
            id: pullDownMarker

            objectName: "pullDownMarker"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 16 * ribbonUIPullDownButton.pixelScaleFactor
            color: ribbonUIPullDownButton.showHoverMarker ? ribbonUIPullDownButton.hoverMarkerColor : "transparent"

            Image {
                id: buttonPullDownIcon

                objectName: "buttonPullDownIcon"
                anchors.left: parent.left
                anchors.leftMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 8 * ribbonUIPullDownButton.pixelScaleFactor
                height: width
                source: "qrc:/QMLUI/Map/pics/xaMenuFlapDown" + ribbonUIPullDownButton.hidpi + ".png"
            }
        }

        MouseArea {
            id: buttonMouse

            objectName: "buttonMouse"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: ribbonUIPullDownButton.showHoverMarker = true
            onExited: ribbonUIPullDownButton.showHoverMarker = false
            onClicked: ribbonUIPullDownButton.clicked()
        }
    }
}
