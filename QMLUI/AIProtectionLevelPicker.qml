import QtQuick 2.7
import "imports/XAComponents"

// The protection-level pop-over's form: the levels L0 to L5 as a row of
// buttons and a footer with the name and description of the level under the
// mouse, or of the current level. A click reports the level at once.
Item {
    id: aiProtectionLevelPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int dtsSecurityLevel: qtProtectionLevel
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID

    readonly property var levelLabels: [qsTr("L0: Unclassified"), qsTr("L1: Controlled Unclassified"),
        qsTr("L2: Restricted"), qsTr("L3: Confidential"), qsTr("L4: Secret"), qsTr("L5: Top Secret")]
    readonly property var levelDescriptions: [
        qsTr("Without classification. No damage if publicly available."),
        qsTr("Without classification. Only shared in controlled environments."),
        qsTr("Material that would cause 'undesirable effects' if it were public."),
        qsTr("Material that would cause 'damage' if it were public."),
        qsTr("Material that would cause 'grave damage' if it were public."),
        qsTr("Material that would cause 'exceptionally grave damage' if it were public.")]

    function onPresetValuesCompleted() {
        console.debug("onPresetValuesCompleted " + qtProtectionLevel)
        dtsSecurityLevel = qtProtectionLevel
        updateToolTip(dtsSecurityLevel)
    }

    function doOp(level) {
        console.debug("doOp " + level)
        dtsSecurityLevel = level
        QtHandler.protectionLevelSelected(level)
        updateToolTip(level)
    }

    function updateToolTip(level) {
        var shown = level >= 1 && level <= 5 ? level : 0
        footerLabel.text = levelLabels[shown]
        footerDetailLabel.text = levelDescriptions[shown]
    }

    PopOverFormFrame {
        direction: aiProtectionLevelPicker.pickerDirection
        showHandle: aiProtectionLevelPicker.pickerShowHandle
        marginScale: aiProtectionLevelPicker.pixelScaleFactor
        color: "black"

        PopOverContentRectangle {
            id: contentRectangle

            anchors.fill: parent

            Rectangle {
                id: securityLockRect

                width: 144 * aiProtectionLevelPicker.pixelScaleFactor
                height: 34 * aiProtectionLevelPicker.pixelScaleFactor
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                color: "transparent"

                Repeater {
                    model: 6

                    XASecurityLockButton {
                        objectName: "securityLockL" + index
                        level: index
                        pixelScaleFactor: aiProtectionLevelPicker.pixelScaleFactor
                        x: index * 25 * aiProtectionLevelPicker.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * aiProtectionLevelPicker.pixelScaleFactor
                        isSelected: index === 0 ? aiProtectionLevelPicker.dtsSecurityLevel < 1
                                                : aiProtectionLevelPicker.dtsSecurityLevel === index

                        MouseArea {
                            objectName: "mouseAreaL" + index
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: aiProtectionLevelPicker.updateToolTip(index)
                            onExited: aiProtectionLevelPicker.updateToolTip(aiProtectionLevelPicker.dtsSecurityLevel)
                            onClicked: aiProtectionLevelPicker.doOp(index)
                        }
                    }
                }
            }

            XAHDivisionLine {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 65 * aiProtectionLevelPicker.pixelScaleFactor
            }

            Rectangle {
                id: footerRect

                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 25 * aiProtectionLevelPicker.pixelScaleFactor
                anchors.rightMargin: 25 * aiProtectionLevelPicker.pixelScaleFactor
                height: 58 * aiProtectionLevelPicker.pixelScaleFactor
                color: "transparent"

                Text {
                    id: footerLabel

                    objectName: "footerLabel"
                    anchors.fill: parent
                    color: "white"
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 12 * aiProtectionLevelPicker.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                }

                Text {
                    id: footerDetailLabel

                    objectName: "footerDetailLabel"
                    anchors.fill: parent
                    anchors.topMargin: 15 * aiProtectionLevelPicker.pixelScaleFactor
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 11 * aiProtectionLevelPicker.pixelScaleFactor
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }
}
