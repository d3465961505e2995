import QtQuick 2.7

// The progress pop-over's form: the steps of a task's progress on one wheel.
// It keeps plain pixel sizes on every screen.
Rectangle {
    id: aiProgressPicker

    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int progress: 0
    property int progressIndex: stepAtOrBelow(progress)

    readonly property var steps: [0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100]

    function stepAtOrBelow(percent) {
        for (var row = 1; row < steps.length; ++row) {
            if (percent < steps[row])
                return row - 1
        }
        return steps.length - 1
    }

    function onPresetValuesCompleted() {
        console.debug("onPresetValuesCompleted: " + progress + "/" + progressIndex)
        progressList.currentIndex = progressIndex
    }

    function setProgessFromPicker() {
        console.debug("setProgessFromPicker: " + progress)
        QtHandler.progressAssignmentChanged(progress)
    }

    function clearProgress() {
        console.debug("clearProgress")
        QtHandler.progressAssignmentChanged(0)
    }

    color: "transparent"

    ListModel {
        id: progressModel

        Component.onCompleted: {
            var labels = [qsTr("00% - Not started"), qsTr("05% - Started"), qsTr("10% - Ongoing"),
                          qsTr("20% - Ongoing"), qsTr("30% - Ongoing"), qsTr("40% - Ongoing"),
                          qsTr("50% - Half done"), qsTr("60% - Ongoing"), qsTr("70% - Ongoing"),
                          qsTr("80% - Ongoing"), qsTr("90% - Nearly completed"), qsTr("95% - Finishing"),
                          qsTr("100% - Completed")]
            for (var i = 0; i < labels.length; ++i)
                append({"label": labels[i]})
        }
    }

    PopOverFormFrame {
        direction: aiProgressPicker.pickerDirection
        showHandle: aiProgressPicker.pickerShowHandle
        color: "black"

        PopOverWheelFrame {
            id: contentRectangle

            frameWidth: 280
            title: qsTr("Progress")
            iconSource: "Map/pics/PickerTabProgress14px.png"
            selectionText: progressList.currentIndex >= 0 && progressList.currentIndex < progressModel.count
                           ? progressModel.get(progressList.currentIndex).label : ""
            clearButtonText: qsTr("Clear Progress")
            setButtonText: qsTr("Set Progress")
            onClearClicked: aiProgressPicker.clearProgress()
            onSetClicked: {
                aiProgressPicker.setProgessFromPicker()
                QtHandler.hide()
            }

            PopOverWheelColumn {
                id: progressList

                objectName: "progressList"
                width: parent.width
                height: parent.height
                model: progressModel
                onCurrentIndexChanged: {
                    if (currentIndex >= 0 && currentIndex < aiProgressPicker.steps.length)
                        aiProgressPicker.progress = aiProgressPicker.steps[currentIndex]
                }
            }
        }
    }
}
