import QtQuick 2.7

// A plain rectangle over a soft shadow that reaches 6 beyond it on the left
// and top and 8 on the right and bottom.
Item {
    property alias color: rectangle.color
    property alias gradient: rectangle.gradient
    property int shadowType: 1

    BorderImage {
        objectName: "shadow"
        anchors.fill: rectangle
        anchors.leftMargin: -6
        anchors.topMargin: -6
        anchors.rightMargin: -8
        anchors.bottomMargin: -8
        source: "qrc:/IC/icons/shadowsy.png"
        border.left: 10
        border.top: 10
        border.right: 10
        border.bottom: 10
        smooth: true
    }

    Rectangle {
        id: rectangle

        objectName: "rectangle"
        anchors.fill: parent
    }
}
