import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// A list control of a repeat picker: the weekdays of a weekly rule, or the
// days or months of a monthly or yearly one, inset in its area. A row shows
// the entry the picker's state holds in `entryProperty` checked, and a click
// chooses it there (the weekdays toggle theirs).
Item {
    id: repeatEntryList

    property Item picker: null
    readonly property RepeatPickerLook look_: picker ? picker.look : null
    property alias listName: list.objectName
    property alias model: list.model
    property string entryProperty: ""

    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: repeatEntryList.look_ ? repeatEntryList.look_.listInset : 0
        anchors.rightMargin: repeatEntryList.look_ ? repeatEntryList.look_.listInset : 0
        radius: repeatEntryList.look_ ? repeatEntryList.look_.listRadius : 0
        color: "transparent"
        clip: true

        ListView {
            id: list

            anchors.fill: parent
            pixelAligned: repeatEntryList.look_ ? repeatEntryList.look_.listsPixelAligned : false
            delegate: RepeatCheckRow {
                width: list.width
                pixelScaleFactor: repeatEntryList.look_.pixelScaleFactor
                checked: RepeatRule.entryChecked(repeatEntryList.picker, repeatEntryList.entryProperty, index)
                text: list.model.i18n(index)
                font: repeatEntryList.look_.rowFont
                textColor: repeatEntryList.look_.rowTextColor
                checkBox: repeatEntryList.look_.rowCheckBox
                divided: repeatEntryList.look_.rowsDivided
                rowTakesClick: repeatEntryList.look_.rowTakesClick
                onClicked: RepeatRule.chooseRow(repeatEntryList.picker, repeatEntryList.entryProperty, index)
            }
        }
    }
}
