import QtQuick 2.7

// One tab button of the quick-add window: its label, and a marker line under
// it while it is the selected tab.
Rectangle {
    id: quickAddTab

    property string text: ""
    property bool isSelected: false
    property color selectionColor: "#d9d9d9"
    property real pixelScaleFactor: 1

    signal triggered()

    color: isSelected ? selectionColor : "transparent"

    Text {
        anchors.centerIn: parent
        text: quickAddTab.text
        color: "black"
        font.family: "Open Sans"
        font.bold: quickAddTab.isSelected
        font.pixelSize: 12 * quickAddTab.pixelScaleFactor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: quickAddTab.triggered()
    }
}
