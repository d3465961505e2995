import QtQuick 2.7

// A cell of the day wheel: the day's text ("Today" or "Tue 4 Oct").
PickerWheelCell {
    id: dayPickerItem

    property string day: ""

    text: day
}
