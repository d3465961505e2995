import QtQuick 2.7
import "../imports/XAComponents/DateCalendar.js" as DateCalendar
import "PickerValues.js" as PickerValues

// The inspector's in-place review date and time picker of the desktop. Each
// of the six buttons opens one shared list under its row; a choice changes
// the panel only. Set writes the date and time to the current task, Clear
// removes its review date.
InPlaceValuePicker {
    id: inplaceDateTimePicker_

    property alias pickerParent: genericPicker_.parent
    property int year: 0
    // 0 to 11.
    property int month: 0
    property int day: 0
    // Always on the 24-hour clock; ampm follows it.
    property int hour: 0
    property int minutes: 0
    property int ampm: 0
    property bool hasAMPM: QtHandler ? QtHandler.dayPickerModel_HasAMPM() : false
    property int minYearInSelector: 2010
    property int maxYearInSelector: 2060
    // The hour the hour button shows: 12, 1 to 11 and 12 again on a 12-hour clock.
    readonly property int displayedHour: !hasAMPM ? hour
                                                  : hour % PickerValues.hoursOnClockFace === 0 ? PickerValues.hoursOnClockFace
                                                  : hour % PickerValues.hoursOnClockFace
    readonly property int dateRowBottom_: 80 * pixelScaleFactor
    readonly property int timeRowBottom_: 124 * pixelScaleFactor

    function setTime_(_hour, _minutes) {
        hour = _hour
        minutes = _minutes
        ampm = _hour >= PickerValues.noonHour ? 1 : 0
    }

    function setDate_(date) {
        year = date.getFullYear()
        month = date.getMonth()
        day = date.getDate()
    }

    function goToNow() {
        console.debug("PickerReviewDate goToNow()")
        hidePicker()
        var now = new Date()
        setDate_(now)
        setTime_(now.getHours(), now.getMinutes())
    }

    function goToToday(_hour, _minutes) {
        console.debug("PickerReviewDate goToToday()")
        setDate_(new Date())
        setTime_(_hour, _minutes)
    }

    // The next calendar day, also across a daylight-saving change (taken at
    // noon, which every day has).
    function goToTomorrow(_hour, _minutes) {
        console.debug("PickerReviewDate goToTomorrow()")
        var now = new Date()
        setDate_(new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, PickerValues.noonHour))
        setTime_(_hour, _minutes)
    }

    function goToDateTime(_year, _month, _day, _hour, _minutes) {
        console.debug("PickerReviewDate goToDateTime()")
        year = _year
        month = _month - 1
        day = _day
        setTime_(_hour, _minutes)
    }

    function selectedDate() {
        return new Date(year, month, day, hour, minutes, 0)
    }

    function currentWeekdayLabel() {
        return QtHandler ? QtHandler.weekdayHRForCode(selectedDate().getDay()) : ""
    }

    function currentMonthLabel() {
        return QtHandler ? QtHandler.monthHRForCode(selectedDate().getMonth()) : ""
    }

    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }

    // A day the month lacks becomes the month's last day.
    function clampDay_() {
        day = Math.min(day, PickerValues.daysInMonth(year, month))
    }

    function hidePicker() {
        genericPicker_.visible = false
    }

    // An hour row of the list; a 12-hour list keeps the half-day shown.
    function hourForRow_(index) {
        if (!hasAMPM)
            return index
        var lastRow = PickerValues.hoursOnClockFace - 1
        var base = ampm === 1 ? PickerValues.noonHour : 0
        return index === lastRow ? base : base + index + 1
    }

    function listChosen_(type, index) {
        console.debug("onListSelectionChanged " + type + " to " + index)
        if (type === "day") {
            day = index + 1
        } else if (type === "month") {
            month = index
        } else if (type === "year") {
            year = index + minYearInSelector
        } else if (type === "minutes") {
            minutes = index * PickerValues.minuteStep
        } else if (type === "hour") {
            setTime_(hourForRow_(index), minutes)
        } else if (type === "ampm") {
            if (index === 1 && hour < PickerValues.noonHour)
                setTime_(hour + PickerValues.noonHour, minutes)
            else if (index === 0 && hour >= PickerValues.noonHour)
                setTime_(hour - PickerValues.noonHour, minutes)
        }
        hidePicker()
        genericPicker_.resetSelection()
    }

    function setDateClicked_() {
        clampDay_()
        QtHandler.reviewDatePickerSetDate(year, month + 1, day, hour, minutes)
    }

    width: 320 * pixelScaleFactor
    height: 184 * pixelScaleFactor
    color: "white"

    onMonthChanged: clampDay_()
    onYearChanged: clampDay_()

    Item {
        id: nowStrip_

        objectName: "nowStrip_"
        anchors.left: parent.left
        anchors.right: dateTimeSelectorFrame_.left
        anchors.top: dateTimeSelectorFrame_.top
        height: dateTimeSelectorFrame_.height

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            font: inplaceDateTimePicker_.labelFont
            color: inplaceDateTimePicker_.markerTextColor
            text: qsTr("Now")
        }

        MouseArea {
            anchors.fill: parent
            onClicked: inplaceDateTimePicker_.goToNow()
        }
    }

    Item {
        id: dateTimeSelectorFrame_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDateTimePicker_.pixelScaleFactor
        anchors.right: parent.right
        height: 136 * inplaceDateTimePicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDateTimePicker_.styleColor
        }

        Item {
            id: dateSelectorFrame_

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * inplaceDateTimePicker_.pixelScaleFactor
            height: 72 * inplaceDateTimePicker_.pixelScaleFactor

            PickerValueRow {
                anchors.fill: parent
                picker: inplaceDateTimePicker_
                valueList: genericPicker_
                listTop: inplaceDateTimePicker_.dateRowBottom_
                entries: [
                    {name: "dateSelectorDay", value: function () { return zeroPad(day, 2) },
                     caption: currentWeekdayLabel, type: "day", listWidth: 72,
                     list: function () { return QtHandler.dayPickerModel_Days(year, month + 1) },
                     selected: function () { return day - 1 }},
                    {name: "dateSelectorMonth", value: function () { return zeroPad(month + 1, 2) },
                     caption: currentMonthLabel, type: "month", listWidth: 112,
                     list: function () { return QtHandler.dayPickerModel_Months() },
                     selected: function () { return month }},
                    {name: "dateSelectorYear", value: function () { return zeroPad(year, 4) },
                     type: "year", listWidth: 72,
                     list: function () { return QtHandler.dayPickerModel_Years(minYearInSelector, maxYearInSelector) },
                     selected: function () { return year - minYearInSelector }}
                ]
            }
        }

        Item {
            id: timeSelectorFrame_

            anchors.top: dateSelectorFrame_.bottom
            anchors.topMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            height: 36 * inplaceDateTimePicker_.pixelScaleFactor

            PickerValueRow {
                anchors.fill: parent
                picker: inplaceDateTimePicker_
                valueList: genericPicker_
                listTop: inplaceDateTimePicker_.timeRowBottom_
                entries: [
                    {name: "timeSelectorHour", value: function () { return zeroPad(displayedHour, 2) },
                     type: "hour", listWidth: 64,
                     list: function () { return QtHandler.dayPickerModel_Hours() },
                     selected: function () { return hasAMPM ? displayedHour - 1 : hour }},
                    {name: "timeSelectorMinutes", value: function () { return zeroPad(minutes, 2) },
                     type: "minutes", listWidth: 64,
                     list: function () { return QtHandler.dayPickerModel_Minutes() },
                     selected: function () { return Math.floor(minutes / PickerValues.minuteStep) }},
                    {name: "timeSelectorAMPM",
                     value: function () { return hour >= PickerValues.noonHour ? qsTr("PM") : qsTr("AM") },
                     shown: function () { return hasAMPM }, type: "ampm", listWidth: 64,
                     list: function () { return QtHandler.dayPickerModel_AMPM() },
                     selected: function () { return hour >= PickerValues.noonHour ? 1 : 0 }}
                ]
            }
        }
    }

    PickerButtonBar {
        id: dateTimeSelectorFooter_

        anchors.left: dateTimeSelectorFrame_.left
        anchors.right: dateTimeSelectorFrame_.right
        anchors.top: dateTimeSelectorFrame_.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
        lineColor: inplaceDateTimePicker_.styleColor
        font: inplaceDateTimePicker_.labelFont
        clearColor: inplaceDateTimePicker_.activatedTextColor
        setColor: inplaceDateTimePicker_.markerTextColor
        onClearClicked: QtHandler.reviewDatePickerClearDate()
        onSetClicked: inplaceDateTimePicker_.setDateClicked_()
    }

    PickerValueList {
        id: genericPicker_

        objectName: "genericPicker_"
        parent: inplaceDateTimePicker_
        picker: inplaceDateTimePicker_
        pickerType: "year"
        width: 72 * inplaceDateTimePicker_.pixelScaleFactor
        pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
        positioningTarget: parent

        onListSelectionChanged: inplaceDateTimePicker_.listChosen_(pickerType, index)
    }
}
