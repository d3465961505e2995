import QtQuick 2.7

// One tab of the deck's tab bar; the selected one is the more transparent.
Rectangle {
    id: tab_

    property bool selected: false
    property string label: ""
    property color textColor: "white"

    signal clicked()

    color: selected ? "#30ffffff" : "#80ffffff"

    Text {
        anchors.fill: tab_
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: tab_.textColor
        text: tab_.label
    }

    MouseArea {
        anchors.fill: tab_
        onClicked: tab_.clicked()
    }
}
