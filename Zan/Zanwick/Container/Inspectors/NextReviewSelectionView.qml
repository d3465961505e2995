import QtQuick 2.7

// The content of the reminder sheet: one date and time picker filling a
// dark frame. Its values are the picker's; `modsqldts` is the date and time
// as the user left it, in the stored form, or empty for none.
Rectangle {
    id: nextReviewSelectionView

    property alias hours: dateTimePicker.hours
    property alias minutes: dateTimePicker.minutes
    property alias days: dateTimePicker.days
    property alias changed: dateTimePicker.changed
    property alias sqldts: dateTimePicker.sqldts
    property alias modsqldts: dateTimePicker.modsqldts

    // Hands the picker the date and time to show.
    function loadsqldts(dts) {
        dateTimePicker.loadsqldts(dts)
    }

    anchors.fill: parent
    color: "#303030"

    DateTimePicker {
        id: dateTimePicker

        objectName: "dateTimePicker"
        anchors.top: undefined
        anchors.horizontalCenter: undefined
        anchors.fill: nextReviewSelectionView
    }
}
