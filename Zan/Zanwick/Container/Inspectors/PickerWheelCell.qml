import QtQuick 2.7

// One cell of the date and time picker's wheels: its text, larger and black
// while it is its list's current entry, grey otherwise. A press darkens it
// for at least 200 ms; a click on another than the current cell makes it
// current. The day cell and the time cell are this cell with their own text.
Rectangle {
    id: wheelCell

    property string text: ""
    readonly property bool pressed: itemMouse.pressed || highlightTimer.running
    readonly property bool isCurrentItem: ListView.isCurrentItem

    width: parent ? parent.width : 0
    height: 52
    color: "white"

    Rectangle {
        id: pressOverlay

        anchors.fill: wheelCell
        anchors.margins: -1
        color: "black"
        opacity: wheelCell.pressed ? 0.3 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.InOutQuad
            }
        }
    }

    MouseArea {
        id: itemMouse

        objectName: "itemMouse"
        anchors.fill: wheelCell
        enabled: !wheelCell.isCurrentItem
        // Started by the press itself, so a short tap stays dark for its 200 ms.
        onPressed: highlightTimer.restart()
        onClicked: wheelCell.ListView.view.currentIndex = index
    }

    Text {
        id: label

        objectName: "wheelCellLabel"
        anchors.centerIn: wheelCell
        text: wheelCell.text
        font.pixelSize: wheelCell.isCurrentItem ? 26 : 20
        color: wheelCell.isCurrentItem ? "black" : "#acadac"
    }

    Timer {
        id: highlightTimer

        interval: 200
        repeat: false
    }
}
