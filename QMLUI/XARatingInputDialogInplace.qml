import QtQuick 2.7
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic
import "XAInplaceDialogStyle.js" as Style

// The in-window rating dialog: one to five stars, a review and a reply
// field under the host's prompt, or, where the task view controller wants
// the rating given in the store, the store's text in their place. The
// message dialog's frame, placed in the upper part of the window; it grows
// so that the review keeps three lines, up to the window's height, and a
// longer informative text is cut short.
XAInplaceDialog {
    id: messageRatingInputDialog_

    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool editMode: false
    property string uid: ""
    property bool rateOnAppStore: typeof QtHandler !== "undefined" && QtHandler
                                  ? QtHandler.processRatingOnAppStore(currentRating) : false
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
    property bool desktopStyle: !touchStars_
    property int _globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    // Where the pointer never colours a star.
    readonly property bool touchStars_: ["ios", "android", "winrt"].indexOf(platformName) >= 0
    readonly property bool touchFrame_: platformName === "ios" || platformName === "android"
    readonly property real fixedFrameHeight_: (touchFrame_ ? 300 : 324) * pixelScaleFactor
    // Three lines of review: the frame's height for them, and the most the
    // window leaves it.
    readonly property real reviewMinimum_: 3 * infoMetrics_.height + 8 * pixelScaleFactor
    readonly property real besidesInformation_: 2 * innerMargin + titleLabel.implicitHeight + dialogRatingInput.height
                                                + reviewMinimum_ + dialogReviewFields.replyLabel.implicitHeight
                                                + dialogReviewFields.replyInput.implicitHeight + buttonBar.height
                                                + (12 + 12 + 4 + 4 + 12 + 4 + 20) * pixelScaleFactor
    readonly property real frameCeiling_: height > 0 ? Math.max(height - 84 * pixelScaleFactor, fixedFrameHeight_)
                                                     : Number.MAX_VALUE

    // Re-emitted after help, rejected and accepted.
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function open() {
        enableInputByRate()
        visible = true
    }

    function close() {
        dialogReviewFields.reviewInput.enabled = false
        dialogReviewFields.replyInput.enabled = false
        visible = false
    }

    function enableInputByRate() {
        dialogReviewFields.reviewInput.enabled = !rateOnAppStore
        dialogReviewFields.replyInput.enabled = !rateOnAppStore
    }

    // Every opening starts from the host's rating, not from a click of an
    // earlier opening.
    function resetRating() {
        currentRating = Logic.clampedRating(initialRating)
        hoverRating = 0
    }

    function zeroPad(num, places) {
        return DateCalendar.zeroPad(num, places)
    }

    function starColorAt(index) {
        return dialogRatingInput.starColorAt(index)
    }

    infoButtonLabel: ""
    confirmButtonLabel: rateOnAppStore ? qsTr("Rate on AppStore") : qsTr("Send Rating")
    buttonBarHeight: Style.inputBarHeight(buttonBarStyle) * pixelScaleFactor
    traceName: "XARatingInputDialogInplace"
    messageDialogRules: false
    focusItem: dialogReviewFields.reviewInput
    frameCentred: false
    frameHeight: rateOnAppStore ? fixedFrameHeight_
                                : Math.min(Math.max(fixedFrameHeight_,
                                                    besidesInformation_ + dialogReviewFields.informationLabel.implicitHeight),
                                           frameCeiling_)
    onInitialRatingChanged: currentRating = Logic.clampedRating(initialRating)
    onCurrentRatingChanged: currentRating = Logic.clampedRating(currentRating)
    onRateOnAppStoreChanged: enableInputByRate()
    onHelp: infoButtonClicked()
    onRejected: cancelButtonClicked()
    onAccepted: confirmButtonClicked()

    FontMetrics {
        id: infoMetrics_

        font: infoFont
    }

    RatingStarStrip {
        id: dialogRatingInput

        objectName: "dialogRatingInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleLabel.bottom
        anchors.margins: 12 * pixelScaleFactor
        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
        lineHeight: (platformName === "android" || platformName === "winrt" ? 42 : 36) * pixelScaleFactor
        starSpacing: 4 * pixelScaleFactor
        pointerColours: !touchStars_
        onRated: currentRating = stars
    }

    RatingReviewFields {
        id: dialogReviewFields

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogRatingInput.bottom
        anchors.bottom: buttonBar.top
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
        rateOnAppStore: messageRatingInputDialog_.rateOnAppStore
        informativeText: rateOnAppStore ? informativeTextForAppStoreReview : informativeTextForLocalReview
        replyText: messageRatingInputDialog_.replyText
        informationHeightLimit: frameCeiling_ - besidesInformation_
        font: infoFont
        renderType: _globalFontRenderType
    }
}
