import QtQuick 2.7
import com.zanderwick.XAPopOverItem 1.0
import "imports/XAComponents"
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "AICalendarPickerJS.js" as XACalJS
import "imports/XAComponents/DateCalendar.js" as DateCalendar

// The date pop-over's form: three tabs for the next review, start and due
// dates, a month calendar and a clock. Every pick goes to QtHandler at once;
// the form never closes the pop-over.
Rectangle {
    id: aiCalendarPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property alias selectedTab: segmentGrid.currentIndex
    property string sqlDTS1: qtSqlDTS1
    property string sqlDTS2: qtSqlDTS2
    property string sqlDTS3: qtSqlDTS3
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    property bool enabled: true
    property string theTime: "00:00:00"
    // What the script library reaches through the form.
    readonly property alias segmentGrid: segmentGrid
    readonly property alias timePicker: timePicker
    readonly property alias footerLabel: footerLabel
    readonly property var handler: QtHandler
    // Set once the buttons exist: the tab strip reports its first index before.
    property bool built: false

    function onPresetValuesCompleted() {
        sqlDTS1 = qtSqlDTS1
        sqlDTS2 = qtSqlDTS2
        sqlDTS3 = qtSqlDTS3
    }

    function selectTab(tab) {
        segmentGrid.currentIndex = tab
        XACalJS.updatePickerByIndexSelected(aiCalendarPicker)
    }

    function selectNextReviewDate() {
        selectTab(0)
    }

    function selectStartDate() {
        selectTab(1)
    }

    function selectDueDate() {
        selectTab(2)
    }

    function doOp(opcode, operation) {
        XACalJS.doOp(aiCalendarPicker, opcode, operation)
    }

    function heading(position) {
        return headings.itemAt(position)
    }

    function dayButton(position) {
        return days.itemAt(position)
    }

    function hourButton(position) {
        return position < 12 ? amHours.itemAt(position) : pmHours.itemAt(position - 12)
    }

    // The minute grid shows 0, 10, ... 50 on its first row and 5, 15, ... 55
    // on its second: position j sits in column j / 2 of row j % 2.
    function minuteButton(position) {
        return minutes.itemAt((position % 2) * 6 + Math.floor(position / 2))
    }

    // Shows the month step months (1 or -1) after the one on show.
    function showMonthAfter(step) {
        var next = DateCalendar.monthStep(displayMonth, displayYear, step)
        displayMonth = next.month
        displayYear = next.year
        XACalJS.loadMonth(aiCalendarPicker, displayMonth, displayYear)
    }

    function showPreviousMonth() {
        showMonthAfter(-1)
    }

    function showNextMonth() {
        showMonthAfter(1)
    }

    color: "transparent"

    // Each showing hands the keys to the tab strip, whose arrows switch tabs.
    onWindowGotFocusChanged: {
        segmentGrid.focus = true
        segmentGrid.forceActiveFocus()
    }

    Component.onCompleted: {
        XACalJS.buildClock(aiCalendarPicker)
        built = true
        selectTab(0)
    }

    PopOverFormFrame {
        direction: aiCalendarPicker.pickerDirection
        showHandle: aiCalendarPicker.pickerShowHandle
        marginScale: aiCalendarPicker.pixelScaleFactor
        color: "black"

        FocusScope {
            id: contentArea

            readonly property real s: aiCalendarPicker.pixelScaleFactor

            anchors.fill: parent
            focus: true

            ListModel {
                id: dateSelectionModel

                function i18n(index) {
                    if (!i18n.labels)
                        i18n.labels = [qsTr("Next Review"), qsTr("Start Date"), qsTr("Due Date")]
                    return i18n.labels[index]
                }

                ListElement { name: "Next Review" }
                ListElement { name: "Start Date" }
                ListElement { name: "Due Date" }
            }

            Item {
                id: repeatSegmentControl

                anchors.fill: parent

                Rectangle {
                    id: repeatSegmentControlRect

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 25 * contentArea.s
                    color: "black"
                    clip: true

                    GridView {
                        id: segmentGrid

                        objectName: "segmentGrid"
                        anchors.fill: parent
                        anchors.topMargin: 1 * contentArea.s
                        anchors.leftMargin: 2 * contentArea.s
                        anchors.rightMargin: 2 * contentArea.s
                        cellWidth: (aiCalendarPicker.width - 5 * contentArea.s) / 3
                        cellHeight: height - 4 * contentArea.s
                        interactive: false
                        model: dateSelectionModel
                        delegate: segmentCellDelegate
                        highlight: Rectangle {
                            color: "#40ffffff"
                            radius: 1
                            smooth: true
                            border.color: "white"
                            border.width: 1 * contentArea.s
                        }

                        onCurrentIndexChanged: {
                            if (aiCalendarPicker.built)
                                XACalJS.updatePickerByIndexSelected(aiCalendarPicker)
                        }
                    }

                    Component {
                        id: segmentCellDelegate

                        Item {
                            id: segmentCellDelegateItem

                            width: segmentGrid.cellWidth
                            height: segmentGrid.cellHeight

                            MouseArea {
                                anchors.fill: parent
                                onClicked: segmentGrid.currentIndex = index
                            }

                            Item {
                                id: segmentCellDelegateColumn

                                anchors.fill: parent
                                anchors.topMargin: 2 * contentArea.s
                                anchors.bottomMargin: 2 * contentArea.s
                                anchors.leftMargin: 1 * contentArea.s
                                anchors.rightMargin: 1 * contentArea.s

                                Text {
                                    anchors.centerIn: parent
                                    text: dateSelectionModel.i18n(index)
                                    font.family: "Open Sans"
                                    font.bold: true
                                    font.pixelSize: 11 * contentArea.s
                                    color: "white"
                                    smooth: true
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: contentRectangle

                anchors.fill: parent
                anchors.topMargin: 25 * contentArea.s
                radius: 0
                smooth: true
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#222222" }
                    GradientStop { position: 0.5; color: "#3f3b3c" }
                    GradientStop { position: 1.0; color: "#222222" }
                }

                Item {
                    id: calendarBox

                    x: 6 * contentArea.s
                    y: 10 * contentArea.s
                    width: 180 * contentArea.s
                    height: 170 * contentArea.s

                    DateNavBar {
                        id: dateNavBox

                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.leftMargin: 10 * contentArea.s
                        anchors.rightMargin: 10 * contentArea.s
                        pixelScaleFactor: contentArea.s
                        glyphs: true
                        buttonTop: 4 * contentArea.s
                        text: aiCalendarPicker.currentMonth + " " + aiCalendarPicker.currentYear
                        font: Qt.font({family: "Open Sans", bold: true, pixelSize: 11 * contentArea.s})

                        onBack: aiCalendarPicker.showPreviousMonth()
                        onToday: XACalJS.loadNow(aiCalendarPicker)
                        onNext: aiCalendarPicker.showNextMonth()
                    }

                    Column {
                        id: box

                        anchors.fill: parent
                        anchors.topMargin: 20 * contentArea.s
                        anchors.leftMargin: 6 * contentArea.s
                        anchors.rightMargin: 6 * contentArea.s
                        spacing: 8 * contentArea.s

                        Column {
                            id: column

                            property real h: box.height / 6 - spacing * 5 / 6 - 1 * contentArea.s

                            spacing: 2 * contentArea.s

                            Grid {
                                id: grid

                                property real w: box.width / columns - spacing * (columns - 1) / columns

                                rows: 7
                                columns: 7
                                spacing: 0

                                Repeater {
                                    id: headings

                                    model: 7

                                    XAQMLDatePickerButton {
                                        objectName: "xlwd" + (index + 1)
                                        width: grid.w
                                        height: column.h
                                        buttonMode: false
                                        enabled: false
                                        font.bold: true
                                    }
                                }

                                Repeater {
                                    id: days

                                    model: 42

                                    XAQMLDatePickerButton {
                                        objectName: "xld" + Math.floor(index / 7) + (index % 7 + 1)
                                        width: grid.w
                                        height: column.h
                                    }
                                }
                            }
                        }
                    }
                }

                XAVDivisionLine {
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * contentArea.s
                    x: 198 * contentArea.s
                }

                Rectangle {
                    id: timePickerFrame

                    anchors.right: parent.right
                    anchors.rightMargin: 5 * contentArea.s
                    anchors.top: parent.top
                    anchors.topMargin: 6 * contentArea.s
                    width: 180 * contentArea.s
                    height: 170 * contentArea.s
                    color: "transparent"

                    Rectangle {
                        id: timePickerOnOffSwitch

                        objectName: "timePickerOnOffSwitch"
                        width: 42 * contentArea.s
                        height: 22 * contentArea.s
                        border.color: "white"
                        border.width: 1 * contentArea.s
                        radius: Qt.platform.os === "osx" ? height : 0
                        color: timePicker.enabled ? "green" : "transparent"

                        Rectangle {
                            id: timePickerLeftOffMarker

                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.height
                            color: "white"
                            border.color: "transparent"
                            border.width: 2 * contentArea.s
                            radius: parent.radius
                            visible: !timePicker.enabled
                        }

                        Rectangle {
                            id: timePickerRightOnMarker

                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.height
                            color: "white"
                            border.color: "transparent"
                            border.width: 2 * contentArea.s
                            radius: parent.radius
                            visible: timePicker.enabled
                        }

                        MouseArea {
                            id: timePickerOnOffSwitchMA

                            anchors.fill: parent
                            onClicked: {
                                timePicker.enabled = !timePicker.enabled
                                XACalJS.switchTimeSelection(aiCalendarPicker, timePicker.enabled)
                            }
                        }
                    }

                    Rectangle {
                        id: timePicker

                        // Whether the picked date carries a time of day; input stays on.
                        property bool enabled: true

                        anchors.fill: parent
                        anchors.topMargin: 34 * contentArea.s
                        color: "transparent"

                        CalendarClockGrid {
                            id: amHours

                            anchors.left: parent.left
                            anchors.right: parent.right
                            y: 0
                            names: ["xlt01", "xlt02", "xlt03", "xlt04", "xlt05", "xlt06",
                                    "xlt11", "xlt12", "xlt13", "xlt14", "xlt15", "xlt16"]
                            cellWidth: grid.w
                            cellHeight: column.h
                            label: qsTr("AM")
                            pixelScaleFactor: contentArea.s
                        }

                        CalendarClockGrid {
                            id: pmHours

                            anchors.left: parent.left
                            anchors.right: parent.right
                            y: 2 * grid.w
                            names: ["xlt21", "xlt22", "xlt23", "xlt24", "xlt25", "xlt26",
                                    "xlt31", "xlt32", "xlt33", "xlt34", "xlt35", "xlt36"]
                            cellWidth: grid.w
                            cellHeight: column.h
                            label: qsTr("PM")
                            pixelScaleFactor: contentArea.s
                        }

                        CalendarClockGrid {
                            id: minutes

                            anchors.left: parent.left
                            anchors.right: parent.right
                            y: 4 * grid.w
                            names: ["xlm01", "xlm02", "xlm03", "xlm04", "xlm05", "xlm06",
                                    "xlm11", "xlm12", "xlm13", "xlm14", "xlm15", "xlm16"]
                            cellWidth: grid.w
                            cellHeight: column.h
                            label: qsTr("Min")
                            pixelScaleFactor: contentArea.s
                        }
                    }
                }
            }

            XAHDivisionLine {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 23 * contentArea.s
            }

            DateNavButton {
                id: titlebarCloseImage

                objectName: "titlebarCloseImage"
                anchors.right: parent.right
                anchors.rightMargin: 3 * contentArea.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2 * contentArea.s
                width: 19 * contentArea.s
                height: 18 * contentArea.s
                pixelScaleFactor: contentArea.s
                glyph: "\u00d7"
                onClicked: XACalJS.dateDeselected(aiCalendarPicker)
            }

            Rectangle {
                id: timePickerFooter

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 25 * contentArea.s
                anchors.rightMargin: 25 * contentArea.s
                height: 20 * contentArea.s
                color: "transparent"

                Text {
                    id: footerLabel

                    objectName: "footerLabel"
                    anchors.fill: parent
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 11 * contentArea.s
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
