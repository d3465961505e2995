import QtQuick 2.7

// A soft shadow 7 high along the top edge of the area below it: two ends of
// 195 that fade in from the outer edges and a middle tiled between them.
// Narrower than both ends, the ends overlap and the middle draws nothing.
Item {
    height: 7

    Image {
        objectName: "leftEnd"
        anchors.top: parent.top
        anchors.left: parent.left
        width: 195
        height: 7
        source: "qrc:/IC/icons/Formatting/csSliceLightLeft.png"
    }

    Image {
        objectName: "middle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 195
        anchors.right: parent.right
        anchors.rightMargin: 195
        height: 7
        source: "qrc:/IC/icons/Formatting/csSliceLightMiddle.png"
        fillMode: Image.TileHorizontally
    }

    Image {
        objectName: "rightEnd"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 195
        height: 7
        source: "qrc:/IC/icons/Formatting/csSliceLightRight.png"
    }
}
