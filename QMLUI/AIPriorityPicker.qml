import QtQuick 2.7
import "imports/XAComponents"

// The priority pop-over's form: four level buttons and a footer naming the
// level under the mouse or the level that is set.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int prioritySelection: qtPrioritySelection

    readonly property var levelNames: [qsTr("Low"), qsTr("Normal"), qsTr("Medium"), qsTr("High")]

    function onPresetValuesCompleted() {
        updateToolTip(prioritySelection)
    }

    function setPriority(level) {
        prioritySelection = level
        updateToolTip(level)
    }

    function doOp(level) {
        prioritySelection = level
        QtHandler.prioritySelected(level)
    }

    function updateToolTip(displayLevel) {
        var level = displayLevel === -1 ? prioritySelection : displayLevel
        if (level >= 0 && level <= 3)
            footer.text = levelNames[level]
    }

    function imageFor(level) {
        var set = level === 0 ? prioritySelection < 1 : prioritySelection === level
        return (set ? "Inspector/pics/xaPriority" : "Inspector/pics/c3Priority") + level + (set ? "" : "Gray")
                + hidpi + ".png"
    }

    onPrioritySelectionChanged: updateToolTip(prioritySelection)

    PopOverFormFrame {
        direction: rectangle.pickerDirection
        showHandle: rectangle.pickerShowHandle
        marginScale: rectangle.pixelScaleFactor

        Rectangle {
            id: selectionRect

            width: 105 * rectangle.pixelScaleFactor
            height: 32 * rectangle.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * rectangle.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"

            Repeater {
                model: 4

                XAUIStyleButton {
                    objectName: "selButtonPrio" + index
                    x: index * (24 * rectangle.pixelScaleFactor + 1)
                    width: 24 * rectangle.pixelScaleFactor
                    height: 26 * rectangle.pixelScaleFactor
                    pixelScaleFactor: rectangle.pixelScaleFactor
                    level: index
                    selected: 0
                    hasColorSelection: false
                    imageSource: rectangle.imageFor(index)

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: rectangle.updateToolTip(index)
                        onExited: rectangle.updateToolTip(rectangle.prioritySelection)
                        onClicked: rectangle.doOp(index)
                    }
                }
            }
        }

        PopOverLevelFooter {
            id: footer

            pixelScaleFactor: rectangle.pixelScaleFactor
        }
    }
}
