import QtQuick 2.7
import "LibraryLook.js" as Look

// The day heading of the calendar preview: the day of the month large at
// the left, the month and the weekday beside it. It reads its inputs from the
// cell loader that holds it and swallows left presses, so a heading is never
// selected or dragged; right presses reach the grid's context menu.
Rectangle {
    id: calendarGridSectionHeaderView

    color: backgroundColor

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: divisionLineColor
        visible: showHeaderTopDivisionLine
    }

    CalendarGridHeaderText {
        id: header_day_

        objectName: "header_day_"
        anchors.left: parent.left
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 32 * pixelScaleFactor
        text: itemDay
        horizontalAlignment: Text.AlignHCenter
        font: QtHandler ? QtHandler.thinFont(Number(sectionHeaderTagFontSize))
                        : Look.plainFont(Number(sectionHeaderTagFontSize))
    }

    CalendarGridHeaderText {
        objectName: "header_month_"
        anchors.left: header_day_.right
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 2 * pixelScaleFactor
        height: parent.height / 2
        text: itemMonth
        font: QtHandler ? QtHandler.lightFont(Number(sectionHeaderFontSize))
                        : Look.plainFont(Number(sectionHeaderFontSize))
    }

    CalendarGridHeaderText {
        objectName: "header_weekday_"
        anchors.left: header_day_.right
        anchors.leftMargin: sectionHeaderLeftInset
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * pixelScaleFactor
        height: parent.height / 2
        text: itemWeekday
        font: QtHandler ? QtHandler.lightFont(Number(sectionHeaderFontSize))
                        : Look.plainFont(Number(sectionHeaderFontSize))
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: divisionLineColor
        visible: showHeaderBottomDivisionLine
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }

    Component.onCompleted: log_.trace("QML CalendarGridSectionHeaderView loaded at", x + "," + y, "size:",
                                      width + "x" + height)

    LibraryLog {
        id: log_
    }
}
