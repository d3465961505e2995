import QtQuick 2.7

// The four-square progress spinner of the cloud login forms. While shown it
// turns every 200 ms: the opaque square moves clockwise from corner to
// corner, the squares after it at 0.7, 0.4 and 0.1. Hidden, it keeps the
// segment it stopped at.
Rectangle {
    id: cloudPopOverSpinner

    property real pixelScaleFactor: 1
    property int activeSegment: 1

    // Any segment other than 1 to 4 changes nothing.
    function activateSegment(seg) {
        var opacities = [[1, 0.7, 0.4, 0.1], [0.1, 1, 0.7, 0.4], [0.4, 0.1, 1, 0.7], [0.7, 0.4, 0.1, 1]]
        if (seg < 1 || seg > 4)
            return
        var fields = [progressField1, progressField2, progressField3, progressField4]
        for (var i = 0; i < 4; ++i)
            fields[i].opacity = opacities[seg - 1][i]
    }

    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor
    color: "transparent"
    visible: false

    Component.onCompleted: activateSegment(activeSegment)
    onVisibleChanged: {
        if (visible)
            rotationTimer.start()
        else
            rotationTimer.stop()
    }

    Timer {
        id: rotationTimer

        objectName: "rotationTimer"
        interval: 200
        repeat: true
        onTriggered: {
            cloudPopOverSpinner.activeSegment = cloudPopOverSpinner.activeSegment < 4
                    ? cloudPopOverSpinner.activeSegment + 1 : 1
            cloudPopOverSpinner.activateSegment(cloudPopOverSpinner.activeSegment)
        }
    }

    Rectangle {
        id: progressField1

        objectName: "progressField1"
        anchors.top: cloudPopOverSpinner.top
        anchors.left: cloudPopOverSpinner.left
        width: 10 * cloudPopOverSpinner.pixelScaleFactor
        height: width
        color: "white"
    }

    Rectangle {
        id: progressField2

        objectName: "progressField2"
        anchors.top: cloudPopOverSpinner.top
        anchors.right: cloudPopOverSpinner.right
        width: 10 * cloudPopOverSpinner.pixelScaleFactor
        height: width
        color: "white"
    }

    Rectangle {
        id: progressField3

        objectName: "progressField3"
        anchors.bottom: cloudPopOverSpinner.bottom
        anchors.right: cloudPopOverSpinner.right
        width: 10 * cloudPopOverSpinner.pixelScaleFactor
        height: width
        color: "white"
    }

    Rectangle {
        id: progressField4

        objectName: "progressField4"
        anchors.bottom: cloudPopOverSpinner.bottom
        anchors.left: cloudPopOverSpinner.left
        width: 10 * cloudPopOverSpinner.pixelScaleFactor
        height: width
        color: "white"
    }
}
