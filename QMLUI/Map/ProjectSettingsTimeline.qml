import QtQml 2.12
import QtQuick 2.7
import "InspectorPreviewLines.js" as PreviewLines

// The timeline section of the project settings inspector: the review, start
// and end dates as preview lines, and the month calendar that sets or clears
// the start or the end date in place. The controller stores the day picked
// and loads the inspector again.
Item {
    id: extInspectorTimeline

    property Item inspector: null
    property int timelineEntries: 0
    property bool inPlacePickerVisible: false
    // 0 the start date, 1 the end date.
    property int inPlacePickerActive: 0
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    function load() {
        var review = inspector.projectReviewDTS
        var start = inspector.projectStartDTS
        var end = inspector.projectEndDTS
        timelineEntries = PreviewLines.stack(
                    [[extInspectorTimelineNextReviewPreviewLabel, review.length > 0, qsTr("Review: ") + review],
                     [extInspectorTimelineStartPreviewLabel, start.length > 0, qsTr("Start: ") + start],
                     [extInspectorTimelineEndPreviewLabel, end.length > 0, qsTr("End: ") + end]], 14 * scale_)
        extInspectorTimelineLabel.color = timelineEntries > 0 ? inspector.activatedTextColor
                                                              : inspector.deactivatedTextColor
        extInspectorTimelineLabel.text = qsTr("Timeline")
        if (inPlacePickerVisible)
            showPickedDate_()
    }

    // The open calendar goes to the date it edits, or to today without one.
    function showPickedDate_() {
        if (inPlacePickerActive === 0)
            goToDate_(inspector.projectStartDTS, inspector.projectStartYear, inspector.projectStartMonth,
                      inspector.projectStartDay)
        else if (inPlacePickerActive === 1)
            goToDate_(inspector.projectEndDTS, inspector.projectEndYear, inspector.projectEndMonth,
                      inspector.projectEndDay)
    }

    function goToDate_(shown, year, month, day) {
        if (shown === "")
            extInspectorTimelineInPlacePickerCalendar.goToToday()
        else
            extInspectorTimelineInPlacePickerCalendar.goToDate(year, month, day)
    }

    function sectionClicked() {
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            inPlacePickerActive = 0
        inspector.scrollView.autoScrollToTop(extInspectorTimeline)
        if (inPlacePickerVisible && inPlacePickerActive === 0)
            showPickedDate_()
    }

    // The start (0) or end (1) button: a second click closes the calendar,
    // the other button switches it to its own date.
    function dateButtonClicked(active) {
        QtHandler.endEdit(true)
        console.debug(log_, active === 0 ? "TOGGLE CALENDAR FOR START_DT" : "TOGGLE CALENDAR FOR END_DT")
        if (inPlacePickerActive === active) {
            inPlacePickerVisible = !inPlacePickerVisible
        } else {
            inPlacePickerActive = active
            inPlacePickerVisible = true
            inspector.scrollView.autoScrollToTop(extInspectorTimeline)
        }
        if (inPlacePickerVisible && inPlacePickerActive === active)
            showPickedDate_()
    }

    objectName: "extInspectorTimeline"
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: (inspector ? inspector.labelLineHeight : 32)
            + (inPlacePickerVisible ? 220 * scale_ : timelineEntries > 0 ? (4 + 14 * timelineEntries) * scale_ : 0)
    focus: true

    InspectorToolTipArea {
        objectName: "extInspectorTimelineMouseArea"
        inspector: extInspectorTimeline.inspector
        text: qsTr("<b>Timeline - Start Date</b><br/>Set the start date for this project.")
        scrolled: true
        onClicked: extInspectorTimeline.sectionClicked()
    }

    Rectangle {
        id: extInspectorTimelineLabelFrame

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.labelLineHeight : 32
        color: "transparent"

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * extInspectorTimeline.scale_
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * extInspectorTimeline.scale_
            height: 24 * extInspectorTimeline.scale_
            source: "pics/timeline" + (extInspectorTimeline.scale_ < 2 ? "" : "@2x") + ".png"
        }

        Text {
            id: extInspectorTimelineLabel

            objectName: "extInspectorTimelineLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * extInspectorTimeline.scale_
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorTimeline.scale_
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.labelFont : Qt.font({"pixelSize": 13})
            renderType: extInspectorTimeline.inspector ? extInspectorTimeline.inspector._globalFontRenderType
                                                       : Text.NativeRendering
        }

        InspectorToolTipButton {
            id: extInspectorStartDatePicker

            objectName: "extInspectorStartDatePicker"
            inspector: extInspectorTimeline.inspector
            anchors.right: extInspectorEndDatePicker.left
            anchors.rightMargin: 2 * extInspectorTimeline.scale_
            iconName: "PickerTabStart14px"
            onClicked: extInspectorTimeline.dateButtonClicked(0)
            toolTipText: qsTr("<b>Start Date</b><br/>Set the start date for this project.")
            toolTipOffsetX: extInspectorTimelineLabelFrame.x
            toolTipOffsetY: extInspectorTimelineLabelFrame.y + extInspectorTimeline.y
        }

        InspectorToolTipButton {
            id: extInspectorEndDatePicker

            objectName: "extInspectorEndDatePicker"
            inspector: extInspectorTimeline.inspector
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorTimeline.scale_
            iconName: "PickerTabEnd14px"
            onClicked: extInspectorTimeline.dateButtonClicked(1)
            toolTipText: qsTr("<b>End Date</b><br/>Set the planned end date for this project.")
            toolTipOffsetX: extInspectorTimelineLabelFrame.x
            toolTipOffsetY: extInspectorTimelineLabelFrame.y + extInspectorTimeline.y
        }

        InspectorPickerTriangle {
            objectName: "extInspectorTimelinePickerTriangle"
            inspector: extInspectorTimeline.inspector
            button: [extInspectorStartDatePicker, extInspectorEndDatePicker][extInspectorTimeline.inPlacePickerActive]
                    || null
            visible: extInspectorTimeline.inPlacePickerVisible
        }
    }

    Item {
        id: extInspectorTimelinePreviewFrame

        objectName: "extInspectorTimelinePreviewFrame"
        anchors.top: extInspectorTimelineLabelFrame.bottom
        anchors.topMargin: -4 * extInspectorTimeline.scale_
        anchors.left: parent.left
        anchors.leftMargin: 44 * extInspectorTimeline.scale_
        anchors.right: parent.right
        anchors.rightMargin: 8 * extInspectorTimeline.scale_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * extInspectorTimeline.scale_
        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

        InspectorPreviewLine {
            id: extInspectorTimelineNextReviewPreviewLabel

            objectName: "extInspectorTimelineNextReviewPreviewLabel"
            inspector: extInspectorTimeline.inspector
        }

        InspectorPreviewLine {
            id: extInspectorTimelineStartPreviewLabel

            objectName: "extInspectorTimelineStartPreviewLabel"
            inspector: extInspectorTimeline.inspector
        }

        InspectorPreviewLine {
            id: extInspectorTimelineEndPreviewLabel

            objectName: "extInspectorTimelineEndPreviewLabel"
            inspector: extInspectorTimeline.inspector
        }
    }

    Item {
        id: extInspectorTimelineInPlacePicker

        objectName: "extInspectorTimelineInPlacePicker"
        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                              : extInspectorTimelineLabelFrame.bottom
        anchors.topMargin: -1 * extInspectorTimeline.scale_
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorTimeline.inPlacePickerVisible
                 && (extInspectorTimeline.inPlacePickerActive === 0 || extInspectorTimeline.inPlacePickerActive === 1)

        // A click between the calendar's days keeps it open.
        MouseArea {
            anchors.fill: parent
        }

        InspectorPickerTopLine {
            inspector: extInspectorTimeline.inspector
        }

        PickerCalendarDate {
            id: extInspectorTimelineInPlacePickerCalendar

            objectName: "extInspectorTimelineInPlacePickerCalendar"
            anchors.fill: parent
            anchors.topMargin: 1
            fieldIndex: ["start_dt", "end_dt"][extInspectorTimeline.inPlacePickerActive] || ""
            pixelScaleFactor: extInspectorTimeline.scale_
            labelFontSize: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.labelFontSize : 13
            color: "transparent"
            styleColor: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.divisionLineColor : "#c8c7cc"
            markerTextColor: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.markerTextColor
                                                            : "#2b6cb0"
            activatedTextColor: extInspectorTimeline.inspector ? extInspectorTimeline.inspector.activatedTextColor
                                                               : "black"

            onCalendarPickerSetDate: QtHandler.calendarPickerProjectSetDate(fieldIndex, dateYear, dateMonth, dateDay)
            onCalendarPickerClearDate: QtHandler.calendarPickerProjectClearDate(fieldIndex)
        }
    }

    InspectorDivisionLine {
        inspector: extInspectorTimeline.inspector
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
