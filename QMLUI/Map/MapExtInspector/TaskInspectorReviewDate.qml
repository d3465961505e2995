import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "../../Inspector"
import "../../imports/XAComponents"
import ".."
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The review date and repeat section of the task inspector, with its
// pickers in place or as pop-overs.
Item {
    id: extInspectorReviewDate

    // The task inspector it belongs to; standing alone, one of its own.
    property Item taskInspector: StandaloneHost.make(Qt.resolvedUrl("TaskInspectorFrame.qml"), this)
    property int reviewDateEntries: 0
    property bool inPlacePickerVisible: false
    // 0 the review date picker, 1 the repeat picker.
    property int inPlacePickerActive: 0

    // The review date as the line has room for it: without its seconds
    // where the whole text would run under the buttons.
    function shownReviewDate_() {
        var review = taskInspector.itemReviewDTS
        reviewDateMetrics.text = review
        if (reviewDateMetrics.advanceWidth <= extInspectorReviewDateLabelLine.label.width)
            return review
        return review.replace(/(\d{1,2}[:.]\d{2})[:.]\d{2}/, "$1")
    }

    // Shows the values the controller wrote.
    function load() {
        var review = taskInspector.itemReviewDTS
        var text = review.length > 0 ? shownReviewDate_() : qsTranslate("MapExtInspector", "Review Date")
        taskInspector.setLabel_(extInspectorReviewDateLabelLine.label, text, review.length > 0)
        reviewDateEntries = taskInspector.itemRepeatReviewDTS.length > 0 ? 1 : 0
        if (taskInspector.itemRepeatReviewDTS.length > 0)
            extInspectorReviewDateRepeatPreviewLabel.text = qsTranslate("MapExtInspector", "Repeat: ")
                                                            + taskInspector.itemRepeatReviewDTS
        taskInspector.keepPickerOpen_(extInspectorReviewDate)
    }

    function hidePicker() {
        extInspectorReviewDateInPlacePicker.hidePicker()
    }

    // The open review date picker shows the task's date, or tomorrow at 09:00.
    function positionReviewDatePicker() {
        var picker = Platform.isTouch(taskInspector.platformName_)
                ? extInspectorReviewDateInPlaceTumblerPicker : extInspectorReviewDateInPlacePicker
        if (taskInspector.itemReviewDTS === "")
            picker.goToTomorrow(9, 0)
        else if (picker === extInspectorReviewDateInPlaceTumblerPicker)
            picker.goToIndex(taskInspector.itemReviewDayIndex, taskInspector.itemReviewHourIndex,
                             taskInspector.itemReviewMinuteIndex)
        else
            picker.goToDateTime(taskInspector.itemReviewYear, taskInspector.itemReviewMonth,
                                taskInspector.itemReviewDay, taskInspector.itemReviewHour,
                                taskInspector.itemReviewMinutes)
    }

    function showOpenPicker() {
        if (inPlacePickerActive === 0)
            positionReviewDatePicker()
        else
            extInspectorRepeatInPlacePicker.presetRule(taskInspector.itemRepeatPattern)
    }

    // The review date (0) or repeat (1) button: its in-place picker or its pop-over.
    function pickerRequested(active, button) {
        taskInspector.requestPicker_(extInspectorReviewDate, active, button, function (x, y) {
            if (active === 0)
                QtHandler.displayDatePickerAt("review_dt", x, y, taskInspector, true, taskInspector.itemUID,
                                          taskInspector.itemReviewSQLDTS)
            else
                QtHandler.displayRepeatPickerAt(x, y, taskInspector, true, taskInspector.itemUID,
                                          taskInspector.itemReviewSQLDTS)
        })
    }

    height: taskInspector.labelLineHeight
            + (inPlacePickerVisible
               ? (Platform.isTouch(taskInspector.platformName_) ? 220 : 184) * taskInspector.pixelScaleFactor
               : reviewDateEntries > 0 ? (reviewDateEntries * 14 + 4) * taskInspector.pixelScaleFactor : 0)
    focus: true

    InspectorLabelLine {
        id: extInspectorReviewDateLabelLine

        inspector: taskInspector
        iconName: "reviewdate"
        labelName: "extInspectorReviewDateLabel"
        // The text ends short of the section's two buttons.
        rightMargin: width - extInspectorReviewDatePicker.x + 4 * taskInspector.pixelScaleFactor
        forwardsTap: true
        onWidthChanged: {
            if (taskInspector.itemReviewDTS !== "")
                label.text = extInspectorReviewDate.shownReviewDate_()
        }
        onTapped: taskInspector.rowTapped_(function () {
            extInspectorReviewDate.pickerRequested(0, extInspectorReviewDatePicker)
        })

        InspectorLabelLineButton {
            id: extInspectorRepeatPicker

            inspector: taskInspector
            objectName: "extInspectorRepeatPicker"
            iconName: "PickerTabRepeat14px"
            onClicked: extInspectorReviewDate.pickerRequested(1, extInspectorRepeatPicker)
        }

        InspectorLabelLineButton {
            id: extInspectorReviewDatePicker

            inspector: taskInspector
            objectName: "extInspectorReviewDatePicker"
            after: extInspectorRepeatPicker
            iconName: "PickerTabClock14px"
            onClicked: extInspectorReviewDate.pickerRequested(0, extInspectorReviewDatePicker)
        }

        InspectorPickerTriangle {
            inspector: taskInspector
            button: extInspectorReviewDate.inPlacePickerActive === 0 ? extInspectorReviewDatePicker
                                                                      : extInspectorRepeatPicker
            visible: extInspectorReviewDate.inPlacePickerVisible
        }
    }

    TextMetrics {
        id: reviewDateMetrics

        font: extInspectorReviewDateLabelLine.label.font
    }

    InspectorPreviewFrame {
        id: extInspectorReviewDatePreviewFrame

        inspector: taskInspector
        anchors.top: extInspectorReviewDateLabelLine.bottom
        entries: extInspectorReviewDate.reviewDateEntries
        pickerShown: extInspectorReviewDate.inPlacePickerVisible

        InspectorPreviewLine {
            id: extInspectorReviewDateRepeatPreviewLabel

            inspector: taskInspector
            objectName: "extInspectorReviewDateRepeatPreviewLabel"
            visible: taskInspector.itemRepeatReviewDTS.length > 0
        }
    }

    InspectorInPlacePickerArea {
        id: extInspectorReviewDateInPlacePickerArea

        inspector: taskInspector
        anchors.top: extInspectorReviewDateLabelLine.bottom
        visible: extInspectorReviewDate.inPlacePickerVisible

        PickerReviewDateTumbler {
            id: extInspectorReviewDateInPlaceTumblerPicker

            objectName: "extInspectorReviewDateInPlaceTumblerPicker"
            anchors.fill: parent
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            color: "transparent"
            visible: Platform.isTouch(taskInspector.platformName_) && extInspectorReviewDate.inPlacePickerActive === 0
        }

        PickerReviewDate {
            id: extInspectorReviewDateInPlacePicker

            objectName: "extInspectorReviewDateInPlacePicker"
            anchors.fill: parent
            inspector: taskInspector
            color: "transparent"
            pickerParent: taskInspector
            pickerParentYAdjust: taskInspector.pickerParentYAdjust_(extInspectorReviewDateInPlacePicker)
            visible: !Platform.isTouch(taskInspector.platformName_) && extInspectorReviewDate.inPlacePickerActive === 0
        }

        PickerRepeat {
            id: extInspectorRepeatInPlacePicker

            objectName: "extInspectorRepeatInPlacePicker"
            anchors.fill: parent
            pixelScaleFactor: taskInspector.pixelScaleFactor
            labelFontSize: taskInspector.labelFontSize
            styleColor: taskInspector.divisionLineColor
            // Its labels follow the inspector's text colour: the
            // dark style's division lines are black.
            tabLabelColor: taskInspector.activatedTextColor
            selectionLabelColor: taskInspector.activatedTextColor
            color: "transparent"
            visible: extInspectorReviewDate.inPlacePickerActive === 1
        }
    }

    InspectorDivisionLine {
        inspector: taskInspector
    }
}
