import QtQuick 2.7
import "../imports/XAComponents" as XAComponents
import "MapExtCalendarPickerJS.js" as ExtCalJS
import "../imports/XAComponents/DateCalendar.js" as DateCalendar

// The month calendar of the expanded filter sidebar: the month's title with
// back, today and next buttons, the weekday row and six weeks of days. The
// script computes the month and reports a picked day to the controller; it
// reaches the properties and cells below by their names.
Item {
    id: aiCalendarPicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property string sqlDTS: ""
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // Whether a day is selected; never switches off input.
    property bool enabled: true
    property string theTime: "00:00:00"
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font navLabelFont: fontSource_.lightFont(11 * pixelScaleFactor)
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property int _globalFontRenderType: Text.NativeRendering

    function preselectDTS(dts) {
        ExtCalJS.setDatePickerFromString(dts)
    }

    // The current month with no day selected.
    function loadNow() {
        ExtCalJS.setDatePickerFromString("")
    }

    // Shows the month step months (1 or -1) after the one on show.
    function showMonthAfter(step) {
        var next = DateCalendar.monthStep(displayMonth, displayYear, step)
        displayMonth = next.month
        displayYear = next.year
        ExtCalJS.loadMonth(displayMonth, displayYear)
    }

    function doOp(opcode, operation) {
        ExtCalJS.doOp(opcode, operation)
    }

    FocusScope {
        id: contentArea

        anchors.fill: parent
        focus: true

        Item {
            id: calendarBox

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10 * aiCalendarPicker.pixelScaleFactor
            height: 280 * aiCalendarPicker.pixelScaleFactor

            XAComponents.DateNavBar {
                id: dateNavBox

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 10 * aiCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 10 * aiCalendarPicker.pixelScaleFactor
                pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                imageSuffix: aiCalendarPicker.hidpi
                text: aiCalendarPicker.currentMonth + " " + aiCalendarPicker.currentYear
                textColor: aiCalendarPicker.frameLabelColor
                font: aiCalendarPicker.navLabelFont
                renderType: aiCalendarPicker._globalFontRenderType

                onBack: aiCalendarPicker.showMonthAfter(-1)
                onToday: ExtCalJS.loadNow()
                onNext: aiCalendarPicker.showMonthAfter(1)
            }

            Column {
                id: column

                property real h: height / 6 - spacing * 5 / 6 - aiCalendarPicker.pixelScaleFactor

                anchors.fill: parent
                anchors.topMargin: 20 * aiCalendarPicker.pixelScaleFactor
                anchors.leftMargin: 2 * aiCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 2 * aiCalendarPicker.pixelScaleFactor
                spacing: 2 * aiCalendarPicker.pixelScaleFactor

                Grid {
                    id: labelgrid

                    property real w: column.width / columns - spacing * (columns - 1) / columns
                    property real h: column.h / 2

                    columns: 7
                    rows: 1
                    spacing: 1 * aiCalendarPicker.pixelScaleFactor

                    Repeater {
                        id: weekdayCells

                        model: 7

                        MapExtBarCalendarPickerButton {
                            objectName: "xlwd" + (index + 1)
                            width: labelgrid.w
                            height: labelgrid.h
                            buttonMode: false
                            enabled: false
                            pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                            filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                        }
                    }
                }

                Grid {
                    id: grid

                    property real w: column.width / columns - spacing * (columns - 1) / columns

                    objectName: "calendarDayGrid"
                    columns: 7
                    rows: 6
                    spacing: 1 * aiCalendarPicker.pixelScaleFactor

                    // Six weeks, Sunday first: xld<week 0-5><weekday 1-7>.
                    Repeater {
                        id: dayCells

                        model: 42

                        MapExtBarCalendarPickerButton {
                            objectName: "xld" + Math.floor(index / 7) + (index % 7 + 1)
                            width: grid.w
                            height: column.h
                            pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                            filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                        }
                    }
                }
            }
        }
    }
}
