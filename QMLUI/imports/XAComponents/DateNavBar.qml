import QtQuick 2.7

// A date picker's month navigation: back, today and next, with the month
// on show at the right.
Item {
    id: dateNavBar

    property alias text: dateNavLabel.text

    signal back()
    signal today()
    signal next()

    height: 24

    DateNavButton {
        id: dateNavLeft

        objectName: "dateNavLeft"
        x: 0
        source: "pics/CalendarBackButton12px.png"

        onClicked: dateNavBar.back()
    }

    DateNavButton {
        id: dateNavToday

        objectName: "dateNavToday"
        x: 14
        source: "pics/CalendarTodayButton12px.png"

        onClicked: dateNavBar.today()
    }

    DateNavButton {
        id: dateNavRight

        objectName: "dateNavRight"
        x: 28
        source: "pics/CalendarNextButton12px.png"

        onClicked: dateNavBar.next()
    }

    Text {
        id: dateNavLabel

        objectName: "dateNavLabel"
        anchors.left: parent.left
        anchors.leftMargin: 40
        anchors.right: parent.right
        anchors.top: parent.top
        height: 20
        color: "white"
        font.family: "Open Sans"
        font.pixelSize: 11
        font.bold: true
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
    }
}
