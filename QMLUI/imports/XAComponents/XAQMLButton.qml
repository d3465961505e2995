import QtQuick 2.7

// Framed text push button of the picker forms: a click runs the button's
// operation code through the scene's doOp, then reports clicked().
Item {
    id: xaqmlButton

    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color
    // The button's own flag: input stays on, a click just does nothing.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool buttonMode: true
    property int spacerBottomHeight: 1
    property bool runOp: true
    property string opcode: ""
    property bool macStyle: false
    property int radius: macStyle ? 3 : 0

    signal clicked()

    Rectangle {
        id: outerFrame

        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "white"
        smooth: true
        radius: xaqmlButton.radius
        clip: true
    }

    Text {
        id: buttonText

        anchors.centerIn: parent
        smooth: true
        font.family: "Open Sans"
        font.pixelSize: {
            var size = Math.abs(0.6 * (xaqmlButton.width > xaqmlButton.height ? xaqmlButton.height : xaqmlButton.width))
            if (!xaqmlButton.macStyle)
                size -= 2
            return Math.floor(size < 6 ? 6 : size)
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent

        onClicked: {
            if (!xaqmlButton.enabled)
                return
            if (xaqmlButton.runOp)
                doOp(xaqmlButton.opcode, xaqmlButton.operation)
            xaqmlButton.clicked()
        }
    }

    states: [
        State {
            name: "pressed"
            when: mouseArea.pressed && xaqmlButton.enabled

            PropertyChanges { target: outerFrame; color: "white" }
            PropertyChanges { target: buttonText; color: "black" }
        },
        State {
            name: "released"
            when: !mouseArea.pressed && xaqmlButton.enabled

            PropertyChanges { target: outerFrame; color: "transparent" }
            PropertyChanges { target: buttonText; color: "white" }
        }
    ]
}
