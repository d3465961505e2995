import QtQuick 2.7
import QtQuick.Controls 1.4
import "Map/DeckViews"
import "imports/XAComponents"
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
    property alias inputField: dialogReviewInput
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    property int initialRating: 0
    // The stars chosen, 0 to 5.
    property int currentRating: 0
    property alias hoverRating: dialogRatingInput.hoverRating
    property bool desktopStyle: !touchStars_
    property int _globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    // Where the pointer never colours a star.
    readonly property bool touchStars_: ["ios", "android", "winrt"].indexOf(platformName) >= 0
    readonly property bool touchFrame_: platformName === "ios" || platformName === "android"
    readonly property real fixedFrameHeight_: (touchFrame_ ? 300 : 324) * pixelScaleFactor
    // Three lines of review: the frame's height for them, and the most the
    // window leaves it.
    readonly property real reviewMinimum_: 3 * infoMetrics_.height + 8 * pixelScaleFactor
    readonly property real besidesInformation_: 2 * innerMargin + titleLabel.implicitHeight + dialogRatingInput.height
                                                + reviewMinimum_ + dialogReplyLabel.implicitHeight
                                                + dialogReplyInput.implicitHeight + buttonBar.height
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
        dialogReviewInput.enabled = false
        dialogReplyInput.enabled = false
        visible = false
    }

    function enableInputByRate() {
        dialogReviewInput.enabled = !rateOnAppStore
        dialogReplyInput.enabled = !rateOnAppStore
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
        if (touchStars_)
            return currentRating > index ? starActiveColor : starColor
        if (hoverRating > index)
            return starHoverColor
        if (hoverRating === 0 && currentRating > index)
            return starActiveColor
        return starColor
    }

    infoButtonLabel: ""
    confirmButtonLabel: rateOnAppStore ? qsTr("Rate on AppStore") : qsTr("Send Rating")
    buttonBarHeight: Style.inputBarHeight(buttonBarStyle) * pixelScaleFactor
    traceName: "XARatingInputDialogInplace"
    messageDialogRules: false
    focusItem: dialogReviewInput
    frameCentred: false
    frameHeight: rateOnAppStore ? fixedFrameHeight_
                                : Math.min(Math.max(fixedFrameHeight_,
                                                    besidesInformation_ + dialogInformationLabel.implicitHeight),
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

    Item {
        id: dialogRatingInput

        property int lineHeight: (platformName === "android" || platformName === "winrt" ? 42 : 36) * pixelScaleFactor
        property int buttonWidth: lineHeight
        property int starSize: 18 * pixelScaleFactor
        property int starSpacing: 4 * pixelScaleFactor
        // The star under the pointer, 1 to 5; 0 for none.
        property int hoverRating: 0

        objectName: "dialogRatingInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleLabel.bottom
        anchors.margins: 12 * pixelScaleFactor
        height: lineHeight

        MouseArea {
            objectName: "ratingHoverArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: dialogRatingInput.hoverRating = 0
            onExited: dialogRatingInput.hoverRating = 0
        }

        // The gaps between the stars are not the strip beside them.
        MouseArea {
            anchors.fill: rateMeStars_
            hoverEnabled: true
        }

        Row {
            id: rateMeStars_

            objectName: "rateMeStars_"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 5 * dialogRatingInput.lineHeight + 4 * dialogRatingInput.starSpacing
            height: dialogRatingInput.lineHeight
            spacing: dialogRatingInput.starSpacing

            Repeater {
                model: 5

                MouseArea {
                    objectName: "starCell" + index
                    width: dialogRatingInput.lineHeight
                    height: dialogRatingInput.lineHeight
                    hoverEnabled: true
                    onEntered: dialogRatingInput.hoverRating = index + 1
                    onClicked: currentRating = index + 1

                    MenuGridStar {
                        objectName: "star" + index
                        anchors.centerIn: parent
                        width: dialogRatingInput.starSize
                        height: dialogRatingInput.starSize
                        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
                        color: starColorAt(index)
                    }
                }
            }
        }
    }

    Text {
        id: dialogInformationLabel

        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogRatingInput.bottom
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.topMargin: 4 * pixelScaleFactor
        height: rateOnAppStore ? implicitHeight
                               : Math.min(implicitHeight, Math.max(frameCeiling_ - besidesInformation_, 0))
        text: rateOnAppStore ? informativeTextForAppStoreReview : informativeTextForLocalReview
        textFormat: Text.PlainText
        visible: text !== ""
        font: infoFont
        renderType: _globalFontRenderType
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }

    Text {
        id: dialogReviewText

        objectName: "dialogReviewText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.visible ? dialogInformationLabel.bottom : dialogRatingInput.bottom
        anchors.bottom: buttonBar.top
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 20 * pixelScaleFactor
        textFormat: Text.PlainText
        visible: rateOnAppStore
        font: infoFont
        renderType: _globalFontRenderType
        wrapMode: Text.WordWrap
    }

    TextArea {
        id: dialogReviewInput

        objectName: "dialogReviewInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.bottom
        anchors.bottom: dialogReplyLabel.top
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 12 * pixelScaleFactor
        textFormat: TextEdit.PlainText
        visible: !rateOnAppStore
        enabled: visible
        font: infoFont
    }

    TextEditMenuArea {
        field: dialogReviewInput
    }

    Text {
        id: dialogReplyLabel

        objectName: "dialogReplyLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: dialogReplyInput.top
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.bottomMargin: 4 * pixelScaleFactor
        text: replyText
        textFormat: Text.PlainText
        visible: !rateOnAppStore
        font: infoFont
        renderType: _globalFontRenderType
        wrapMode: Text.WordWrap
    }

    TextField {
        id: dialogReplyInput

        objectName: "dialogReplyInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttonBar.top
        anchors.leftMargin: 12 * pixelScaleFactor
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.bottomMargin: 20 * pixelScaleFactor
        visible: !rateOnAppStore
        enabled: visible
        font: infoFont
    }

    TextEditMenuArea {
        field: dialogReplyInput
    }
}
