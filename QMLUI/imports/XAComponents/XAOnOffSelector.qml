import QtQuick 2.7

// A caption and a two-position box for one yes-or-no value: a click on the
// box's left half sets it off, one on the right half sets it on, and either
// tells the host through switchChanged(), also when the value stays. The
// look follows the value only through loadSettings(): a host that sets
// switchOn itself calls it afterwards. Plain pixels at every scale.
Item {
    id: onOffBox

    property string labelText: "Enabled:"
    property bool switchOn: false

    signal switchChanged()

    function setOn() {
        onOffSliderRect.anchors.leftMargin = 35
        onOffRect.gradient = selectedEnabledGradient
    }

    function setOff() {
        onOffSliderRect.anchors.leftMargin = 0
        onOffRect.gradient = selectedDisabledGradient
    }

    function loadSettings() {
        if (switchOn)
            setOn()
        else
            setOff()
    }

    objectName: "onOffBox"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined

    Component.onCompleted: loadSettings()

    Gradient {
        id: selectedEnabledGradient

        GradientStop { position: 0.0; color: "#2356b8" }
        GradientStop { position: 0.8; color: "#6396f8" }
        GradientStop { position: 1.0; color: "#6396f8" }
    }

    Gradient {
        id: selectedDisabledGradient

        GradientStop { position: 0.0; color: "#717171" }
        GradientStop { position: 0.8; color: "white" }
        GradientStop { position: 1.0; color: "white" }
    }

    // The caption in white over a black copy one pixel lower.
    Text {
        id: onOffBoxLabel

        objectName: "onOffBoxLabel"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 5
        width: 120
        height: 18
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        color: "#ffffff"
        font.bold: true
        smooth: true
        text: onOffBox.labelText

        Text {
            id: onOffBoxLabelShadow

            z: -1
            y: 1
            width: parent.width
            height: parent.height
            horizontalAlignment: parent.horizontalAlignment
            verticalAlignment: parent.verticalAlignment
            color: "#000000"
            font: parent.font
            smooth: true
            text: parent.text
        }
    }

    Rectangle {
        id: onOffRect

        objectName: "onOffRect"
        anchors.left: parent.left
        anchors.leftMargin: 130
        anchors.top: parent.top
        anchors.topMargin: 5
        width: 65
        height: 20
        radius: 3
        smooth: true
        gradient: selectedEnabledGradient

        // "ON" shows at the left while the knob sits at the right; a click
        // on this half sets the value off.
        Text {
            id: onLabel

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 32
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.bold: true
            smooth: true
            text: "ON"

            MouseArea {
                id: onMouseArea

                objectName: "onMouseArea"
                anchors.fill: parent
                onClicked: {
                    onOffBox.switchOn = false
                    onOffBox.setOff()
                    onOffBox.switchChanged()
                }
            }
        }

        // "OFF" shows at the right while the knob sits at the left; a click
        // on this half sets the value on. It lies above "ON" where they meet.
        Text {
            id: offLabel

            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.top: parent.top
            anchors.right: parent.right
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "black"
            font.bold: true
            smooth: true
            text: "OFF"

            MouseArea {
                id: offMouseArea

                objectName: "offMouseArea"
                anchors.fill: parent
                onClicked: {
                    onOffBox.switchOn = true
                    onOffBox.setOn()
                    onOffBox.switchChanged()
                }
            }
        }

        // The knob takes no clicks: they reach the half below it.
        Rectangle {
            id: onOffSliderRect

            objectName: "onOffSliderRect"
            anchors.left: parent.left
            anchors.leftMargin: 0
            anchors.top: parent.top
            width: 30
            height: 20
            radius: 3
            smooth: true
            color: "white"
            border.width: 1
            border.color: "#222222"

            Behavior on anchors.leftMargin {
                PropertyAnimation { duration: 50; easing.type: Easing.Linear }
            }
        }
    }
}
