import QtQuick 2.7

// A switch row with its caption (XAOnOffSelector2) in a strip 25 high, 10
// below its parent's top. The owner sets the state with switchOn; a click
// flips it and reports switchChanged().
Rectangle {
    id: switchStrip

    property alias labelText: onOffSelector.labelText
    property alias switchOn: onOffSelector.switchOn
    property alias selectorName: onOffSelector.objectName

    signal switchChanged()

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 10
    height: 25
    color: "transparent"
    clip: true

    XAOnOffSelector2 {
        id: onOffSelector

        onSwitchChanged: switchStrip.switchChanged()
    }
}
