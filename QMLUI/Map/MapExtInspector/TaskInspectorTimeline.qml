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
        if (taskInspector.itemIsReadOnly)
            inPlacePickerVisible = false
        showOpenPicker()
    }

    function hidePicker() {
        extInspectorDurationInPlacePickerSelector.hidePicker()
    }

    // The open picker shows the task's value: its date (today without one) or duration.
    function showOpenPicker() {
        if (!inPlacePickerVisible)
            return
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
        QtHandler.endEdit(true)
        if (taskInspector.itemIsReadOnly)
            return
        if (taskInspector.useInPlacePickers) {
            console.debug(["TOGGLE CALENDAR FOR START_DT", "TOGGLE CALENDAR FOR END_DT",
                           "TOGGLE CALENDAR FOR DURATION"][active])
            taskInspector.toggleInPlacePicker_(extInspectorTimeline, active)
            if (inPlacePickerActive === active)
                showOpenPicker()
            return
        }
        var x = extInspectorTimeline.x + button.x
        var y = taskInspector.mapY2Scroll_(extInspectorTimeline.y + button.y)
        if (active === 2)
            QtHandler.displayDurationPickerAt(x, y, taskInspector, true, taskInspector.itemModelIndex)
        else
            QtHandler.displayDatePickerAt(active === 0 ? "start_dt" : "end_dt", x, y, taskInspector,
                                          true, taskInspector.itemModelIndex)
    }

    // Progress has no in-place picker; the controller refuses a read-only task.
    function progressRequested() {
        QtHandler.endEdit(true)
        QtHandler.displayProgressPickerAt(extInspectorTimeline.x + extInspectorProgressPicker.x,
                                          taskInspector.mapY2Scroll_(extInspectorTimeline.y
                                                                     + extInspectorProgressPicker.y),
                                          taskInspector, true, taskInspector.itemModelIndex)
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

        InspectorPickerButton {
            id: extInspectorProgressPicker

            inspector: taskInspector
            objectName: "extInspectorProgressPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8
            iconName: "PickerTabProgress14px"
            onClicked: extInspectorTimeline.progressRequested()
        }

        InspectorPickerButton {
            id: extInspectorDurationPicker

            inspector: taskInspector
            objectName: "extInspectorDurationPicker"
            anchors.right: extInspectorProgressPicker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            iconName: "PickerTabDuration14px"
            onClicked: extInspectorTimeline.pickerRequested(2, extInspectorDurationPicker)
        }

        InspectorPickerButton {
            id: extInspectorEndDatePicker

            inspector: taskInspector
            objectName: "extInspectorEndDatePicker"
            anchors.right: extInspectorDurationPicker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
            iconName: "PickerTabEnd14px"
            onClicked: extInspectorTimeline.pickerRequested(1, extInspectorEndDatePicker)
        }

        InspectorPickerButton {
            id: extInspectorStartDatePicker

            inspector: taskInspector
            objectName: "extInspectorStartDatePicker"
            anchors.right: extInspectorEndDatePicker.left
            anchors.rightMargin: 2 * taskInspector.pixelScaleFactor
            visible: !taskInspector.itemIsReadOnly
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
        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                              : extInspectorTimelineLabelFrame.bottom
        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * taskInspector.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: taskInspector.divisionLineColor
        }

        PickerCalendarDate {
            id: extInspectorTimelineInPlacePickerCalendar

            objectName: "extInspectorTimelineInPlacePickerCalendar"
            anchors.fill: parent
            anchors.topMargin: 1
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            markerActiveColor: taskInspector.markerActiveColor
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
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
            activatedTextColor: taskInspector.activatedTextColor
            markerActiveColor: taskInspector.markerActiveColor
            pickerParent: taskInspector
            pickerParentYAdjust: taskInspector.pickerParentYAdjust_(extInspectorDurationInPlacePickerSelector)
            visible: !Platform.isTouch(taskInspector.platformName_)
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
