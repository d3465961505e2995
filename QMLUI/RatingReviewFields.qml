import QtQuick 2.7
import QtQuick.Controls 1.4
import "imports/XAComponents"

// The fields of the rating dialogs under their stars, down to the button
// bar: the informative text, then the review and the reply address, or, for
// a rating in the store, the store's text in their place.
Item {
    id: ratingReviewFields_

    property real pixelScaleFactor: 1
    property bool rateOnAppStore: false
    property alias informativeText: dialogInformationLabel.text
    property alias replyText: dialogReplyLabel.text
    property font font
    property int renderType: Text.NativeRendering
    // How high the informative text may grow before it is cut short.
    property real informationHeightLimit: Number.MAX_VALUE
    property alias storeText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    readonly property alias informationLabel: dialogInformationLabel
    readonly property alias reviewText: dialogReviewText
    readonly property alias reviewInput: dialogReviewInput
    readonly property alias replyLabel: dialogReplyLabel
    readonly property alias replyInput: dialogReplyInput

    Text {
        id: dialogInformationLabel

        objectName: "dialogInformationLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * pixelScaleFactor
        height: rateOnAppStore ? implicitHeight : Math.min(implicitHeight, Math.max(informationHeightLimit, 0))
        textFormat: Text.PlainText
        visible: text !== ""
        font: ratingReviewFields_.font
        renderType: ratingReviewFields_.renderType
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }

    Text {
        id: dialogReviewText

        objectName: "dialogReviewText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.visible ? dialogInformationLabel.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 20 * pixelScaleFactor
        textFormat: Text.PlainText
        visible: rateOnAppStore
        font: ratingReviewFields_.font
        renderType: ratingReviewFields_.renderType
        wrapMode: Text.WordWrap
    }

    TextArea {
        id: dialogReviewInput

        objectName: "dialogReviewInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: dialogInformationLabel.bottom
        anchors.bottom: dialogReplyLabel.top
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 12 * pixelScaleFactor
        textFormat: TextEdit.PlainText
        visible: !rateOnAppStore
        enabled: visible
        font: ratingReviewFields_.font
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
        anchors.bottomMargin: 4 * pixelScaleFactor
        textFormat: Text.PlainText
        visible: !rateOnAppStore
        font: ratingReviewFields_.font
        renderType: ratingReviewFields_.renderType
        wrapMode: Text.WordWrap
    }

    TextField {
        id: dialogReplyInput

        objectName: "dialogReplyInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20 * pixelScaleFactor
        visible: !rateOnAppStore
        enabled: visible
        font: ratingReviewFields_.font
    }

    TextEditMenuArea {
        field: dialogReplyInput
    }
}
