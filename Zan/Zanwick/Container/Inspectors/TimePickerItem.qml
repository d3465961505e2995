import QtQuick 2.7

// A cell of the hour and minute wheels: its number without leading zeros;
// a negative number shows nothing.
PickerWheelCell {
    id: timePickerItem

    property int number: 0

    text: number >= 0 ? String(number) : ""
}
