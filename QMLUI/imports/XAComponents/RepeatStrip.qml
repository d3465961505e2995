import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// A band of a repeat picker holding one strip of cells: the kinds, or the
// monthly or yearly cycles. Its model names the cells through its i18n
// function. It shows the picker's selection each time it becomes visible; a
// click chooses the kind, or the cycle of the kind in `cycleOf`, in the
// picker's state.
Rectangle {
    id: repeatStrip

    property Item picker: null
    readonly property RepeatPickerLook look_: picker ? picker.look : null
    property alias gridName: grid.objectName
    property alias model: grid.model
    property alias currentIndex: grid.currentIndex
    // The kind whose cycle the strip chooses; the kinds' strip has none.
    property int cycleOf: RepeatRule.Kind.None
    property alias cellWidth: grid.cellWidth
    property real inset: 0
    readonly property var cycleProperties_: RepeatRule.cycleProperties[cycleOf]
    readonly property string selectionProperty_: cycleProperties_ ? cycleProperties_.cycle
                                                                  : "repeaterTypeSegmentSelected"
    readonly property real pixelScaleFactor_: look_ ? look_.pixelScaleFactor : 1

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 25 * pixelScaleFactor_
    clip: true

    GridView {
        id: grid

        anchors.fill: parent
        anchors.topMargin: 1 * repeatStrip.pixelScaleFactor_
        anchors.leftMargin: repeatStrip.inset
        anchors.rightMargin: repeatStrip.inset
        cellHeight: repeatStrip.height - 4 * repeatStrip.pixelScaleFactor_
        interactive: false
        highlightMoveDuration: 0
        highlight: Item {
            Rectangle {
                anchors.fill: parent
                color: "#40ffffff"
                radius: 1
                smooth: true
                border.width: 1
                border.color: "white"
                visible: !repeatStrip.look_.stripUnderlined
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2 * repeatStrip.pixelScaleFactor_
                color: repeatStrip.look_.markerColor
                visible: repeatStrip.look_.stripUnderlined
            }
        }
        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (repeatStrip.cycleProperties_)
                        RepeatRule.chooseCycle(repeatStrip.picker, repeatStrip, index, repeatStrip.selectionProperty_,
                                               repeatStrip.cycleProperties_.day)
                    else
                        RepeatRule.chooseKind(repeatStrip.picker, repeatStrip, index)
                }
            }

            Item {
                anchors.fill: parent
                anchors.leftMargin: 1 * repeatStrip.pixelScaleFactor_
                anchors.rightMargin: 1 * repeatStrip.pixelScaleFactor_

                Text {
                    anchors.top: parent.top
                    anchors.topMargin: 4 * repeatStrip.pixelScaleFactor_
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: grid.model.i18n(index)
                    font: repeatStrip.look_.stripFont
                    color: repeatStrip.look_.stripTextColor
                }
            }
        }

        onVisibleChanged: {
            if (visible && repeatStrip.picker)
                currentIndex = repeatStrip.picker[repeatStrip.selectionProperty_]
        }
    }
}
