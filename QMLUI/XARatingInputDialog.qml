import QtQuick 2.7
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic

// The modal rating dialog: one to five stars, a review and a reply address,
// or in its store form a request to rate in the store. Reports its buttons
// by signals, which the host forwards.
InputDialogWindow {
    id: messageDialog_

    property bool rateOnAppStore: QtHandler ? QtHandler.processRatingOnAppStore(currentRating) : false
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property alias inputField: dialogReviewFields.reviewInput
    property alias reviewText: dialogReviewFields.storeText
    property alias reviewValue: dialogReviewFields.reviewValue
    property alias replyValue: dialogReviewFields.replyValue
    property int initialRating: 0
    property alias currentRating: dialogRatingInput.currentRating
    property alias hoverRating: dialogRatingInput.hoverRating
    property bool desktopStyle: ["ios", "android", "winrt"].indexOf(XAGlobalsHandler.platformName) < 0

    function zeroPad(num, places) {
        return DateCalendar.zeroPad(num, places)
    }

    // Every opening starts from the host's rating, not from a click of an
    // earlier opening.
    function resetRating() {
        currentRating = Logic.clampedRating(initialRating)
        hoverRating = 0
    }

    function starColorAt(index) {
        return dialogRatingInput.starColorAt(index)
    }

    cancelButtonLabel: qsTr("Cancel")
    confirmButtonLabel: rateOnAppStore ? qsTr("Rate on AppStore") : qsTr("Send Rating")
    // No rating of 0 stars is sent.
    canConfirm: currentRating > 0
    focusItem: dialogReviewFields.reviewInput
    wideHeight: 316
    narrowHeight: 396
    onInitialRatingChanged: currentRating = Logic.clampedRating(initialRating)

    RatingStarStrip {
        id: dialogRatingInput

        objectName: "dialogRatingInput"
        x: frame.textLeft
        y: frame.titleLabel.y + frame.titleLabel.height + 4 * pixelScaleFactor
        width: frame.textWidth
        pixelScaleFactor: messageDialog_.pixelScaleFactor
        lineHeight: (["android", "winrt"].indexOf(XAGlobalsHandler.platformName) >= 0 ? 42 : 36) * pixelScaleFactor
        onRated: currentRating = stars
    }

    RatingReviewFields {
        id: dialogReviewFields

        x: frame.textLeft
        width: frame.textWidth
        anchors.top: dialogRatingInput.bottom
        anchors.bottom: buttonRow.top
        pixelScaleFactor: messageDialog_.pixelScaleFactor
        rateOnAppStore: messageDialog_.rateOnAppStore
        informativeText: rateOnAppStore ? informativeTextForAppStoreReview : informativeTextForLocalReview
        replyText: messageDialog_.replyText
        font: infoFont
        renderType: _globalFontRenderType
    }
}
