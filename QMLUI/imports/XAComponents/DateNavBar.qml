import QtQuick 2.7

// A date picker's month navigation: back, today and next, with the month
// on show at the right. Its sizes and offsets grow with pixelScaleFactor;
// imageSuffix ("@2x") picks the buttons' images of double size, and with
// glyphs the buttons show white arrows and a dot instead.
Item {
    id: dateNavBar

    property alias text: dateNavLabel.text
    property real pixelScaleFactor: 1
    property string imageSuffix: ""
    property bool glyphs: false
    // The buttons' offset from the bar's top.
    property real buttonTop: 4
    property alias textColor: dateNavLabel.color
    property alias font: dateNavLabel.font
    property alias renderType: dateNavLabel.renderType

    signal back()
    signal today()
    signal next()

    height: 24 * pixelScaleFactor

    DateNavButton {
        id: dateNavLeft

        objectName: "dateNavLeft"
        x: 0
        pixelScaleFactor: dateNavBar.pixelScaleFactor
        y: dateNavBar.buttonTop
        source: dateNavBar.glyphs ? "" : "pics/CalendarBackButton12px" + dateNavBar.imageSuffix + ".png"
        glyph: dateNavBar.glyphs ? "\u2039" : ""

        onClicked: dateNavBar.back()
    }

    DateNavButton {
        id: dateNavToday

        objectName: "dateNavToday"
        x: 14 * dateNavBar.pixelScaleFactor
        pixelScaleFactor: dateNavBar.pixelScaleFactor
        y: dateNavBar.buttonTop
        source: dateNavBar.glyphs ? "" : "pics/CalendarTodayButton12px" + dateNavBar.imageSuffix + ".png"
        glyph: dateNavBar.glyphs ? "\u2022" : ""

        onClicked: dateNavBar.today()
    }

    DateNavButton {
        id: dateNavRight

        objectName: "dateNavRight"
        x: 28 * dateNavBar.pixelScaleFactor
        pixelScaleFactor: dateNavBar.pixelScaleFactor
        y: dateNavBar.buttonTop
        source: dateNavBar.glyphs ? "" : "pics/CalendarNextButton12px" + dateNavBar.imageSuffix + ".png"
        glyph: dateNavBar.glyphs ? "\u203a" : ""

        onClicked: dateNavBar.next()
    }

    Text {
        id: dateNavLabel

        objectName: "dateNavLabel"
        anchors.left: parent.left
        anchors.leftMargin: 40 * dateNavBar.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        height: 20 * dateNavBar.pixelScaleFactor
        color: "white"
        font.family: "Open Sans"
        font.pixelSize: 11
        font.bold: true
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }
}
