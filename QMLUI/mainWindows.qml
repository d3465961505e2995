import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The main window: hosts the task view container and the program's modal
// message, input and rating dialogs.
ApplicationWindow {
    id: applicationWindow_

    property real pixelScaleFactor: 1
    property int fontRenderType: 0
    property var applicationHandler: null
    property var messageDialogHandler: 0
    property var messageInputHandler: 0
    property var messageRatingInputHandler: 0

    function loadMapExtContainer() {
        applicationWindowLoader_.sourceComponent = containerComponent_
    }

    function prepMessageDialog(title, text, informativeText, detailedText) {
        messageDialog_.title = title
        messageDialog_.text = text
        messageDialog_.informativeText = informativeText
        messageDialog_.detailedText = detailedText
    }

    function showMessageDialogWithButtons(infoButtonLabel, cancelButtonLabel, confirmButtonLabel) {
        messageDialog_.show(infoButtonLabel, cancelButtonLabel, confirmButtonLabel)
    }

    function prepInputDialog(title, text, informativeText, detailedText, inputValue) {
        inputDialog_.title = title
        inputDialog_.text = text
        inputDialog_.informativeText = informativeText
        inputDialog_.detailedText = detailedText
        inputField_.text = inputValue
    }

    function showInputDialogWithButtons(infoButtonLabel, cancelButtonLabel, confirmButtonLabel) {
        inputDialog_.show(infoButtonLabel, cancelButtonLabel, confirmButtonLabel)
    }

    function inputGetLastValue() {
        return inputField_.text
    }

    function prepRatingInputDialog(title, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        ratingDialog_.title = title
        ratingDialog_.text = text
        ratingDialog_.informativeText = informativeTextForLocalReview
        ratingDialog_.detailedText = detailedText
        reviewField_.text = reviewText
        replyField_.text = replyText
        ratingSpinBox_.value = initialRating
    }

    function showRatingInputDialogWithDefaultButtons() {
        ratingDialog_.show("", qsTr("Cancel"), qsTr("Send"))
    }

    function ratingInputGetLastRatingValue() {
        return String(ratingSpinBox_.value)
    }

    function ratingInputGetLastReviewValue() {
        return reviewField_.text
    }

    function ratingInputGetLastReplyValue() {
        return replyField_.text
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return appStoreCheckBox_.checked
    }

    visible: false
    title: applicationHandler ? applicationHandler.windowTitle() : ""

    Component {
        id: containerComponent_

        Item {
        }
    }

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"

        anchors.fill: parent
        visible: false
        onLoaded: applicationWindow_.applicationHandler.finalizeStartup()
    }

    SceneDialog {
        id: messageDialog_

        onButtonClicked: {
            var handler = applicationWindow_.messageDialogHandler
            if (code === 1)
                handler.dialogConfirmButtonClicked()
            else if (code === 2)
                handler.dialogInfoButtonClicked()
            else
                handler.dialogCancelButtonClicked()
        }
    }

    SceneDialog {
        id: inputDialog_

        onButtonClicked: {
            var handler = applicationWindow_.messageInputHandler
            if (code === 1)
                handler.inputConfirmButtonClicked()
            else if (code === 2)
                handler.inputInfoButtonClicked()
            else
                handler.inputCancelButtonClicked()
        }

        TextField {
            id: inputField_

            Layout.fillWidth: true
        }
    }

    SceneDialog {
        id: ratingDialog_

        onButtonClicked: {
            var handler = applicationWindow_.messageRatingInputHandler
            if (code === 1)
                handler.ratingInputConfirmButtonClicked()
            else if (code === 2)
                handler.ratingInputInfoButtonClicked()
            else
                handler.ratingInputCancelButtonClicked()
        }

        SpinBox {
            id: ratingSpinBox_

            minimumValue: 0
            maximumValue: 5
        }

        TextField {
            id: reviewField_

            Layout.fillWidth: true
        }

        TextField {
            id: replyField_

            Layout.fillWidth: true
        }

        CheckBox {
            id: appStoreCheckBox_

            text: qsTr("Rate in the store")
        }
    }
}
