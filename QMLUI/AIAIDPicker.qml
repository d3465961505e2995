import QtQuick 2.7
import "imports/XAComponents"

// The AID pop-over's form: a lettered button for Action, Information and
// Decision, and a footer naming the type under the mouse or the type set.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int aidSelection: qtAIDSelection

    readonly property var typeNames: [qsTr("Action"), qsTr("Information"), qsTr("Decision")]
    readonly property var buttonNames: ["selButtonAction", "selButtonInformation", "selButtonDecision"]

    function onPresetValuesCompleted() {
        updateToolTip(aidSelection)
    }

    function setAID(level) {
        aidSelection = level
        updateToolTip(level)
    }

    function doOp(level) {
        aidSelection = level
        QtHandler.aidSelected(level)
    }

    function updateToolTip(displayLevel) {
        var level = displayLevel === -1 ? aidSelection : displayLevel
        if (level >= 0 && level <= 2)
            footer.text = typeNames[level]
    }

    onAidSelectionChanged: updateToolTip(aidSelection)

    PopOverFormFrame {
        direction: rectangle.pickerDirection
        showHandle: rectangle.pickerShowHandle
        marginScale: rectangle.pixelScaleFactor

        Rectangle {
            id: selectionRect

            width: 64 * rectangle.pixelScaleFactor
            height: 32 * rectangle.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * rectangle.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: "transparent"

            Repeater {
                model: ["A", "I", "D"]

                XAUIStyleButton {
                    objectName: rectangle.buttonNames[index]
                    x: index * 22 * rectangle.pixelScaleFactor
                    width: 21 * rectangle.pixelScaleFactor
                    height: 21 * rectangle.pixelScaleFactor
                    pixelScaleFactor: rectangle.pixelScaleFactor
                    level: index
                    hasImageSource: false
                    text: modelData
                    hasColorSelection: false
                    selected: (index === 0 ? rectangle.aidSelection < 1 : rectangle.aidSelection === index) ? 1 : 0

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: rectangle.updateToolTip(index)
                        onExited: rectangle.updateToolTip(rectangle.aidSelection)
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
