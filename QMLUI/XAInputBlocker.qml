import QtQuick 2.7

// Swallows every press, click, hover and wheel event over the items below
// it: laid over a scene while something in front of it waits for the user.
MouseArea {
    id: inputBlocker_

    // Written to the scene traces at each press and click.
    property string traceText: ""

    hoverEnabled: true
    preventStealing: true
    propagateComposedEvents: false
    onPressed: {
        log_.write(traceText)
        mouse.accepted = true
    }
    onClicked: {
        log_.write(traceText)
        mouse.accepted = true
    }
    onWheel: wheel.accepted = true

    XASceneTrace {

        id: log_

    }
}
