import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// What both repeat rule pickers are: the repeat state and its rule text (see
// RepeatRule.js), and their controls under the kinds' strip, the interval row
// and the weekday, monthly and yearly lists, drawn and placed as their `look`
// says. Each picker names the kinds in its own words (`kindNames`).
Rectangle {
    id: repeatRulePicker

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
    // A click has built the pending rule since the last preset: a picker that
    // hands over its rule on request hands that one, else the preset itself.
    property bool builtSincePreset: false

    property real pixelScaleFactor: 1
    property string hidpi: RepeatRule.hidpiSuffix(pixelScaleFactor)
    readonly property RepeatPickerLook look: RepeatPickerLook {
        pixelScaleFactor: repeatRulePicker.pixelScaleFactor
    }

    signal repeatStringResultUpdated()

    function pad(number, length) {
        return RepeatRule.pad(number, length)
    }

    function updateDtsRepeatString() {
        RepeatRule.rebuild(repeatRulePicker)
    }

    // Called with each rule before it is read; a picker may trace it.
    function ruleArrives(rule) {
    }

    function readRule(rule) {
        ruleArrives(rule)
        RepeatRule.read(repeatRulePicker, rule, repeatSegmentControlRect, repeatDaySpecifierInputNumber,
                        repeatMonthlyCycleSegmentControl, repeatYearlyCycleSegmentControl)
    }

    // The kinds' names, in the order of RepeatRule.Kind; a picker translates them.
    function kindNames() {
        return ["None", "Daily", "Weekly", "Monthly", "Yearly"]
    }

    function periodWord(kind) {
        return [qsTr("Days"), qsTr("Weeks"), qsTr("Months"), qsTr("Years")][kind - RepeatRule.Kind.Daily]
    }

    color: "transparent"

    onDtsRepeatStringChanged: readRule(dtsRepeatString)

    ListModel {
        id: segmentModel

        // The names are the picker's, taken at the first call and kept.
        function i18n(index) {
            if (!i18n.text)
                i18n.text = repeatRulePicker.kindNames()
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
        id: contentPickerRect

        anchors.fill: parent
        anchors.leftMargin: look.contentLeftMargin
        anchors.bottomMargin: look.contentBottomMargin

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: look.ruleColor
            visible: look.showsRules
        }

        RepeatStrip {
            id: repeatSegmentControlRect

            gridName: "segmentGrid"
            anchors.top: parent.top
            anchors.topMargin: look.kindStripTop
            color: look.kindBandColor
            picker: repeatRulePicker
            inset: look.kindStripInset
            cellWidth: look.kindCellWidth > 0 ? look.kindCellWidth : Math.round(width / 5) - 1 * pixelScaleFactor
            model: segmentModel

            onCurrentIndexChanged: {
                if (currentIndex !== RepeatRule.Kind.None)
                    periodeQualifierText.text = repeatRulePicker.periodWord(currentIndex)
            }
        }

        Rectangle {
            id: repeatDaySpecifierControl

            objectName: "repeatDaySpecifierControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatSegmentControlRect.bottom
            height: 27 * pixelScaleFactor
            color: look.intervalBandColor
            clip: true
            visible: repeatSegmentControlRect.currentIndex !== RepeatRule.Kind.None

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 10 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                text: qsTr("Every")
                font: look.intervalFont
                color: look.intervalTextColor
            }

            RepeatStepButton {
                objectName: "repeatDaySpecifierButtonLeftControl"
                anchors.left: parent.left
                anchors.leftMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor
                label: "<"
                font: look.intervalFont
                textColor: look.intervalTextColor
                labelTop: look.lessArrowTop

                onClicked: RepeatRule.stepInterval(repeatRulePicker, repeatDaySpecifierInputNumber, -1)
            }

            Rectangle {
                anchors.horizontalCenter: look.fieldCentred ? parent.horizontalCenter : undefined
                anchors.left: look.fieldCentred ? undefined : parent.left
                anchors.leftMargin: 110 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: look.fieldWidth
                height: 21 * pixelScaleFactor
                color: look.fieldColor
                border.color: look.fieldBorderColor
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
                    font: look.fieldFont
                    color: look.fieldTextColor
                    text: repeatRulePicker.repeatInterval
                    enabled: false
                    cursorVisible: false
                    selectByMouse: true
                    selectionColor: "lightblue"
                }
            }

            RepeatStepButton {
                objectName: "repeatDaySpecifierButtonRightControl"
                anchors.right: parent.right
                anchors.rightMargin: 80 * pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 3 * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 21 * pixelScaleFactor
                label: ">"
                font: look.intervalFont
                textColor: look.intervalTextColor
                labelTop: look.moreArrowTop

                onClicked: RepeatRule.stepInterval(repeatRulePicker, repeatDaySpecifierInputNumber, 1)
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
                font: look.intervalFont
                color: look.intervalTextColor
            }
        }

        RepeatEntryList {
            objectName: "repeatWeeklyDetailControl"
            listName: "treeView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.topMargin: look.weekdayListGap
            anchors.bottom: parent.bottom
            visible: repeatSegmentControlRect.currentIndex === RepeatRule.Kind.Weekly
            picker: repeatRulePicker
            model: choices.weekdays
            entryProperty: RepeatRule.WeekdayPattern
        }

        RepeatStrip {
            id: repeatMonthlyCycleSegmentControl

            objectName: "repeatMonthlyCycleSegmentControl"
            gridName: "segmentGridMonthlyCycle"
            anchors.top: repeatDaySpecifierControl.bottom
            visible: repeatSegmentControlRect.currentIndex === RepeatRule.Kind.Monthly
            color: look.cycleBandColor
            picker: repeatRulePicker
            cycleOf: RepeatRule.Kind.Monthly
            inset: look.cycleStripInset
            cellWidth: look.cycleCellWidth > 0 ? look.cycleCellWidth : Math.round(width / 6)
            model: choices.cycles
        }

        RepeatEntryList {
            objectName: "repeatMonthlyDetailControl"
            listName: "treeViewMonthly"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatMonthlyCycleSegmentControl.bottom
            anchors.topMargin: look.cycleListGap
            anchors.bottom: parent.bottom
            visible: repeatSegmentControlRect.currentIndex === RepeatRule.Kind.Monthly
            picker: repeatRulePicker
            model: choices.dayChoices(repeatMonthlyCycleSegmentControl.currentIndex)
            entryProperty: "dayOfMonthCheck"
        }

        RepeatStrip {
            id: repeatYearlyCycleSegmentControl

            objectName: "repeatYearlyCycleSegmentControl"
            gridName: "segmentGridYearlyCycle"
            anchors.top: repeatDaySpecifierControl.bottom
            visible: repeatSegmentControlRect.currentIndex === RepeatRule.Kind.Yearly
            color: look.cycleBandColor
            picker: repeatRulePicker
            cycleOf: RepeatRule.Kind.Yearly
            inset: look.cycleStripInset
            cellWidth: look.cycleCellWidth > 0 ? look.cycleCellWidth : Math.round(width / 6)
            model: choices.cycles
        }

        // The month list beside the day list, each half the width.
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.topMargin: look.cycleListGap
            anchors.bottom: parent.bottom
            visible: repeatSegmentControlRect.currentIndex === RepeatRule.Kind.Yearly

            RepeatEntryList {
                objectName: "repeatMonthInYearlyDetailControl"
                listName: "treeViewMonthInYearly"
                anchors.left: parent.left
                height: parent.height
                width: Math.round(parent.width / 2)
                picker: repeatRulePicker
                model: choices.months
                entryProperty: "monthInYearCheck"
            }

            RepeatEntryList {
                objectName: "repeatYearlyDetailControl"
                listName: "treeViewYearly"
                anchors.right: parent.right
                height: parent.height
                width: Math.round(parent.width / 2)
                picker: repeatRulePicker
                model: choices.dayChoices(repeatYearlyCycleSegmentControl.currentIndex)
                entryProperty: "dayInYearCheck"
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: look.ruleColor
            visible: look.showsRules
        }
    }
}
