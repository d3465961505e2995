import QtQuick 2.7

// A stand-in for the calendar cell button when trying out a picker: the same
// properties and click, drawn as a plain blue box that shows no state. A
// click in a scene without doOp only selects the cell and reports clicked().
Rectangle {
    id: xaqmlDatePickerButton

    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color
    // The cell's own mark; input stays on.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property int spacerBottomHeight: 1

    signal clicked()

    function loadSettings() {
        color = "yellow"
        opacity = 0.9
    }

    color: "green"

    onEnabledChanged: loadSettings()
    onFramedChanged: loadSettings()
    onSelectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Text {
        id: buttonShadow

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 1
        anchors.verticalCenterOffset: 3
        text: "H"
        font.family: buttonText.font.family
        font.pixelSize: buttonText.font.pixelSize
        smooth: true
    }

    Text {
        id: buttonText

        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 1
        anchors.verticalCenterOffset: 2
        font.family: "Arial"
        font.pixelSize: Math.abs(0.6 * Math.min(xaqmlDatePickerButton.width, xaqmlDatePickerButton.height))
        color: "yellow"
        smooth: true
    }

    Rectangle {
        id: testMarker

        objectName: "testMarker"
        x: 0
        y: 0
        width: xaqmlDatePickerButton.width
        height: xaqmlDatePickerButton.height
        color: "blue"
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent

        onClicked: {
            xaqmlDatePickerButton.selected = true
            if (xaqmlDatePickerButton.runOp && typeof doOp === "function")
                doOp(xaqmlDatePickerButton.opcode, xaqmlDatePickerButton.operation)
            xaqmlDatePickerButton.clicked()
        }
    }
}
