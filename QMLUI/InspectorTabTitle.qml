import QtQuick 2.7

// A white bold title of the collection details inspector's tabs, drawn over
// its black shadow one pixel lower. It fills its parent unless placed
// otherwise; then it takes the size of its text.
Item {
    id: inspectorTabTitle

    property string text: ""
    property bool shadowed: true

    anchors.fill: parent
    implicitWidth: titleLabel.implicitWidth
    implicitHeight: titleLabel.implicitHeight

    Text {
        id: titleShadow

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 1
        visible: inspectorTabTitle.shadowed
        text: inspectorTabTitle.text
        color: "black"
        font.family: "Open Sans"
        font.pixelSize: 14
        font.bold: true
        smooth: true
    }

    Text {
        id: titleLabel

        objectName: "titleLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        text: inspectorTabTitle.text
        color: "white"
        font.family: "Open Sans"
        font.pixelSize: 14
        font.bold: true
        smooth: true
    }
}
