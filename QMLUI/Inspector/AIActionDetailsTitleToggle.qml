import QtQuick 2.7

// The checkbox or the flag of the title bar: an image of its state that
// asks for the state to flip, on the press or on the click, while the task
// may be edited; hovering it feeds the host's tool-tip object, when there is
// one, with its text and the pointer's place in tipSpace.
Image {
    id: toggle

    property bool checked: false
    property string onSource: ""
    property string offSource: ""
    property bool togglesOnPress: false
    property bool isEditable: false
    property string tipText: ""
    property var toolTip: null
    property Item tipSpace: null

    signal toggled()

    function toggle_() {
        if (isEditable)
            toggled()
    }

    source: checked ? onSource : offSource
    smooth: true

    MouseArea {
        objectName: toggle.objectName + "MouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true

        onPressed: {
            if (toggle.togglesOnPress)
                toggle.toggle_()
        }
        onClicked: {
            if (!toggle.togglesOnPress)
                toggle.toggle_()
        }
        onEntered: {
            if (toggle.toolTip)
                toggle.toolTip.text = toggle.tipText
        }
        onPositionChanged: {
            mouse.accepted = true
            if (!toggle.toolTip)
                return
            var point = mapToItem(toggle.tipSpace, mouse.x, mouse.y)
            toggle.toolTip.mouseMovedXY(point.x, point.y)
        }
        onExited: {
            if (toggle.toolTip)
                toggle.toolTip.mouseExited()
        }
    }
}
