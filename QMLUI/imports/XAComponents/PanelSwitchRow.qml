import QtQuick 2.7

// The "Enabled:" row of the older date and duration panels. The box shows
// the panel's enabled state and OFF locks the panel's wheels; after showing
// the state the row reports loaded(), for the panel to show its value again.
// A click writes the chosen state into the panel and reports switched(),
// for the panel to announce its value.
OnOffRow {
    id: panelSwitchRow

    // The panel whose enabled state the row shows and sets.
    property Item panel: null
    // The wheels that follow the state.
    property Item wheels: null

    signal loaded()
    signal switched()

    // The panel completes with a load of its own: one asked for while it is
    // made, before the row knows it, waits for that.
    function loadSettings() {
        if (!panel || !wheels)
            return
        if (panel.enabled)
            setOn()
        else
            setOff()
        wheels.enabled = panel.enabled
        loaded()
    }

    function choose(on) {
        if (on)
            setOn()
        else
            setOff()
        panel.enabled = on
        switched()
    }

    objectName: "onOffBox"
    labelText: qsTr("Enabled:")
    onText: qsTr("ON")
    offText: qsTr("OFF")

    onOffChosen: choose(false)
    onOnChosen: choose(true)
}
