import QtQuick 2.7
import "MapExtCalendarPickerJS.js" as ExtCalJS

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

            Item {
                id: dateNavBox

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 10 * aiCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 10 * aiCalendarPicker.pixelScaleFactor
                height: 24 * aiCalendarPicker.pixelScaleFactor

                MapExtBarCalendarNavButton {
                    id: dateNavLeft

                    objectName: "dateNavLeft"
                    x: 0
                    pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                    source: "pics/CalendarBackButton12px" + aiCalendarPicker.hidpi + ".png"
                    onClicked: {
                        if (aiCalendarPicker.displayMonth > 1) {
                            aiCalendarPicker.displayMonth = aiCalendarPicker.displayMonth - 1
                        } else {
                            aiCalendarPicker.displayYear = aiCalendarPicker.displayYear - 1
                            aiCalendarPicker.displayMonth = 12
                        }
                        ExtCalJS.loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
                    }
                }

                MapExtBarCalendarNavButton {
                    id: dateNavToday

                    objectName: "dateNavToday"
                    x: 14 * aiCalendarPicker.pixelScaleFactor
                    pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                    source: "pics/CalendarTodayButton12px" + aiCalendarPicker.hidpi + ".png"
                    onClicked: ExtCalJS.loadNow()
                }

                MapExtBarCalendarNavButton {
                    id: dateNavRight

                    objectName: "dateNavRight"
                    x: 28 * aiCalendarPicker.pixelScaleFactor
                    pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                    source: "pics/CalendarNextButton12px" + aiCalendarPicker.hidpi + ".png"
                    onClicked: {
                        if (aiCalendarPicker.displayMonth < 12) {
                            aiCalendarPicker.displayMonth = aiCalendarPicker.displayMonth + 1
                        } else {
                            aiCalendarPicker.displayYear = aiCalendarPicker.displayYear + 1
                            aiCalendarPicker.displayMonth = 1
                        }
                        ExtCalJS.loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
                    }
                }

                Text {
                    id: dateNavLabel

                    objectName: "dateNavLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 40 * aiCalendarPicker.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 20 * aiCalendarPicker.pixelScaleFactor
                    text: aiCalendarPicker.currentMonth + " " + aiCalendarPicker.currentYear
                    color: aiCalendarPicker.frameLabelColor
                    font: aiCalendarPicker.navLabelFont
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    renderType: aiCalendarPicker._globalFontRenderType
                }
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

                    MapExtBarCalendarPickerButton {
                        id: xlwd1

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd2

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd3

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd4

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd5

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd6

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xlwd7

                        width: labelgrid.w
                        height: labelgrid.h
                        buttonMode: false
                        enabled: false
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }
                }

                Grid {
                    id: grid

                    property real w: column.width / columns - spacing * (columns - 1) / columns

                    objectName: "calendarDayGrid"
                    columns: 7
                    rows: 6
                    spacing: 1 * aiCalendarPicker.pixelScaleFactor

                    MapExtBarCalendarPickerButton {
                        id: xld01

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld02

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld03

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld04

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld05

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld06

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld07

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld11

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld12

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld13

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld14

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld15

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld16

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld17

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld21

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld22

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld23

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld24

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld25

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld26

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld27

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld31

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld32

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld33

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld34

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld35

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld36

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld37

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld41

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld42

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld43

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld44

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld45

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld46

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld47

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld51

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld52

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld53

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld54

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld55

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld56

                        width: grid.w
                        height: column.h
                        pixelScaleFactor: aiCalendarPicker.pixelScaleFactor
                        filterBarDarkUIStyle: aiCalendarPicker.filterBarDarkUIStyle
                    }

                    MapExtBarCalendarPickerButton {
                        id: xld57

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
