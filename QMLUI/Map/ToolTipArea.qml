import QtQuick 2.7

// A hover area filling its parent that shows its own tip once the pointer
// has rested on it for showDelay ms, and fades the tip out hideDelay ms
// after the pointer has left. Without a text it shows nothing.
MouseArea {
    id: mouseArea

    property alias tip: tip
    property alias text: tip.text
    property alias showDelay: showTimer.interval
    property alias hideDelay: hideTimer.interval

    anchors.fill: parent
    hoverEnabled: true

    Timer {
        id: showTimer

        interval: 1000
        running: mouseArea.containsMouse && !tip.visible && tip.text.length > 0
        onTriggered: tip.show()
    }

    Timer {
        id: hideTimer

        interval: 100
        running: !mouseArea.containsMouse && tip.visible
        onTriggered: tip.hide()
    }

    ToolTip {
        id: tip
    }
}
