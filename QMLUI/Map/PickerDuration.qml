import QtQuick 2.7
import "../imports/XAComponents/DateCalendar.js" as DateCalendar
import "PickerValues.js" as PickerValues

// The inspector's in-place duration picker of the desktop: days, hours and
// 5-minute steps, each chosen from a list; Set sends the total in minutes to
// the current task, Clear sends 0. The buttons keep the date picker's names.
InPlaceValuePicker {
    id: inplaceDurationPicker_

    property int durationInMinutes: 0
    property alias pickerParent: genericPicker_.parent
    property int days: 0
    property int hours: 0
    // The index of the 5-minute step, not minutes.
    property int minutes: 0

    function loadDuration(_durationInMinutes) {
        console.debug("DURATION loadDuration(_durationInMinutes) " + _durationInMinutes)
        durationInMinutes = _durationInMinutes
        var d = Math.floor(_durationInMinutes / PickerValues.minutesPerDay)
        var h = Math.floor((_durationInMinutes - PickerValues.minutesPerDay * d) / PickerValues.minutesPerHour)
        var i = Math.floor((_durationInMinutes - PickerValues.minutesPerDay * d - PickerValues.minutesPerHour * h)
                           / PickerValues.minuteStep)
        console.debug("loadDuration: " + d + "/" + h + "/" + i)
        days = d
        hours = h
        minutes = i
    }

    function setDurationFromPicker() {
        var total = PickerValues.minutesPerDay * days + PickerValues.minutesPerHour * hours + PickerValues.minuteStep * minutes
        console.debug("setDurationFromPicker: " + days + "/" + hours + "/" + minutes + " >> " + total)
        QtHandler.selectedItemDurationChanged(total)
    }

    function clearDuration() {
        console.debug("clearDuration")
        QtHandler.selectedItemDurationChanged(0)
    }

    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }

    function hidePicker() {
        genericPicker_.visible = false
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    Item {
        id: durationSelectorFrame_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDurationPicker_.pixelScaleFactor
        anchors.right: parent.right
        height: 88 * inplaceDurationPicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDurationPicker_.styleColor
        }

        Item {
            id: dateSelectorFrame_

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * inplaceDurationPicker_.pixelScaleFactor
            height: 72 * inplaceDurationPicker_.pixelScaleFactor

            PickerValueRow {
                anchors.fill: parent
                picker: inplaceDurationPicker_
                valueList: genericPicker_
                listTop: 80 * inplaceDurationPicker_.pixelScaleFactor
                entries: [
                    {name: "dateSelectorDay", value: function () { return zeroPad(days, 2) },
                     caption: function () { return qsTr("Days") }, type: "days", listWidth: 72,
                     list: function () { return QtHandler.durationPickerModel_Days() },
                     selected: function () { return days }},
                    {name: "dateSelectorMonth", value: function () { return zeroPad(hours, 2) },
                     caption: function () { return qsTr("Hours") }, type: "hours", listWidth: 64,
                     list: function () { return QtHandler.durationPickerModel_Hours() },
                     selected: function () { return hours }},
                    {name: "dateSelectorYear", value: function () { return zeroPad(PickerValues.minuteStep * minutes, 2) },
                     caption: function () { return qsTr("Minutes") }, type: "minutes", listWidth: 64,
                     list: function () { return QtHandler.durationPickerModel_Minutes() },
                     selected: function () { return minutes }}
                ]
            }
        }
    }

    PickerButtonBar {
        id: durationSelectorFooter_

        anchors.left: durationSelectorFrame_.left
        anchors.right: durationSelectorFrame_.right
        anchors.bottom: parent.bottom
        height: 39 * inplaceDurationPicker_.pixelScaleFactor
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        lineColor: inplaceDurationPicker_.styleColor
        font: inplaceDurationPicker_.labelFont
        clearColor: inplaceDurationPicker_.activatedTextColor
        setColor: inplaceDurationPicker_.markerTextColor
        onClearClicked: inplaceDurationPicker_.clearDuration()
        onSetClicked: inplaceDurationPicker_.setDurationFromPicker()
    }

    PickerValueList {
        id: genericPicker_

        objectName: "genericPicker_"
        parent: inplaceDurationPicker_
        picker: inplaceDurationPicker_
        pickerType: "days"
        width: 72 * inplaceDurationPicker_.pixelScaleFactor
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        positioningTarget: parent

        onListSelectionChanged: {
            console.debug("onListSelectionChanged " + pickerType + " to " + index)
            if (pickerType === "days")
                inplaceDurationPicker_.days = index
            else if (pickerType === "hours")
                inplaceDurationPicker_.hours = index
            else if (pickerType === "minutes")
                inplaceDurationPicker_.minutes = index
            inplaceDurationPicker_.hidePicker()
            resetSelection()
        }
    }
}
