import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The timeline section of the task inspector: start, end, duration and
// progress, with their pickers in place or as pop-overs.
Item {
    id: extInspectorTimeline

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property int timelineEntries: 0
    property bool inPlacePickerVisible: false
    // 0 the start date, 1 the due date, 2 the duration.
    property int inPlacePickerActive: 0
    readonly property var durationPicker_: Platform.isTouch(taskInspector.platformName_)
                                           ? extInspectorDurationInPlacePickerTumbler
                                           : extInspectorDurationInPlacePickerSelector

    // Shows the values the controller wrote.
    function load() {
        var task = taskInspector
        var timeline = [[task.itemStartDTS, qsTranslate("MapExtInspector", "Start: ") + task.itemStartDTS],
                        [task.itemEndDTS, qsTranslate("MapExtInspector", "End: ") + task.itemEndDTS],
                        [task.itemDuration, qsTranslate("MapExtInspector", "Duration: ") + task.itemDuration],
                        [task.itemProgress > 0 ? "1" : "",
                         qsTranslate("MapExtInspector", "Progress: ") + task.itemProgress + "%"]]
        var lines = [extInspectorTimelineStartLabel, extInspectorTimelineEndLabel,
                     extInspectorTimelineDurationLabel, extInspectorTimelineProgressLabel]
        timelineEntries = taskInspector.stackPreviewLines_(lines, timeline, 14 * taskInspector.pixelScaleFactor)
        taskInspector.setLabel_(extInspectorTimelineLabelFrame.label, qsTranslate("MapExtInspector", "Timeline"),
                                timelineEntries > 0)
        taskInspector.keepPickerOpen_(extInspectorTimeline)
    }

    function hidePicker() {
        extInspectorDurationInPlacePickerSelector.hidePicker()
    }

    // The open picker shows the task's value: its date (today without one) or duration.
    function showOpenPicker() {
        if (inPlacePickerActive === 2) {
            durationPicker_.loadDuration(taskInspector.itemDurationInMinutes)
            return
        }
        var start = inPlacePickerActive === 0
        var shown = start ? taskInspector.itemStartDTS : taskInspector.itemEndDTS
        if (shown === "")
            extInspectorTimelineInPlacePickerCalendar.goToToday()
        else if (start)
            extInspectorTimelineInPlacePickerCalendar.goToDate(taskInspector.itemStartYear,
                                                               taskInspector.itemStartMonth,
                                                               taskInspector.itemStartDay)
        else
            extInspectorTimelineInPlacePickerCalendar.goToDate(taskInspector.itemEndYear,
                                                               taskInspector.itemEndMonth,
                                                               taskInspector.itemEndDay)
    }

    // The start (0), due (1) or duration (2) button.
    function pickerRequested(active, button) {
        taskInspector.requestPicker_(extInspectorTimeline, active, button, function (x, y) {
            if (active === 2)
                QtHandler.displayDurationPickerAt(x, y, taskInspector, true, taskInspector.itemUID,
                                          taskInspector.itemReviewSQLDTS)
            else
                QtHandler.displayDatePickerAt(active === 0 ? "start_dt" : "end_dt", x, y, taskInspector,
                                              true, taskInspector.itemUID,
                                              taskInspector.itemReviewSQLDTS)
        })
    }

    // Progress has no in-place picker; the controller refuses a read-only task.
    function progressRequested() {
        QtHandler.endEdit(true)
        QtHandler.displayProgressPickerAt(extInspectorTimeline.x + extInspectorProgressPicker.x,
                                          taskInspector.mapY2Scroll_(extInspectorTimeline.y
                                                                     + extInspectorProgressPicker.y),
                                          taskInspector, true, taskInspector.itemUID,
                                          taskInspector.itemReviewSQLDTS)
    }

    // A tap on the row opens or closes the in-place calendar on the start date,
    // where it was left, or the start date's pop-over.
    function rowTapped() {
        if (taskInspector.itemIsReadOnly)
            return
        if (taskInspector.useInPlacePickers) {
            inPlacePickerVisible = !inPlacePickerVisible
            if (inPlacePickerVisible)
                inPlacePickerActive = 0
            taskInspector.scrollView.autoScrollToTop(extInspectorTimeline)
            return
        }
        taskInspector.rowTapped_(function () {
            pickerRequested(0, extInspectorStartDatePicker)
        })
    }

    height: taskInspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * taskInspector.pixelScaleFactor
               : timelineEntries > 0 ? (timelineEntries * 14 + 4) * taskInspector.pixelScaleFactor : 0)
    focus: true

    InspectorLabelLine {
        id: extInspectorTimelineLabelFrame

        inspector: taskInspector
        iconName: "timeline"
        labelName: "extInspectorTimelineLabel"
        forwardsTap: true
        onTapped: extInspectorTimeline.rowTapped()

        InspectorLabelLineButton {
            id: extInspectorProgressPicker

            inspector: taskInspector
            objectName: "extInspectorProgressPicker"
            readOnlyShown: true
            iconName: "PickerTabProgress14px"
            onClicked: extInspectorTimeline.progressRequested()
        }

        InspectorLabelLineButton {
            id: extInspectorDurationPicker

            inspector: taskInspector
            objectName: "extInspectorDurationPicker"
            after: extInspectorProgressPicker
            iconName: "PickerTabDuration14px"
            onClicked: extInspectorTimeline.pickerRequested(2, extInspectorDurationPicker)
        }

        InspectorLabelLineButton {
            id: extInspectorEndDatePicker

            inspector: taskInspector
            objectName: "extInspectorEndDatePicker"
            after: extInspectorDurationPicker
            iconName: "PickerTabEnd14px"
            onClicked: extInspectorTimeline.pickerRequested(1, extInspectorEndDatePicker)
        }

        InspectorLabelLineButton {
            id: extInspectorStartDatePicker

            inspector: taskInspector
            objectName: "extInspectorStartDatePicker"
            after: extInspectorEndDatePicker
            iconName: "PickerTabStart14px"
            onClicked: extInspectorTimeline.pickerRequested(0, extInspectorStartDatePicker)
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: [extInspectorStartDatePicker, extInspectorEndDatePicker,
                     extInspectorDurationPicker][extInspectorTimeline.inPlacePickerActive]
            visible: extInspectorTimeline.inPlacePickerVisible
        }
    }

    InspectorPreviewFrame {
        id: extInspectorTimelinePreviewFrame

        inspector: taskInspector
        anchors.top: extInspectorTimelineLabelFrame.bottom
        entries: extInspectorTimeline.timelineEntries
        pickerShown: extInspectorTimeline.inPlacePickerVisible

        InspectorPreviewLine {
            id: extInspectorTimelineStartLabel

            inspector: taskInspector
            objectName: "extInspectorTimelineStartLabel"
        }

        InspectorPreviewLine {
            id: extInspectorTimelineEndLabel

            inspector: taskInspector
            objectName: "extInspectorTimelineEndLabel"
        }

        InspectorPreviewLine {
            id: extInspectorTimelineDurationLabel

            inspector: taskInspector
            objectName: "extInspectorTimelineDurationLabel"
        }

        InspectorPreviewLine {
            id: extInspectorTimelineProgressLabel

            inspector: taskInspector
            objectName: "extInspectorTimelineProgressLabel"
        }
    }

    InspectorInPlacePickerArea {
        id: extInspectorTimelineInPlacePicker

        inspector: taskInspector
        ruled: true
        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                              : extInspectorTimelineLabelFrame.bottom
        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

        PickerCalendarDate {
            id: extInspectorTimelineInPlacePickerCalendar

            objectName: "extInspectorTimelineInPlacePickerCalendar"
            anchors.fill: parent
            anchors.topMargin: 1
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            markerTextColor: taskInspector.markerTextColor
            activatedTextColor: taskInspector.activatedTextColor
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
            fieldIndex: ["start_dt", "end_dt", ""][extInspectorTimeline.inPlacePickerActive]

            onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)
            onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)
        }
    }

    InspectorInPlacePickerArea {
        id: extInspectorDurationInPlacePicker

        inspector: taskInspector
        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                              : extInspectorTimelineLabelFrame.bottom
        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 2

        PickerDurationTumbler {
            id: extInspectorDurationInPlacePickerTumbler

            objectName: "extInspectorDurationInPlacePickerTumbler"
            anchors.fill: parent
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
            visible: Platform.isTouch(taskInspector.platformName_)
        }

        PickerDuration {
            id: extInspectorDurationInPlacePickerSelector

            objectName: "extInspectorDurationInPlacePickerSelector"
            anchors.fill: parent
            inspector: taskInspector
            color: "transparent"
            pickerParent: taskInspector
            pickerParentYAdjust: taskInspector.pickerParentYAdjust_(extInspectorDurationInPlacePickerSelector)
            visible: !Platform.isTouch(taskInspector.platformName_)
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
