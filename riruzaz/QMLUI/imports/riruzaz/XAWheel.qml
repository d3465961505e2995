import QtQuick 2.7
import "WheelSteps.js" as WheelSteps

// One wheel of the wheel pickers: a closed ring of numbered entries on a
// vertical line through the picker, five on show, the current one resting at
// the picker's vertical centre and the next ones above it. A click on an
// entry of a wheel at rest that takes input reports where it landed.
PathView {
    id: wheelView

    // The height of an entry and the pixel size of its text.
    property real entrySize: 20
    property real entryWidth: width
    // Where the entries stand across the wheel.
    property real pathX: width / 2
    // What the first entry shows.
    property int firstValue: 0
    property color textColor: "black"
    property string fontFamily: ""

    // y of the click in the picker that holds the wheel.
    signal entryClicked(real y)

    pathItemCount: 5
    highlightRangeMode: PathView.StrictlyEnforceRange
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5

    // A wheel that stops taking input also stops its motion where it is: it
    // comes to rest on its current entry at once.
    onInteractiveChanged: {
        if (!interactive)
            positionViewAtIndex(currentIndex, PathView.SnapPosition)
    }

    path: Path {
        startX: wheelView.pathX
        startY: Math.round(wheelView.height + 1.5 * wheelView.entrySize)

        PathAttribute { name: "entryOpacity"; value: 0 }
        PathLine { x: wheelView.pathX; y: 0.75 * wheelView.height }
        PathAttribute { name: "entryOpacity"; value: 0.4 }
        PathLine { x: wheelView.pathX; y: 0.5 * wheelView.height }
        PathAttribute { name: "entryOpacity"; value: 1 }
        PathLine { x: wheelView.pathX; y: 0.25 * wheelView.height }
        PathAttribute { name: "entryOpacity"; value: 0.4 }
        PathLine { x: wheelView.pathX; y: Math.round(-1.5 * wheelView.entrySize) }
        PathAttribute { name: "entryOpacity"; value: 0 }
    }

    delegate: Item {
        id: entry

        property int thisValue: index + wheelView.firstValue

        objectName: "wheelEntry"
        width: wheelView.entryWidth
        height: wheelView.entrySize
        opacity: PathView.onPath ? PathView.entryOpacity : 0

        Text {
            id: entryText

            objectName: "entryText"
            anchors.centerIn: parent
            text: WheelSteps.twoDigits(entry.thisValue)
            font.pixelSize: wheelView.entrySize
            font.family: wheelView.fontFamily
            color: wheelView.textColor
            smooth: true
        }

        MouseArea {
            id: entryMouseArea

            anchors.fill: parent
            onClicked: {
                if (wheelView.moving || !wheelView.interactive)
                    return
                wheelView.entryClicked(mapToItem(wheelView.parent, mouse.x, mouse.y).y)
            }
        }
    }
}
