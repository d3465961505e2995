import QtQuick 2.7

// The repeat-rule picker's interface: the rule handed in, the rule rebuilt
// after a user change and the signal of that change. Its controls come later;
// until then it shows the rule it was given.
Item {
    id: picker

    property real pixelScaleFactor: 1
    // The rule to show; set by the form on every preset.
    property string dtsRepeatString: ""
    // The rule after the user's last change.
    property string dtsRepeatChanged: ""

    // After each user change, never on a preset.
    signal repeatStringResultUpdated()

    height: 364 * pixelScaleFactor

    onDtsRepeatStringChanged: dtsRepeatChanged = dtsRepeatString

    Text {
        anchors.fill: parent
        anchors.margins: 12 * picker.pixelScaleFactor
        color: "white"
        font.family: "Open Sans"
        font.pixelSize: 12 * picker.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: picker.dtsRepeatString
    }
}
