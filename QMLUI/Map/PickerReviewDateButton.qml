import QtQuick 2.7

// A value button of the in-place date and duration pickers: the value across
// its middle, a caption along its bottom. Its host opens a list on a click.
Rectangle {
    id: pickerReviewDateButton

    // The picker whose look it takes; none while it loads alone.
    property Item picker: null
    property real pixelScaleFactor: picker ? picker.pixelScaleFactor : 1
    property string mainLabel: ""
    property string infoLabel: ""
    property color textColor: picker ? picker.dateSelectorTextColor : "white"
    property int labelFontSize: 24 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property font labelFont: picker ? picker.dateSelectorFont : font_(labelFontSize)
    property font infoFont: picker ? picker.dateSelectorInfoFont : font_(infoFontSize)

    signal clicked()

    // The controller's light font; a plain one where no controller is there.
    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }

    width: 72 * pixelScaleFactor
    height: 72 * pixelScaleFactor
    color: picker ? picker.dateSelectorColor : "orange"

    Text {
        id: dateSelectorDayLabel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4 * pickerReviewDateButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        font: pickerReviewDateButton.labelFont
        color: pickerReviewDateButton.textColor
        text: pickerReviewDateButton.mainLabel
    }

    Text {
        id: dateSelectorDayInfoLabel

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * pickerReviewDateButton.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        font: pickerReviewDateButton.infoFont
        color: pickerReviewDateButton.textColor
        text: pickerReviewDateButton.infoLabel
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pickerReviewDateButton.clicked()
    }
}
