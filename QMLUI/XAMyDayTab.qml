import QtQuick 2.7

// A tab of the My Day task list: its title, underlined while it is selected.
Text {
    id: myDayTab_

    property int index: 0
    property bool selected: false

    signal triggered(int index)

    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Rectangle {
        objectName: "underline_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: myDayTab_.color
        visible: myDayTab_.selected
    }

    MouseArea {
        anchors.fill: parent
        onClicked: myDayTab_.triggered(myDayTab_.index)
    }
}
