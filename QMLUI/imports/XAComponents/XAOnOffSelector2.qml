import QtQuick 2.7

// A bold caption with a shadow, right-aligned, and a two-state switch image
// beside it. A click on the image flips the state and tells the owner; the
// owner sets the state silently with setOn(), setOff() or switchOn. Plain
// pixel sizes.
Item {
    id: onOffBox

    property string labelText: "Enabled:"
    property bool switchOn: false

    signal switchChanged()

    function setOn() {
        switchOn = true
    }

    function setOff() {
        switchOn = false
    }

    // Kept for owners that call it; the image follows switchOn by itself.
    function loadSettings() {
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined

    Component.onCompleted: loadSettings()

    OnOffCaption {
        id: onOffBoxLabel

        objectName: "onOffBoxLabel"
        x: 0
        y: 2
        shadowed: true
        text: onOffBox.labelText
    }

    Image {
        id: timePickerOnOffSwitch

        objectName: "timePickerOnOffSwitch"
        x: 130
        y: 0
        width: 60
        height: 28
        source: onOffBox.switchOn ? "pics/XASwitchOn.png" : "pics/XASwitchOff.png"

        MouseArea {
            id: timePickerOnOffSwitchMA

            anchors.fill: parent
            onClicked: {
                onOffBox.switchOn = !onOffBox.switchOn
                onOffBox.switchChanged()
            }
        }
    }
}
