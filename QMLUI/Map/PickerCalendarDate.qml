import QtQuick 2.7
import QtQuick.Layouts 1.3
import Qt.labs.calendar 1.0
import "Platform.js" as Platform

// The in-place month calendar of one date field. It hands on the selected
// local day (month counted from 0) with the field's name; the host stores it.
Rectangle {
    id: inplaceDatePicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int labelFontSize: 11 * pixelScaleFactor
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property font calendarDayFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(13 * pixelScaleFactor)
    // The days of the months before and after are told apart by their size:
    // they stay as readable as the month's own days.
    property font calendarNeighbourDayFont: (QtHandler ? QtHandler : XAGlobalsHandler).thinFont(10 * pixelScaleFactor)
    property font calendarWeekNumberFont: (QtHandler ? QtHandler : XAGlobalsHandler).regularFont(9 * pixelScaleFactor)
    property color styleColor: "#444444"
    // The colour of "Today" and "Set".
    property color markerTextColor: "#444444"
    property color activatedTextColor: "#444444"
    // Today's number on its circle (the circle in the colour of "Today"):
    // white on a dark circle, near-black on a light one. Chosen, today reads
    // as every chosen day does.
    readonly property color todayNumberColor: lightColour_(markerTextColor) ? "#1d1d1d" : "white"
    property string fieldIndex: ""

    signal calendarPickerSetDate(string fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate(string fieldIndex)

    // The month names and the first weekday of the program's language. The
    // default locale is named, since its unnamed form keeps the system's month names.
    function calendarLocale_() {
        return Qt.locale(XAGlobalsHandler.activeLanguage() === "" ? "en_US" : Qt.locale().name)
    }

    // Whether a colour's relative luminance (WCAG 2) lies above the point
    // where dark text reads better on it than white.
    function lightColour_(colour) {
        function linear(channel) {
            return channel <= 0.03928 ? channel / 12.92 : Math.pow((channel + 0.055) / 1.055, 2.4)
        }
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b) > 0.179
    }

    function goToToday() {
        datePickerCalendar.selectedDate = new Date()
    }

    // Values outside their ranges roll over as the Date constructor does.
    function goToDate(year, month, day) {
        if (year === 0 && month === 0 && day === 0) {
            goToToday()
            return
        }
        datePickerCalendar.selectedDate = new Date(year, month, day)
    }

    function sameDay_(date, month, day, year) {
        return month === date.getMonth() && day === date.getDate() && year === date.getFullYear()
    }

    width: 320
    height: 220
    color: "white"

    MapExtContainerLog {
        id: log_
    }

    GridLayout {
        id: datePickerCalendar

        property var selectedDate: new Date()
        property alias visibleMonth: grid.month
        property alias visibleYear: grid.year
        property bool showWeekDays: !Platform.isTouch(XAGlobalsHandler.platformName)

        objectName: "datePickerCalendar"
        anchors.top: parent.top
        anchors.topMargin: 1
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDatePicker.pixelScaleFactor
        anchors.right: parent.right
        height: 180 * inplaceDatePicker.pixelScaleFactor
        columns: showWeekDays ? 2 : 1
        rowSpacing: 0
        columnSpacing: 0

        // A selection always brings its month into view.
        onSelectedDateChanged: {
            visibleMonth = selectedDate.getMonth()
            visibleYear = selectedDate.getFullYear()
        }

        Rectangle {
            id: header

            Layout.row: 0
            Layout.column: datePickerCalendar.showWeekDays ? 1 : 0
            Layout.fillWidth: true
            Layout.preferredHeight: Math.round(inplaceDatePicker.labelFontSize * 2.2)
            color: "transparent"

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#ddd"
            }

            Item {
                id: previousMonth

                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.leftMargin: 8 * inplaceDatePicker.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height

                Image {
                    anchors.centerIn: parent
                    width: Math.min(sourceSize.width, parent.width * 0.9)
                    height: Math.min(sourceSize.height, parent.height * 0.9)
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    source: "pics/LeftArrowGray" + inplaceDatePicker.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showPreviousMonth()
                }
            }

            Text {
                id: dateText

                objectName: "dateText"
                anchors.left: previousMonth.right
                anchors.leftMargin: 2
                anchors.right: nextMonth.left
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                text: inplaceDatePicker.calendarLocale_().standaloneMonthName(grid.month) + " " + grid.year
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font: inplaceDatePicker.labelFont
                // The inspector's dark styles lay the calendar on a dark panel.
                color: inplaceDatePicker.activatedTextColor
            }

            Item {
                id: nextMonth

                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.rightMargin: 8 * inplaceDatePicker.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height

                Image {
                    anchors.centerIn: parent
                    width: Math.min(sourceSize.width, parent.width * 0.9)
                    height: Math.min(sourceSize.height, parent.height * 0.9)
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    source: "pics/RightArrowGray" + inplaceDatePicker.hidpi + ".png"
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showNextMonth()
                }
            }
        }

        WeekNumberColumn {
            id: weekNumbers

            objectName: "weekNumbers"
            Layout.row: 1
            Layout.column: 0
            Layout.fillHeight: true
            visible: datePickerCalendar.showWeekDays
            month: grid.month
            year: grid.year
            locale: grid.locale
            font: inplaceDatePicker.calendarWeekNumberFont

            background: Rectangle {
                objectName: "weekNumbersGround"
                color: "#10000000"
            }

            delegate: Text {
                objectName: "weekNumber"
                text: model.weekNumber
                font: inplaceDatePicker.calendarWeekNumberFont
                color: inplaceDatePicker.activatedTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        MonthGrid {
            id: grid

            function showNextMonth() {
                if (month === 11) {
                    year = year + 1
                    month = 0
                } else {
                    month = month + 1
                }
            }

            function showPreviousMonth() {
                if (month === 0) {
                    year = year - 1
                    month = 11
                } else {
                    month = month - 1
                }
            }

            objectName: "grid"
            Layout.row: 1
            Layout.column: datePickerCalendar.showWeekDays ? 1 : 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            locale: inplaceDatePicker.calendarLocale_()

            delegate: Item {
                id: dayCell

                // Decided when the cell is filled with its date.
                readonly property bool isToday: {
                    var today = inplaceDatePicker.sameDay_(new Date(), model.month, model.day, model.year)
                    if (today) {
                        log_.trace("MARK AS TODAY: " + model.day)
                        log_.trace(model.date)
                    }
                    return today
                }
                readonly property bool isSelected: {
                    var selected = inplaceDatePicker.sameDay_(datePickerCalendar.selectedDate, model.month, model.day,
                                                              model.year)
                    if (selected) {
                        log_.trace("MARK AS SELECTED DATE: " + model.day)
                        log_.trace(model.date)
                    }
                    return selected
                }
                readonly property bool ofShownMonth: model.month === datePickerCalendar.visibleMonth
                                                     && model.year === datePickerCalendar.visibleYear

                objectName: "dayCell"

                Rectangle {
                    id: todayCircle

                    objectName: dayCell.isToday ? "todayCircle" : ""
                    anchors.centerIn: parent
                    width: parent.height + 10 * inplaceDatePicker.pixelScaleFactor
                    height: width
                    radius: height
                    color: inplaceDatePicker.markerTextColor
                    visible: dayCell.isToday
                }

                Rectangle {
                    id: selectedCircle

                    objectName: "selectedCircle"
                    anchors.centerIn: parent
                    width: parent.height + 8 * inplaceDatePicker.pixelScaleFactor
                    height: width
                    radius: height
                    color: inplaceDatePicker.styleColor
                    visible: dayCell.isSelected
                }

                Text {
                    objectName: dayCell.ofShownMonth ? "dayNumber" : "neighbourMonthDay"
                    anchors.fill: parent
                    text: model.day
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: dayCell.ofShownMonth ? inplaceDatePicker.calendarDayFont
                                               : inplaceDatePicker.calendarNeighbourDayFont
                    color: todayCircle.visible && !dayCell.isSelected ? inplaceDatePicker.todayNumberColor
                                                                      : inplaceDatePicker.activatedTextColor
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        datePickerCalendar.selectedDate = new Date(model.year, model.month, model.day)
                        log_.trace("UPDATE SELECTE DATE TO " + model.year + "/" + model.month + "/" + model.day)
                        log_.trace(datePickerCalendar.selectedDate)
                    }
                }
            }
        }
    }

    PickerTextButton {
        objectName: "todayButton"
        anchors.left: parent.left
        anchors.right: datePickerCalendar.left
        anchors.top: datePickerCalendar.top
        anchors.bottom: datePickerCalendar.bottom
        vertical: true
        text: qsTr("Today")
        font: inplaceDatePicker.labelFont
        color: inplaceDatePicker.markerTextColor
        onClicked: inplaceDatePicker.goToToday()
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDatePicker.pixelScaleFactor
        anchors.right: parent.right
        anchors.bottom: datePickerCalendar.bottom
        height: 1
        color: inplaceDatePicker.styleColor
    }

    PickerButtonBar {
        anchors.left: datePickerCalendar.left
        anchors.right: datePickerCalendar.right
        anchors.top: datePickerCalendar.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceDatePicker.pixelScaleFactor
        font: inplaceDatePicker.labelFont
        clearColor: inplaceDatePicker.activatedTextColor
        setColor: inplaceDatePicker.markerTextColor
        onClearClicked: inplaceDatePicker.calendarPickerClearDate(inplaceDatePicker.fieldIndex)
        onSetClicked: {
            var date = datePickerCalendar.selectedDate
            inplaceDatePicker.calendarPickerSetDate(inplaceDatePicker.fieldIndex, date.getFullYear(), date.getMonth(),
                                                    date.getDate())
        }
    }
}
