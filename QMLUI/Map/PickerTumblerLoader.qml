import QtQuick 2.7

// Holds a picker's tumbler, made when the picker first shows. Qt's tumbler
// cannot be built in steps between frames, as the inspectors around it are
// at start-up; and a picker that never shows costs nothing.
Loader {
    property bool shownOnce_: false

    active: shownOnce_
    onVisibleChanged: {
        if (visible)
            shownOnce_ = true
    }
    Component.onCompleted: {
        if (visible)
            shownOnce_ = true
    }
}
