import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Extras 1.4

// The in-place review date of the touch platforms: wheels of the day (today
// in the middle), the hour and the minute. Reads labelFont, markerActiveColor
// and activatedTextColor from the scene that hosts it.
Rectangle {
    id: inplaceDateTimePicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int labelFontSize: 11
    property color styleColor: "#444444"
    // The scene loads before its controller is there.
    property int todayIndex: QtHandler ? QtHandler.dayPickerMaxDelta() : 0
    // The last preset, and whether a wheel has been turned since: an untouched
    // "Set" stores the preset again, also where a wheel could not show it.
    property var presetRows_: [0, 0, 0]
    property bool wheelsTurned_: false
    property bool presetting_: false

    function goToNow() {
        log_.trace("goToNow")
        goToTime_(new Date())
    }

    function goToTime_(moment) {
        goToToday(moment.getHours(), moment.getMinutes())
    }

    function goToToday(hour, minutes) {
        log_.trace("goToToday")
        preset_(todayIndex, hour, minutes)
    }

    function goToTomorrow(hour, minutes) {
        log_.trace("goToTomorrow")
        preset_(todayIndex + 1, hour, minutes)
    }

    function goToIndex(date, hour, minutes) {
        log_.trace("goToIndex")
        preset_(date, hour, minutes)
    }

    // The day texts are made afresh, so that they name the days as of now.
    function preset_(date, hour, minutes) {
        presetting_ = true
        var keptDay = dateTimePickerTumbler.currentIndexAt(0)
        dateTumblerColumn.model = QtHandler.dayPickerModel()
        dateTimePickerTumbler.setCurrentIndexAt(0, keptDay, 0)
        dateTimePickerTumbler.setCurrentIndexAt(0, date, 0)
        dateTimePickerTumbler.setCurrentIndexAt(1, hour, 0)
        dateTimePickerTumbler.setCurrentIndexAt(2, minutes, 0)
        presetRows_ = [date, hour, minutes]
        wheelsTurned_ = false
        presetting_ = false
    }

    function wheelTurned_() {
        if (!presetting_)
            wheelsTurned_ = true
    }

    function setDateFromPicker_() {
        var rows = wheelsTurned_ ? [dateTimePickerTumbler.currentIndexAt(0), dateTimePickerTumbler.currentIndexAt(1),
                                    dateTimePickerTumbler.currentIndexAt(2)]
                                 : presetRows_
        QtHandler.reviewDatePickerTumblerSetDate(rows[0], rows[1], rows[2])
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    MapExtContainerLog {
        id: log_
    }

    Tumbler {
        id: dateTimePickerTumbler

        objectName: "dateTimePickerTumbler"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDateTimePicker.pixelScaleFactor
        anchors.right: parent.right
        height: 172 * inplaceDateTimePicker.pixelScaleFactor

        style: PickerTumblerStyle {
            labelFontSize: inplaceDateTimePicker.labelFontSize
            pixelScaleFactor: inplaceDateTimePicker.pixelScaleFactor
            styleColor: inplaceDateTimePicker.styleColor
        }

        TumblerColumn {
            id: dateTumblerColumn

            width: dateTimePickerTumbler.width / 2
            model: QtHandler ? QtHandler.dayPickerModel() : 0
            onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
        }

        TumblerColumn {
            id: hourTumblerColumn

            width: dateTimePickerTumbler.width / 4
            model: 24
            onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
        }

        TumblerColumn {
            id: minunteTumblerColumn

            width: dateTimePickerTumbler.width / 4
            model: 60
            onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
        }
    }

    PickerTextButton {
        objectName: "nowButton"
        anchors.left: parent.left
        anchors.right: dateTimePickerTumbler.left
        anchors.top: dateTimePickerTumbler.top
        anchors.bottom: dateTimePickerTumbler.bottom
        vertical: true
        text: qsTr("Now")
        font: labelFont
        color: markerActiveColor
        onClicked: inplaceDateTimePicker.goToNow()
    }

    PickerButtonBar {
        anchors.left: dateTimePickerTumbler.left
        anchors.right: dateTimePickerTumbler.right
        anchors.top: dateTimePickerTumbler.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceDateTimePicker.pixelScaleFactor
        font: labelFont
        clearColor: activatedTextColor
        setColor: markerActiveColor
        onClearClicked: QtHandler.reviewDatePickerClearDate()
        onSetClicked: inplaceDateTimePicker.setDateFromPicker_()
    }
}
