import QtQuick 2.7

// The calendar area of the older date panels: the month navigation over
// the calendar the panel puts inside. Today shows the panel's current
// month; back and next report paged(step) for the panel to page its way.
Item {
    id: dateCalendarBox

    // The panel whose month the navigation names and whose today it loads.
    property Item panel: null

    signal paged(int step)

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 15
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 15
    anchors.top: parent ? parent.top : undefined

    DateNavBar {
        id: dateNavBox

        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        text: panel ? panel.currentMonth + " " + panel.currentYear : ""

        onBack: dateCalendarBox.paged(-1)
        onToday: panel.loadNow()
        onNext: dateCalendarBox.paged(1)
    }
}
