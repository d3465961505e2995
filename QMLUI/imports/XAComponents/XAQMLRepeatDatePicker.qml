import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// The repeat pop-over's repeat rule picker. Its form presets the task's rule
// and hands every rule a click builds to the controller at once. The rule
// text and the state's arithmetic live in RepeatRule.js, shared with the
// inspector's in-place picker.
Item {
    id: xaqlmlRepeatDatePicker

    // The repeat state (see RepeatRule.js).
    property string dtsRepeatString: ""
    property string dtsRepeatChanged: ""
    property int repeaterTypeSegmentSelected: RepeatRule.defaults.repeaterTypeSegmentSelected
    property int repeatInterval: RepeatRule.defaults.repeatInterval
    property string weekdayCheckPattern: RepeatRule.defaults.weekdayCheckPattern
    property int monthlySegmentSelected: RepeatRule.defaults.monthlySegmentSelected
    property int dayOfMonthCheck: RepeatRule.defaults.dayOfMonthCheck
    property int yearlySegmentSelected: RepeatRule.defaults.yearlySegmentSelected
    property int monthInYearCheck: RepeatRule.defaults.monthInYearCheck
    property int dayInYearCheck: RepeatRule.defaults.dayInYearCheck
    property bool builtSincePreset: false

    property real pixelScaleFactor: 1
    property string hidpi: RepeatRule.hidpiSuffix(pixelScaleFactor)

    signal repeatStringResultUpdated()

    function pad(number, length) {
        return RepeatRule.pad(number, length)
    }

    function updateDtsRepeatString() {
        RepeatRule.rebuild(xaqlmlRepeatDatePicker)
    }

    function periodWord(kind) {
        return [qsTr("Days"), qsTr("Weeks"), qsTr("Months"), qsTr("Years")][kind - RepeatRule.Kind.Daily]
    }

    width: 250 * pixelScaleFactor
    height: 364 * pixelScaleFactor

    onDtsRepeatStringChanged: RepeatRule.read(xaqlmlRepeatDatePicker, dtsRepeatString, segmentGrid,
                                              repeatDaySpecifierInputNumber, segmentGridMonthlyCycle,
                                              segmentGridYearlyCycle)

    ListModel {
        id: segmentModel

        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
            return RepeatRule.entryName(i18n.text, index)
        }

        ListElement { name: "None" }
        ListElement { name: "Daily" }
        ListElement { name: "Weekly" }
        ListElement { name: "Monthly" }
        ListElement { name: "Yearly" }
    }

    RepeatChoices {
        id: choices
    }

    Item {
        id: repeatSegmentControl

        anchors.fill: parent

        Rectangle {
            id: repeatSegmentControlRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10 * pixelScaleFactor
            height: 25 * pixelScaleFactor
            color: "black"
            clip: true

            RepeatStrip {
                id: segmentGrid

                objectName: "segmentGrid"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                anchors.leftMargin: 2 * pixelScaleFactor
                anchors.rightMargin: 2 * pixelScaleFactor
                pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                cellWidth: 49 * pixelScaleFactor
                cellHeight: repeatSegmentControlRect.height - 4 * pixelScaleFactor
                model: segmentModel

                onCellClicked: RepeatRule.chooseKind(xaqlmlRepeatDatePicker, segmentGrid, index)
                onCurrentIndexChanged: {
                    if (currentIndex !== RepeatRule.Kind.None)
                        periodeQualifierText.text = xaqlmlRepeatDatePicker.periodWord(currentIndex)
                }
                onVisibleChanged: {
                    if (visible)
                        currentIndex = xaqlmlRepeatDatePicker.repeaterTypeSegmentSelected
                }
            }
        }
    }

    Item {
        id: repeatDaySpecifierControl

        objectName: "repeatDaySpecifierControl"
        anchors.fill: parent
        visible: segmentGrid.currentIndex !== RepeatRule.Kind.None

        Rectangle {
            id: repeatDaySpecifierControlRect

            property font rowFont: Qt.font({ family: "Open Sans", bold: true, pixelSize: 11 * pixelScaleFactor })

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 35 * pixelScaleFactor
            height: 27 * pixelScaleFactor
            color: "#191919"
            clip: true

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                text: qsTr("Every")
                font: repeatDaySpecifierControlRect.rowFont
                color: "white"
                smooth: true
            }

            Item {
                id: repeatDaySpecifierButtonLeftControl

                objectName: "repeatDaySpecifierButtonLeftControl"
                anchors.left: parent.left
                anchors.leftMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor

                MouseArea {
                    anchors.fill: parent
                    onClicked: RepeatRule.stepInterval(xaqlmlRepeatDatePicker, repeatDaySpecifierInputNumber, -1)
                }

                Rectangle {
                    id: repeatDaySpecifierButtonLeftControlRect

                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1
                    border.color: "white"
                    smooth: true
                    clip: true

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 4 * pixelScaleFactor
                        text: "<"
                        font: repeatDaySpecifierControlRect.rowFont
                        color: "white"
                        smooth: true
                    }
                }
            }

            Rectangle {
                id: repeatDaySpecifierInputNumberRect

                anchors.left: parent.left
                anchors.leftMargin: 110 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 30 * pixelScaleFactor
                height: 21 * pixelScaleFactor
                color: "black"
                border.color: "white"
                border.width: 1

                TextInput {
                    id: repeatDaySpecifierInputNumber

                    objectName: "repeatDaySpecifierInputNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: 2 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * pixelScaleFactor
                    horizontalAlignment: TextInput.AlignHCenter
                    font.pixelSize: 11 * pixelScaleFactor
                    color: "#ffffff"
                    text: xaqlmlRepeatDatePicker.repeatInterval
                    enabled: false
                    cursorVisible: false
                    selectByMouse: true
                    selectionColor: "lightblue"
                }
            }

            Item {
                id: repeatDaySpecifierButtonRightControl

                objectName: "repeatDaySpecifierButtonRightControl"
                anchors.right: parent.right
                anchors.rightMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor

                MouseArea {
                    anchors.fill: parent
                    onClicked: RepeatRule.stepInterval(xaqlmlRepeatDatePicker, repeatDaySpecifierInputNumber, 1)
                }

                Rectangle {
                    id: repeatDaySpecifierButtonRightControlRect

                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1
                    border.color: "white"
                    smooth: true
                    clip: true

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 5 * pixelScaleFactor
                        text: ">"
                        font: repeatDaySpecifierControlRect.rowFont
                        color: "white"
                        smooth: true
                    }
                }
            }

            Text {
                id: periodeQualifierText

                objectName: "periodeQualifierText"
                anchors.right: parent.right
                anchors.rightMargin: 10 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                text: qsTr("Day")
                font: repeatDaySpecifierControlRect.rowFont
                color: "white"
                smooth: true
            }
        }
    }

    Item {
        id: repeatWeeklyDetailControl

        objectName: "repeatWeeklyDetailControl"
        anchors.fill: parent
        anchors.topMargin: 70 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Weekly

        Rectangle {
            id: repeatWeeklyDetailControlRect

            anchors.fill: parent
            anchors.leftMargin: 10 * pixelScaleFactor
            anchors.rightMargin: 10 * pixelScaleFactor
            radius: 10
            color: "transparent"
            clip: true

            ListView {
                id: treeView

                objectName: "treeView"
                anchors.fill: parent
                model: choices.weekdays
                delegate: RepeatCheckRow {
                    width: treeView.width
                    pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                    checked: xaqlmlRepeatDatePicker.weekdayCheckPattern.charAt(index) === "1"
                    text: treeView.model.i18n(index)
                    onClicked: RepeatRule.toggleWeekday(xaqlmlRepeatDatePicker, index)
                }
            }
        }
    }

    Item {
        id: repeatMonthlyCycleSegmentControl

        objectName: "repeatMonthlyCycleSegmentControl"
        anchors.fill: parent
        anchors.topMargin: 52 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Monthly

        Rectangle {
            id: repeatMonthlyCycleSegmentControlRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10 * pixelScaleFactor
            height: 25 * pixelScaleFactor
            color: "#191919"
            clip: true

            RepeatStrip {
                id: segmentGridMonthlyCycle

                objectName: "segmentGridMonthlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.rightMargin: 4 * pixelScaleFactor
                pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                cellWidth: 40 * pixelScaleFactor
                cellHeight: repeatMonthlyCycleSegmentControlRect.height - 4 * pixelScaleFactor
                model: choices.cycles

                onCellClicked: RepeatRule.chooseCycle(xaqlmlRepeatDatePicker, segmentGridMonthlyCycle, index,
                                                      "monthlySegmentSelected", "dayOfMonthCheck")
                onCurrentIndexChanged: treeViewMonthly.model = currentIndex === RepeatRule.DayCycle ? choices.daysOfMonth
                                                                                                    : choices.weekdays
                onVisibleChanged: {
                    if (visible)
                        currentIndex = xaqlmlRepeatDatePicker.monthlySegmentSelected
                }
            }
        }
    }

    Item {
        id: repeatMonthlyDetailControl

        objectName: "repeatMonthlyDetailControl"
        anchors.fill: parent
        anchors.topMargin: 90 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Monthly

        Rectangle {
            id: repeatMonthlyDetailControlRect

            anchors.fill: parent
            anchors.leftMargin: 10 * pixelScaleFactor
            anchors.rightMargin: 10 * pixelScaleFactor
            radius: 10
            color: "transparent"
            clip: true

            ListView {
                id: treeViewMonthly

                objectName: "treeViewMonthly"
                anchors.fill: parent
                model: choices.daysOfMonth
                delegate: RepeatCheckRow {
                    width: treeViewMonthly.width
                    pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                    checked: xaqlmlRepeatDatePicker.dayOfMonthCheck === index + 1
                    text: treeViewMonthly.model.i18n(index)
                    onClicked: RepeatRule.chooseEntry(xaqlmlRepeatDatePicker, "dayOfMonthCheck", index)
                }
            }
        }
    }

    Item {
        id: repeatYearlyCycleSegmentControl

        objectName: "repeatYearlyCycleSegmentControl"
        anchors.fill: parent
        anchors.topMargin: 52 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

        Rectangle {
            id: repeatYearlyCycleSegmentControlRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10 * pixelScaleFactor
            height: 25 * pixelScaleFactor
            color: "#191919"
            clip: true

            RepeatStrip {
                id: segmentGridYearlyCycle

                objectName: "segmentGridYearlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * pixelScaleFactor
                anchors.leftMargin: 4 * pixelScaleFactor
                anchors.rightMargin: 4 * pixelScaleFactor
                pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                cellWidth: 40 * pixelScaleFactor
                cellHeight: repeatYearlyCycleSegmentControlRect.height - 4 * pixelScaleFactor
                model: choices.cycles

                onCellClicked: RepeatRule.chooseCycle(xaqlmlRepeatDatePicker, segmentGridYearlyCycle, index,
                                                      "yearlySegmentSelected", "dayInYearCheck")
                onCurrentIndexChanged: treeViewYearly.model = currentIndex === RepeatRule.DayCycle ? choices.daysOfMonth
                                                                                                   : choices.weekdays
                onVisibleChanged: {
                    if (visible)
                        currentIndex = xaqlmlRepeatDatePicker.yearlySegmentSelected
                }
            }
        }
    }

    Item {
        id: repeatMonthInYearlyDetailControl

        objectName: "repeatMonthInYearlyDetailControl"
        anchors.fill: parent
        anchors.topMargin: 90 * pixelScaleFactor
        anchors.rightMargin: 125 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

        Rectangle {
            id: repeatMonthInYearlyDetailControlRect

            anchors.fill: parent
            anchors.leftMargin: 10 * pixelScaleFactor
            anchors.rightMargin: 10 * pixelScaleFactor
            radius: 10
            color: "transparent"
            clip: true

            ListView {
                id: treeViewMonthInYearly

                objectName: "treeViewMonthInYearly"
                anchors.fill: parent
                model: choices.months
                delegate: RepeatCheckRow {
                    width: treeViewMonthInYearly.width
                    pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                    checked: xaqlmlRepeatDatePicker.monthInYearCheck === index + 1
                    text: treeViewMonthInYearly.model.i18n(index)
                    onClicked: RepeatRule.chooseEntry(xaqlmlRepeatDatePicker, "monthInYearCheck", index)
                }
            }
        }
    }

    Item {
        id: repeatYearlyDetailControl

        objectName: "repeatYearlyDetailControl"
        anchors.fill: parent
        anchors.topMargin: 90 * pixelScaleFactor
        anchors.leftMargin: 125 * pixelScaleFactor
        visible: segmentGrid.currentIndex === RepeatRule.Kind.Yearly

        Rectangle {
            id: repeatYearlyDetailControlRect

            anchors.fill: parent
            anchors.leftMargin: 10 * pixelScaleFactor
            anchors.rightMargin: 10 * pixelScaleFactor
            radius: 10
            color: "transparent"
            clip: true

            ListView {
                id: treeViewYearly

                objectName: "treeViewYearly"
                anchors.fill: parent
                model: choices.daysOfMonth
                delegate: RepeatCheckRow {
                    width: treeViewYearly.width
                    pixelScaleFactor: xaqlmlRepeatDatePicker.pixelScaleFactor
                    checked: xaqlmlRepeatDatePicker.dayInYearCheck === index + 1
                    text: treeViewYearly.model.i18n(index)
                    onClicked: RepeatRule.chooseEntry(xaqlmlRepeatDatePicker, "dayInYearCheck", index)
                }
            }
        }
    }
}
