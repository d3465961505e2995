import QtQuick 2.7

// A value button of the in-place date and duration pickers: the value across
// its middle, a caption along its bottom. Its host opens a list on a click.
Rectangle {
    id: pickerReviewDateButton

    property real pixelScaleFactor: 1
    property string mainLabel: ""
    property string infoLabel: ""
    property color textColor: "white"
    property int labelFontSize: 24 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property font labelFont: font_(labelFontSize)
    property font infoFont: font_(infoFontSize)

    signal clicked()

    // The controller's light font; a plain one where no controller is there.
    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }

    width: 72 * pixelScaleFactor
    height: 72 * pixelScaleFactor
    color: "orange"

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
