import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Extras 1.4

// The in-place review date of the touch platforms: wheels of the day (today
// in the middle), the hour and the minute. Reads labelFont, markerTextColor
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
    readonly property Item tumbler_: tumblerLoader_.item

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
    // Before the wheels and their controller are there the preset waits.
    function preset_(date, hour, minutes) {
        presetRows_ = [date, hour, minutes]
        wheelsTurned_ = false
        if (!tumbler_ || !QtHandler)
            return
        presetting_ = true
        var keptDay = tumbler_.currentIndexAt(0)
        tumbler_.getColumn(0).model = QtHandler.dayPickerModel()
        tumbler_.setCurrentIndexAt(0, keptDay, 0)
        tumbler_.setCurrentIndexAt(0, date, 0)
        tumbler_.setCurrentIndexAt(1, hour, 0)
        tumbler_.setCurrentIndexAt(2, minutes, 0)
        presetting_ = false
    }

    function wheelTurned_() {
        if (!presetting_)
            wheelsTurned_ = true
    }

    function setDateFromPicker_() {
        var rows = wheelsTurned_ ? [tumbler_.currentIndexAt(0), tumbler_.currentIndexAt(1), tumbler_.currentIndexAt(2)]
                                 : presetRows_
        QtHandler.reviewDatePickerTumblerSetDate(rows[0], rows[1], rows[2])
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    MapExtContainerLog {
        id: log_
    }

    PickerTumblerLoader {
        id: tumblerLoader_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDateTimePicker.pixelScaleFactor
        anchors.right: parent.right
        height: 172 * inplaceDateTimePicker.pixelScaleFactor
        onLoaded: inplaceDateTimePicker.preset_(inplaceDateTimePicker.presetRows_[0],
                                                inplaceDateTimePicker.presetRows_[1],
                                                inplaceDateTimePicker.presetRows_[2])

        sourceComponent: Tumbler {
            id: dateTimePickerTumbler

            objectName: "dateTimePickerTumbler"

            style: PickerTumblerStyle {
                labelFontSize: inplaceDateTimePicker.labelFontSize
                pixelScaleFactor: inplaceDateTimePicker.pixelScaleFactor
                styleColor: inplaceDateTimePicker.styleColor
            }

            TumblerColumn {
                width: dateTimePickerTumbler.width / 2
                model: QtHandler ? QtHandler.dayPickerModel() : 0
                onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
            }

            TumblerColumn {
                width: dateTimePickerTumbler.width / 4
                model: 24
                onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
            }

            TumblerColumn {
                width: dateTimePickerTumbler.width / 4
                model: 60
                onCurrentIndexChanged: inplaceDateTimePicker.wheelTurned_()
            }
        }
    }

    PickerTextButton {
        objectName: "nowButton"
        anchors.left: parent.left
        anchors.right: tumblerLoader_.left
        anchors.top: tumblerLoader_.top
        anchors.bottom: tumblerLoader_.bottom
        vertical: true
        text: qsTr("Now")
        font: labelFont
        color: markerTextColor
        onClicked: inplaceDateTimePicker.goToNow()
    }

    PickerButtonBar {
        anchors.left: tumblerLoader_.left
        anchors.right: tumblerLoader_.right
        anchors.top: tumblerLoader_.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceDateTimePicker.pixelScaleFactor
        font: labelFont
        clearColor: activatedTextColor
        setColor: markerTextColor
        onClearClicked: QtHandler.reviewDatePickerClearDate()
        onSetClicked: inplaceDateTimePicker.setDateFromPicker_()
    }
}
