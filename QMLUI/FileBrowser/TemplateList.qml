import QtQuick 2.7

// A list of the template chooser: clipped, keyboard-led, with the
// chooser's row highlight; a key press goes to the chooser first and then
// on to the list.
ListView {
    id: templateList

    // The chooser that hears each key first.
    property Item chooser: null

    anchors.fill: parent
    clip: true
    pixelAligned: true
    focus: true
    highlightMoveVelocity: 1000
    pressDelay: 100
    Keys.onPressed: {
        if (chooser)
            chooser.keyPressed(event.key)
        event.accepted = false
    }
}
