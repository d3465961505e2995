import QtQuick 2.7
import com.zanderwick.LocaleHelper 1.0
import "../../Shell"
import "js/CalendarPickerJS.js" as XACalJS

// A moment picked on three wheels (day, hour, five-minute step) under a
// header that shows it in the user's locale, with "Clear Date" and "Set
// Date" below. It takes a stored date-time text ("yyyy-MM-dd HH:mm:ss
// +0000", UTC, or empty for none) in `sqldts` or through `loadsqldts`, and
// leaves the picked one in the same form, or empty for none, in `modsqldts`.
Rectangle {
    id: timePicker

    property int hours: 0
    property int minutes: 0
    // The day wheel's index: 365 is the day the wheel's texts were made on.
    property int days: 0
    property bool changed: false
    // Until the host loads a value, turning a wheel composes nothing.
    property bool uiactive: false
    property string sqldts: ""
    property string modsqldts: ""
    // The local date of day index 365, the day the day texts were made for.
    property var dayZero_: null
    // The date of a stored moment beyond the day wheel's reach, kept for the
    // value until the day wheel moves.
    property var heldDate_: null
    // Set while the script positions the wheels: no wheel move of the user.
    property bool positioning_: false

    // The host's entry: the wheels on the moment dts (on now for ""), the
    // header showing it, and from now on every wheel move composes a value.
    // A picker opened on one day and loaded on the next counts from the new day.
    function loadsqldts(dts) {
        fillDayTexts_()
        XACalJS.setDatePickerFromString(dts)
        XACalJS.updateLabel()
        uiactive = true
    }

    function setDate() {
        XACalJS.dateSelected()
    }

    function clearDate() {
        XACalJS.dateDeselected()
    }

    // The day texts from 365 days back to 364 ahead of today; made anew only
    // when today is another day than the one they were made for.
    function fillDayTexts_() {
        var today = XACalJS.startOfDay(XACalJS.now())
        if (dayZero_ !== null && dayZero_.getTime() === today.getTime())
            return
        dayZero_ = today
        var fresh = dayModel.count === 0
        for (var offset = -365; offset < 365; ++offset) {
            var text = localeHelper.pickerDateByDaysFromNow(offset)
            if (fresh)
                dayModel.append({"days": text})
            else
                dayModel.setProperty(offset + 365, "days", text)
        }
    }

    // A wheel's entry became current: its value taken, and composed into the
    // picker's value once the host has loaded one.
    function wheelMoved_(wheel) {
        if (wheel.currentIndex < 0 || positioning_)
            return
        if (wheel === dayList) {
            days = dayList.currentIndex
            heldDate_ = null
        } else if (wheel === hourList) {
            hours = hourList.currentIndex
        } else {
            minutes = minuteList.currentIndex * 5
        }
        if (uiactive)
            XACalJS.dateSelected()
    }

    anchors.top: parent ? parent.top : undefined
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    z: 2
    radius: 4
    width: 320
    height: contentColumn.height + 4
    color: "transparent"

    onSqldtsChanged: {
        XACalJS.setDatePickerFromString(sqldts)
        XACalJS.updateLabel()
    }

    Component.onCompleted: {
        fillDayTexts_()
        for (var hour = 0; hour < 24; ++hour)
            hourModel.append({"hours": hour})
        for (var step = 0; step < 12; ++step)
            minuteModel.append({"minutes": step * 5})
        XACalJS.setDatePickerFromString(sqldts)
        XACalJS.updateLabel()
    }

    ListModel {
        id: dayModel
    }

    ListModel {
        id: hourModel
    }

    ListModel {
        id: minuteModel
    }

    Column {
        id: contentColumn

        x: 0
        width: timePicker.width

        Rectangle {
            id: currentTimeSelectionFrame

            width: contentColumn.width
            height: 48
            color: "white"

            Image {
                id: currentTimeSelectionIcon

                anchors.left: currentTimeSelectionFrame.left
                anchors.leftMargin: 8
                anchors.verticalCenter: currentTimeSelectionFrame.verticalCenter
                width: 24
                height: 24
                fillMode: Image.Pad
                source: "pics/c3reviewdate.png"
            }

            Text {
                id: currentTimeSelectionLabel

                objectName: "currentTimeSelectionLabel"
                anchors.left: currentTimeSelectionIcon.right
                anchors.leftMargin: 8
                anchors.verticalCenter: currentTimeSelectionFrame.verticalCenter
                font.pixelSize: 17
            }
        }

        Rectangle {
            width: contentColumn.width
            height: 1
            color: "transparent"
        }

        Rectangle {
            id: wheelArea

            width: contentColumn.width
            height: 260
            color: "white"

            Row {
                anchors.fill: wheelArea
                clip: true
                spacing: 0

                PickerWheel {
                    id: dayList

                    objectName: "dayList"
                    width: wheelArea.width / 2
                    model: dayModel
                    delegate: DayPickerItem {
                        day: days
                    }
                    onCurrentIndexChanged: timePicker.wheelMoved_(dayList)
                }

                PickerWheel {
                    id: hourList

                    objectName: "hourList"
                    width: wheelArea.width / 4
                    model: hourModel
                    delegate: TimePickerItem {
                        number: hours
                    }
                    onCurrentIndexChanged: timePicker.wheelMoved_(hourList)
                }

                PickerWheel {
                    id: minuteList

                    objectName: "minuteList"
                    width: wheelArea.width / 4
                    model: minuteModel
                    delegate: TimePickerItem {
                        number: minutes
                    }
                    onCurrentIndexChanged: timePicker.wheelMoved_(minuteList)
                }
            }

            // The band the current entries rest in.
            Rectangle {
                anchors.centerIn: wheelArea
                width: wheelArea.width
                height: 52
                color: "transparent"

                Rectangle {
                    anchors.top: parent.top
                    width: parent.width
                    height: 1
                    color: "#333333"
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#333333"
                }
            }
        }

        Rectangle {
            id: buttonBar

            width: contentColumn.width
            height: 48
            color: "white"

            Row {
                y: 8
                width: buttonBar.width
                height: 32

                Button {
                    id: clearButton

                    objectName: "clearDateButton"
                    width: buttonBar.width / 2 - 2
                    height: 32
                    text: qsTr("Clear Date")
                    onClicked: timePicker.clearDate()
                }

                Item {
                    width: 4
                    height: 32
                }

                Button {
                    id: setButton

                    objectName: "setDateButton"
                    width: buttonBar.width / 2 - 2
                    height: 32
                    text: qsTr("Set Date")
                    onClicked: timePicker.setDate()
                }
            }
        }
    }

    LocaleHelper {
        id: localeHelper
    }

    EditionLog {
        id: log_
    }
}
