import QtQuick 2.7

// The layer of a main window scene that shades the task view and takes its
// pointer input while a note, a picker or a dialog is in front of it.
Rectangle {
    id: mainSceneShade_

    property alias traceText: blocker_.traceText

    visible: false

    XAInputBlocker {
        id: blocker_

        anchors.fill: parent
    }
}
