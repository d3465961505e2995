import QtQuick 2.7

// A coloured band with a caption between groups of the deck's entries; its
// user sets the colour.
Rectangle {
    id: sectionHeader_

    property real pixelScaleFactor: 1
    property string sectionHeaderLabel: ""
    property string sectionHeaderFontFamily: "Open Sans Light"
    // Not scaled here: the deck scales it.
    property int sectionHeaderFontSize: 16
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor

    height: 48 * pixelScaleFactor

    Text {
        id: sectionHeaderCaption_

        objectName: "sectionHeaderCaption_"
        anchors.fill: sectionHeader_
        anchors.leftMargin: sectionHeader_.sectionHeaderLeftInset
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        clip: true
        color: "white"
        font.family: sectionHeader_.sectionHeaderFontFamily
        font.pixelSize: sectionHeader_.sectionHeaderFontSize
        textFormat: Text.PlainText
        text: sectionHeader_.sectionHeaderLabel
    }
}
