import QtQuick 2.7

// A caption and a two-position box for one yes-or-no value: a click on the
// box's left half sets it off, one on the right half sets it on, and either
// tells the host through switchChanged(), also when the value stays. The
// look follows the value only through loadSettings(): a host that sets
// switchOn itself calls it afterwards. Plain pixels at every scale.
OnOffRow {
    id: onOffBox

    property bool switchOn: false

    signal switchChanged()

    function loadSettings() {
        if (switchOn)
            setOn()
        else
            setOff()
    }

    objectName: "onOffBox"
    labelText: "Enabled:"
    captionShadow: true

    onOffChosen: {
        switchOn = false
        setOff()
        switchChanged()
    }
    onOnChosen: {
        switchOn = true
        setOn()
        switchChanged()
    }
    Component.onCompleted: loadSettings()
}
