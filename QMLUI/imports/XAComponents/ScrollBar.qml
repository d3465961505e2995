import QtQuick 2.7

// A thin scroll indicator laid over a flickable's area, its parent being
// the track: a black bar with round ends along the right edge (vertical) or
// the bottom edge, at the visible part's place and length. It shows while
// the flickable moves and the content does not fit, unless told to show
// always; it takes no input. Without a flickable it shows nothing.
Rectangle {
    property var flickable: null
    property bool vertical: true
    property bool hideScrollBarsWhenStopped: true
    property int scrollbarWidth: 7
    readonly property real trackWidth_: parent ? parent.width : 0
    readonly property real trackHeight_: parent ? parent.height : 0

    function sbOpacity() {
        if (!hideScrollBarsWhenStopped)
            return 0.5
        if (!flickable || (!flickable.flicking && !flickable.moving))
            return 0
        if (vertical)
            return height >= trackHeight_ ? 0 : 0.5
        return width >= trackWidth_ ? 0 : 0.5
    }

    color: "black"
    width: vertical ? scrollbarWidth : (flickable ? flickable.visibleArea.widthRatio * trackWidth_ : 0)
    height: vertical ? (flickable ? flickable.visibleArea.heightRatio * trackHeight_ : 0) : scrollbarWidth
    x: vertical ? trackWidth_ - width : (flickable ? flickable.visibleArea.xPosition * trackWidth_ : 0)
    y: vertical ? (flickable ? flickable.visibleArea.yPosition * trackHeight_ : 0) : trackHeight_ - height
    radius: (vertical ? width : height) / 2
    opacity: sbOpacity()

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }
}
