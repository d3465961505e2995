import QtQuick 2.7

// One row of a wheel column of the duration and progress forms.
Rectangle {
    id: durationPickerItem

    property real pixelScaleFactor: 1
    property bool pressed: mouseArea.pressed
    property bool isCurrentItem: ListView.isCurrentItem
    property var parentListView: null

    width: parent ? parent.width : 0
    height: 52 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        anchors.margins: -1 * durationPickerItem.pixelScaleFactor
        color: "black"
        opacity: durationPickerItem.pressed ? 0.3 : 0

        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }

    Text {
        anchors.centerIn: parent
        text: label
        color: durationPickerItem.isCurrentItem ? "white" : "#acadac"
        font.pixelSize: (durationPickerItem.isCurrentItem ? 17 : 15) * durationPickerItem.pixelScaleFactor
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: {
            if (durationPickerItem.parentListView)
                durationPickerItem.parentListView.currentIndex = index
        }
    }
}
