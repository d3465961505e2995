import QtQuick 2.7

// A filled button of the paged panels: a white label centred on the
// button's colour; a click on the label is the button's.
Rectangle {
    id: pagedPanelButton

    property real pixelScaleFactor: 1
    property alias text: label_.text

    signal clicked()

    width: 80 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    radius: 3 * pixelScaleFactor
    clip: true
    // Dark enough for the white label to read on it.
    color: "#1760ad"

    Text {
        id: label_

        objectName: "pagedPanelButtonLabel"
        anchors.fill: pagedPanelButton
        color: "white"
        font.pixelSize: 17 * pagedPanelButton.pixelScaleFactor
        // A web domain longer than the button shrinks to fit it.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8 * pagedPanelButton.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        MouseArea {
            anchors.fill: label_
            onClicked: pagedPanelButton.clicked()
        }
    }
}
