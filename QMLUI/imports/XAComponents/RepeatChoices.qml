import QtQuick 2.7
import "RepeatRule.js" as RepeatRule

// The lists the repeat pickers choose from besides the repeat kinds: the
// weekdays, the months, the days of the month and the cycles of a month,
// each with the role `name`. A list's i18n(index) gives an entry's
// translated name; the names are translated once, at the first call, and
// kept on the function.
QtObject {
    id: repeatChoices

    readonly property ListModel weekdays: ListModel {
        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("Sunday"), qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"), qsTr("Thursday"),
                             qsTr("Friday"), qsTr("Saturday")]
            return RepeatRule.entryName(i18n.text, index)
        }

        ListElement { name: "Sunday" }
        ListElement { name: "Monday" }
        ListElement { name: "Tuesday" }
        ListElement { name: "Wednesday" }
        ListElement { name: "Thursday" }
        ListElement { name: "Friday" }
        ListElement { name: "Saturday" }
    }

    readonly property ListModel months: ListModel {
        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"),
                             qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
                             qsTr("November"), qsTr("December")]
            return RepeatRule.entryName(i18n.text, index)
        }

        ListElement { name: "January" }
        ListElement { name: "February" }
        ListElement { name: "March" }
        ListElement { name: "April" }
        ListElement { name: "May" }
        ListElement { name: "June" }
        ListElement { name: "July" }
        ListElement { name: "August" }
        ListElement { name: "September" }
        ListElement { name: "October" }
        ListElement { name: "November" }
        ListElement { name: "December" }
    }

    // The days of the month keep their numbers in every language.
    readonly property ListModel daysOfMonth: ListModel {
        id: dayOfMonthModel

        function i18n(index) {
            if (!i18n.text)
                i18n.text = RepeatRule.dayNames()
            return RepeatRule.entryName(i18n.text, index)
        }

        Component.onCompleted: RepeatRule.fillWithDays(dayOfMonthModel)
    }

    readonly property ListModel cycles: ListModel {
        function i18n(index) {
            if (!i18n.text)
                i18n.text = [qsTr("Day"), qsTr("1st"), qsTr("2nd"), qsTr("3rd"), qsTr("4th"), qsTr("5th")]
            return RepeatRule.entryName(i18n.text, index)
        }

        ListElement { name: "Day" }
        ListElement { name: "1st" }
        ListElement { name: "2nd" }
        ListElement { name: "3rd" }
        ListElement { name: "4th" }
        ListElement { name: "5th" }
    }

    // The list of a monthly or yearly rule's days under a cycle: the days of
    // the month, or the weekdays for the n-th weekday.
    function dayChoices(cycle) {
        return cycle === RepeatRule.DayCycle ? daysOfMonth : weekdays
    }
}
