import QtQuick 2.7

// Holds a picker's tumbler, made when the picker first shows. Qt's tumbler
// cannot be built in steps between frames, as the inspectors around it are
// at start-up (a Loader inside such a build builds in steps too): a picker
// shown while the inspector is built makes its tumbler once the build is
// over. A picker that never shows costs nothing.
Loader {
    property bool shownOnce_: false
    property bool built_: false

    active: shownOnce_
    onVisibleChanged: {
        if (visible && built_)
            shownOnce_ = true
    }
    Component.onCompleted: {
        // The build that made this loader ends after this call.
        Qt.callLater(function () {
            built_ = true
            if (visible)
                shownOnce_ = true
        })
    }
}
