import QtQuick 2.7
import "imports/XAComponents"

// The division line and one-line footer under the level buttons of the
// priority and AID forms.
Item {
    id: footer

    property real pixelScaleFactor: 1
    property alias text: footerLabel.text

    anchors.fill: parent

    XAHDivisionLine {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10 * footer.pixelScaleFactor
        anchors.rightMargin: 10 * footer.pixelScaleFactor
        anchors.bottomMargin: 28 * footer.pixelScaleFactor
        color: "#426395"
    }

    Rectangle {
        id: footerRect

        height: 22 * footer.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 25 * footer.pixelScaleFactor
        anchors.rightMargin: 25 * footer.pixelScaleFactor
        color: "transparent"

        Text {
            id: footerLabel

            objectName: "footerLabel"
            anchors.fill: parent
            color: "#474747"
            font.family: "Open Sans"
            font.pixelSize: 12 * footer.pixelScaleFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
        }
    }
}
