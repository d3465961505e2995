import QtQml 2.12
import QtQuick 2.7
import QtQuick.Dialogs 1.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.1
import "imports/XAComponents"
import "Map/DeckViews"
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XADialogLogic.js" as Logic

// The modal rating dialog: one to five stars, a review and a reply address,
// or in its store form a request to rate in the store. Reports its buttons
// by signals, which the host forwards.
Dialog {
    id: messageDialog_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool editMode: false
    property bool rateOnAppStore: QtHandler ? QtHandler.processRatingOnAppStore(currentRating) : false
    property string uid: ""
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property alias inputField: dialogReviewInput
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: rateOnAppStore ? qsTr("Rate on AppStore") : qsTr("Send Rating")
    property int initialRating: 0
    property int currentRating: 0
    property alias hoverRating: dialogRatingInput.hoverRating
    property font titleFont
    property int titleFontSize: Logic.titleFontSize(buttonBarStyle) * pixelScaleFactor
    property font infoFont
    property int infoFontSize: buttonFontSize
    property font buttonFont
    property int buttonFontSize: Logic.bodyFontSize(buttonBarStyle) * pixelScaleFactor
    property int buttonBarStyle: Logic.styleNumber(XAGlobalsHandler.platformName, 3)
    property bool desktopStyle: ["ios", "android", "winrt"].indexOf(XAGlobalsHandler.platformName) < 0
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    property int _globalFontRenderType: Text.NativeRendering
    // No rating of 0 stars is sent.
    readonly property bool canConfirm: currentRating > 0

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    function loadFonts() {
        Logic.loadFonts(messageDialog_, QtHandler)
    }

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
        if (hoverRating > index)
            return starHoverColor
        if (hoverRating === 0 && currentRating > index)
            return starActiveColor
        return starColor
    }

    visible: false
    // The dialog window takes the frame's size.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight
    onInitialRatingChanged: currentRating = Logic.clampedRating(initialRating)
    onVisibleChanged: {
        console.debug(log_, "SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (!visible)
            return
        loadFonts()
        dialogReviewInput.forceActiveFocus()
    }
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()
    contentItem: XADialogFrame {
        id: dialogContentFrame_

        pixelScaleFactor: messageDialog_.pixelScaleFactor
        wideDisplaySize: messageDialog_.wideDisplaySize
        wideHeight: 316
        narrowHeight: 396
        iconSize: 64
        iconPath: messageDialog_.iconPath
        text: messageDialog_.text
        titleFont: messageDialog_.titleFont
        renderType: _globalFontRenderType
        onAcceptKey: {
            console.debug(log_, "XAAddContextDialog Keys.on" + keyName + "Pressed")
            if (canConfirm)
                messageDialog_.accept()
        }
        onRejectKey: messageDialog_.reject()
        // Closing the dialog window is a rejection.
        onWindowClosed: messageDialog_.reject()

        Item {
            id: dialogRatingInput

            property int lineHeight: (["android", "winrt"].indexOf(XAGlobalsHandler.platformName) >= 0 ? 42 : 36)
                                     * pixelScaleFactor
            property int buttonWidth: lineHeight
            property int starSize: 18 * pixelScaleFactor
            property int starSpacing: 8 * pixelScaleFactor
            property int hoverRating: 0

            objectName: "dialogRatingInput"
            x: dialogContentFrame_.textLeft
            y: dialogContentFrame_.titleLabel.y + dialogContentFrame_.titleLabel.height + 4 * pixelScaleFactor
            width: dialogContentFrame_.textWidth
            height: lineHeight

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: dialogRatingInput.hoverRating = 0
                onExited: dialogRatingInput.hoverRating = 0
            }

            MouseArea {
                anchors.fill: rateMeStars_
                hoverEnabled: true
            }

            Row {
                id: rateMeStars_

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                width: 5 * dialogRatingInput.lineHeight
                height: dialogRatingInput.lineHeight

                Repeater {
                    model: 5

                    MouseArea {
                        objectName: "starCell" + index
                        width: dialogRatingInput.lineHeight
                        height: dialogRatingInput.lineHeight
                        hoverEnabled: true
                        onEntered: dialogRatingInput.hoverRating = index + 1
                        onExited: dialogRatingInput.hoverRating = 0
                        onClicked: {
                            dialogRatingInput.hoverRating = 0
                            currentRating = index + 1
                        }

                        MenuGridStar {
                            objectName: "star" + index
                            anchors.centerIn: parent
                            width: dialogRatingInput.starSize
                            height: dialogRatingInput.starSize
                            color: messageDialog_.starColorAt(index)
                        }
                    }
                }
            }
        }

        Text {
            id: dialogInformationLabel

            textFormat: Text.PlainText
            x: dialogContentFrame_.textLeft
            y: dialogRatingInput.y + dialogRatingInput.height + 4 * pixelScaleFactor
            width: dialogContentFrame_.textWidth
            wrapMode: Text.WordWrap
            text: rateOnAppStore ? informativeTextForAppStoreReview : informativeTextForLocalReview
            font: infoFont
            renderType: _globalFontRenderType
        }

        Text {
            id: dialogReviewText

            textFormat: Text.PlainText
            anchors.top: dialogInformationLabel.bottom
            anchors.topMargin: 4 * pixelScaleFactor
            anchors.bottom: dialogButtonRow.top
            anchors.bottomMargin: 20 * pixelScaleFactor
            x: dialogContentFrame_.textLeft
            width: dialogContentFrame_.textWidth
            visible: rateOnAppStore
            wrapMode: Text.WordWrap
            font: infoFont
            renderType: _globalFontRenderType
        }

        TextArea {
            id: dialogReviewInput

            objectName: "dialogReviewInput"
            anchors.top: dialogInformationLabel.bottom
            anchors.topMargin: 4 * pixelScaleFactor
            anchors.bottom: dialogReplyLabel.top
            anchors.bottomMargin: 12 * pixelScaleFactor
            x: dialogContentFrame_.textLeft
            width: dialogContentFrame_.textWidth
            visible: !rateOnAppStore
            font: infoFont
        }

        TextEditMenuArea {
            field: dialogReviewInput
        }

        Text {
            id: dialogReplyLabel

            textFormat: Text.PlainText
            anchors.bottom: dialogReplyInput.top
            anchors.bottomMargin: 4 * pixelScaleFactor
            x: dialogContentFrame_.textLeft
            width: dialogContentFrame_.textWidth
            visible: !rateOnAppStore
            wrapMode: Text.WordWrap
            text: replyText
            font: infoFont
            renderType: _globalFontRenderType
        }

        TextField {
            id: dialogReplyInput

            objectName: "dialogReplyInput"
            anchors.bottom: dialogButtonRow.top
            anchors.bottomMargin: 20 * pixelScaleFactor
            x: dialogContentFrame_.textLeft
            width: dialogContentFrame_.textWidth
            visible: !rateOnAppStore
            font: infoFont
        }

        TextEditMenuArea {
            field: dialogReplyInput
        }

        XADialogButtonRow {
            id: dialogButtonRow

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: messageDialog_.pixelScaleFactor
            wideDisplaySize: messageDialog_.wideDisplaySize
            frameWidth: dialogContentFrame_.innerFrame.width
            infoLabel: infoButtonLabel
            cancelLabel: cancelButtonLabel
            confirmLabel: confirmButtonLabel
            confirmEnabled: canConfirm
            renderType: _globalFontRenderType
            infoRenderType: _globalFontRenderType
            onInfoClicked: messageDialog_.click(StandardButton.Help)
            onCancelClicked: messageDialog_.click(StandardButton.Abort)
            onConfirmClicked: {
                console.debug(log_, "confirmButton onClicked")
                messageDialog_.accept()
            }
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
