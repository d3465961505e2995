import QtQuick 2.7

// The review panel of the older task detail inspector: the AID type and the
// lines of the task's review, context, location, dates, repetition,
// duration and security. It shows the host's display texts as they come and
// turns every user action into a signal: a picker line asks for its picker
// at the panel's picker column, a text line reports what the user typed.
// Choosing a type or clicking into a text line first closes the open pickers.
Item {
    id: maincomponent

    property alias itemAIDType: aidInput.itemAIDType
    property string itemReviewDTSHR: ""
    property string itemContextHR: ""
    property string itemLocation: ""
    property string itemStartDTSHR: ""
    property string itemRepeatDTSHR: ""
    property string itemEndDTSHR: ""
    property string itemDuration: ""
    property string itemSecurityLevelHR: ""
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int inputInset: 12
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }

    signal aidTypeTriggered(int newAIDType)
    signal displayDatePickerAt(string field, int x, int y)
    signal displayRepeatPickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal displaySecurityLevelPickerAt(string field, int x, int y)
    signal locationUpdated(string newLocation)
    signal durationUpdated(string newDuration)

    Rectangle {
        id: background

        anchors.fill: parent
        color: "transparent"

        AIActionDetailsAIDInput {
            id: aidInput

            objectName: "aidInput"
            anchors.top: parent.top
            anchors.topMargin: 6
            anchors.left: parent.left
            anchors.right: parent.right
            height: 21

            onTriggered: {
                QtHandler.closeAllPicker()
                maincomponent.aidTypeTriggered(newAIDType)
            }
        }

        AIActionDetailsPanelLine {
            id: nextReviewInput

            objectName: "nextReviewInput"
            anchors.top: aidInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Next Review:")
            lineInputType: 1
            shownText: maincomponent.itemReviewDTSHR

            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("review_dt", pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: contextInput

            objectName: "contextInput"
            anchors.top: nextReviewInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Context:")
            lineInputType: 2
            shownText: maincomponent.itemContextHR

            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: locationInput

            objectName: "locationInput"
            anchors.top: contextInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Location:")
            lineInputType: 0
            shownText: maincomponent.itemLocation

            onUserEdited: maincomponent.locationUpdated(newText)
            onItemClicked: QtHandler.closeAllPicker()
        }

        AIActionDetailsPanelLine {
            id: startDateInput

            objectName: "startDateInput"
            anchors.top: locationInput.bottom
            anchors.topMargin: 18
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Start Date:")
            lineInputType: 1
            shownText: maincomponent.itemStartDTSHR

            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("start_dt", pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: repeatInput

            objectName: "repeatInput"
            anchors.top: startDateInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Repeat:")
            lineInputType: 4
            shownText: maincomponent.itemRepeatDTSHR

            onDisplayRepeatPickerAt: maincomponent.displayRepeatPickerAt(field, pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: endDateInput

            objectName: "endDateInput"
            anchors.top: repeatInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("End Date:")
            lineInputType: 1
            shownText: maincomponent.itemEndDTSHR

            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("end_dt", pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: durationInput

            objectName: "durationInput"
            anchors.top: endDateInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Duration (h):")
            lineInputType: 0
            shownText: maincomponent.itemDuration

            onUserEdited: maincomponent.durationUpdated(newText)
            onItemClicked: QtHandler.closeAllPicker()
        }

        AIActionDetailsPanelLine {
            id: securityLevelInput

            objectName: "securityLevelInput"
            anchors.top: durationInput.bottom
            anchors.topMargin: 18
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Security:")
            lineInputType: 3
            shownText: maincomponent.itemSecurityLevelHR

            onDisplaySecurityLevelPickerAt: maincomponent.displaySecurityLevelPickerAt(field, pickerX, pickerY)
        }
    }
}
