import QtQuick 2.7
import com.zanderwick.XAPopOverItem 1.0

// The bubble of a pop-over form, filling the form, with an inset that keeps
// the handle free while it shows. The form's items go into the inset.
XAPopOverItem {
    id: bubble

    // The scale of the handle margins; the progress form keeps plain pixels.
    property real marginScale: 1
    // With a handle at the left or right, the pickers inset the other side;
    // true insets the handle's side, as the Google sign-in form does.
    property bool insetHandleSide: false
    default property alias content: inset.data

    anchors.fill: parent

    Item {
        id: inset

        anchors.fill: parent
        anchors.leftMargin: bubble.showHandle && bubble.direction === (bubble.insetHandleSide ? 3 : 4)
                            ? 16 * bubble.marginScale : 0
        anchors.rightMargin: bubble.showHandle && bubble.direction === (bubble.insetHandleSide ? 4 : 3)
                             ? 16 * bubble.marginScale : 0
        anchors.topMargin: bubble.showHandle && bubble.direction === 1 ? 8 * bubble.marginScale : 0
        anchors.bottomMargin: bubble.showHandle && bubble.direction === 2 ? 8 * bubble.marginScale : 0
    }
}
