import QtQuick 2.7

// One cell of the sidebar's month calendar: a weekday label, or a day that
// runs its operation through the host scene's doOp when clicked. The
// calendar's script writes its text, opcode and marks.
Rectangle {
    id: xaqmlDatePickerButton

    property real pixelScaleFactor: 1
    property bool filterBarDarkUIStyle: false
    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font labelFont: fontSource_.lightFont(12 * pixelScaleFactor)
    property font buttonTextDefaultFont: fontSource_.lightFont(14 * pixelScaleFactor)
    property bool autoscaleFontSize: false
    // The cell's own flag: it sets the look, never stops a click.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property color enabledBackground: "#50b5b5b5"
    property color disabledBackground: "transparent"
    property color selectedEnabledBackground: "#0068d9"
    property color selectedDisabledBackground: "#717171"
    property color textColorSelected: "white"
    property color textColorDeselected: filterBarDarkUIStyle ? "white" : "black"
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"

    signal clicked()

    function loadSettings() {
        if (buttonMode) {
            shade.color = enabled ? (selected ? selectedEnabledBackground : enabledBackground)
                                  : (selected ? selectedDisabledBackground : disabledBackground)
            todayMarker.visible = framed
            buttonText.color = selected ? textColorSelected : textColorDeselected
            buttonText.font = buttonTextDefaultFont
            if (autoscaleFontSize)
                buttonText.font.pixelSize = Math.abs(0.6 * (width > height ? height : width))
        } else {
            shade.color = "transparent"
            shade.border.width = 0
            buttonText.color = frameLabelColor
            buttonText.font = buttonTextDefaultFont
        }
        innerFrame.border.width = 0
        outerFrame.border.width = 0
    }

    color: "transparent"
    opacity: 0.9
    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    onTextColorSelectedChanged: loadSettings()
    onTextColorDeselectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Rectangle {
        id: shade

        anchors.fill: parent
        color: xaqmlDatePickerButton.enabledBackground
        antialiasing: true
    }

    Rectangle {
        id: outerFrame

        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: "black"
        antialiasing: true
    }

    Rectangle {
        id: innerFrame

        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        border.width: 0
        border.color: "#f6f6fa"
        antialiasing: true
    }

    Text {
        id: buttonText

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        font: xaqmlDatePickerButton.labelFont
        color: xaqmlDatePickerButton.frameLabelColor
    }

    Rectangle {
        id: todayMarker

        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3 * xaqmlDatePickerButton.pixelScaleFactor
        height: 1 * xaqmlDatePickerButton.pixelScaleFactor
        color: xaqmlDatePickerButton.frameLabelColor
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
