import QtQuick 2.7

// One cell of the calendar picker's month or clock grid. A click selects the
// cell, runs its operation through the scene's doOp and reports clicked().
Rectangle {
    id: xaqmlDatePickerButton

    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color
    // The cell's own mark: it picks the colours, input stays on.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property int spacerBottomHeight: 1
    property color enabledColor: "#333333"
    property color disabledColor: "#333333"
    property color selectedEnabledColor: "#6396f8"
    property color selectedDisabledColor: "#717171"

    signal clicked()

    // The appearance update; it runs on completion and when framed, enabled
    // or selected change, not on buttonMode or colour changes.
    function loadSettings() {
        if (buttonMode) {
            if (enabled)
                shade.color = selected ? selectedEnabledColor : enabledColor
            else
                shade.color = selected ? selectedDisabledColor : disabledColor
            todayMarker.visible = framed
            buttonText.color = "white"
            outerFrame.border.width = 1
            outerFrame.border.color = "black"
            innerFrame.border.width = selected ? 0 : 1
            innerFrame.border.color = "#666666"
        } else {
            shade.color = "transparent"
            shade.border.width = 0
            buttonText.color = "white"
            buttonText.opacity = 1
            outerFrame.border.width = 0
            innerFrame.border.width = 0
        }
    }

    opacity: 0.9
    color: "transparent"

    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Rectangle {
        id: shade

        anchors.fill: parent
        color: xaqmlDatePickerButton.enabledColor
        smooth: true
    }

    Rectangle {
        id: outerFrame

        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "black"
        smooth: true
    }

    Rectangle {
        id: innerFrame

        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        border.width: 1
        border.color: "#666666"
        smooth: true
    }

    Text {
        id: buttonText

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        smooth: true
        font.family: "Open Sans"
        font.pixelSize: 0.6 * Math.min(xaqmlDatePickerButton.width, xaqmlDatePickerButton.height)
    }

    Rectangle {
        id: todayMarker

        anchors.left: parent.left
        anchors.leftMargin: 3
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        height: 1
        color: "white"
        visible: false
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent

        onClicked: {
            xaqmlDatePickerButton.selected = true
            if (xaqmlDatePickerButton.runOp)
                doOp(xaqmlDatePickerButton.opcode, xaqmlDatePickerButton.operation)
            xaqmlDatePickerButton.clicked()
        }
    }

    states: State {
        name: "pressed"
        when: mouseArea.pressed && xaqmlDatePickerButton.enabled

        PropertyChanges { target: shade; opacity: 0.4 }
    }
}
