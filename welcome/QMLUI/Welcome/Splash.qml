import QtQuick 2.15

// The start-up splash: product label and the progress of the start-up.
Rectangle {
    id: splash_

    property real pixelScaleFactor: 1
    property string baseColor: "#3e84d4"
    property string productLabel: ""
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property string displayMessage: ""

    color: baseColor

    Column {
        anchors.centerIn: parent
        spacing: 12 * splash_.pixelScaleFactor

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font: splash_.productLabelFont
            text: splash_.productLabel
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font: splash_.startupInfoFont
            text: splash_.displayMessage
        }
    }
}
