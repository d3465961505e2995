import QtQuick 2.7

// The more panel of the older task detail inspector: the task's progress
// and the people of its four RACI roles. A role line asks for the context
// picker of its role at the panel's picker column; the progress line reports
// a whole percentage from 0 to 100 that the user typed, and nothing for any
// other text. Clicking into the progress line first closes the open pickers.
Item {
    id: maincomponent

    property int itemProgress: 0
    // The responsible role's name is spelled so by its hosts.
    property string itemRACIRescponsibleHR: ""
    property string itemRACIAccountableHR: ""
    property string itemRACIConsultedHR: ""
    property string itemRACIInformedHR: ""
    property string itemCreationDTSHR: ""
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int inputInset: 12
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }

    // Declared for hosts of both panels alike; this panel has no date line.
    signal displayDatePickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal progressUpdated(int newProgress)

    // A progress is the whole text as a whole number from 0 to 100.
    function reportProgress_(text) {
        if (!/^[0-9]+$/.test(text))
            return
        var progress = parseInt(text, 10)
        if (progress <= 100)
            progressUpdated(progress)
    }

    Rectangle {
        id: background

        anchors.fill: parent
        color: "transparent"

        AIActionDetailsPanelLine {
            id: progressInput

            objectName: "progressInput"
            anchors.top: parent.top
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Progress (%):")
            lineInputType: 0
            shownText: String(maincomponent.itemProgress)

            onUserEdited: maincomponent.reportProgress_(newText)
            onItemClicked: QtHandler.closeAllPicker()
        }

        AIActionDetailsPanelLine {
            id: raciResponsibleInput

            objectName: "raciResponsibleInput"
            anchors.top: progressInput.bottom
            anchors.topMargin: 18
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Responsible:")
            lineInputType: 2
            contextInputType: "R"
            shownText: maincomponent.itemRACIRescponsibleHR

            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: raciAccountableInput

            objectName: "raciAccountableInput"
            anchors.top: raciResponsibleInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Accountable:")
            lineInputType: 2
            contextInputType: "A"
            shownText: maincomponent.itemRACIAccountableHR

            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: raciConsultedInput

            objectName: "raciConsultedInput"
            anchors.top: raciAccountableInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Consulted:")
            lineInputType: 2
            contextInputType: "C"
            shownText: maincomponent.itemRACIConsultedHR

            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, pickerX, pickerY)
        }

        AIActionDetailsPanelLine {
            id: raciInformedInput

            objectName: "raciInformedInput"
            anchors.top: raciConsultedInput.bottom
            anchors.topMargin: 6
            inset: maincomponent.inputInset
            itemLabelText: qsTr("Informed:")
            lineInputType: 2
            contextInputType: "I"
            shownText: maincomponent.itemRACIInformedHR

            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, pickerX, pickerY)
        }
    }
}
