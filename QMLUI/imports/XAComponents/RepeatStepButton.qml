import QtQuick 2.7

// A button of a repeat picker's interval row: a framed arrow, centred or at
// `labelTop` below the button's top.
Item {
    id: repeatStepButton

    property string label: ""
    property font font
    property color textColor: "white"
    property real labelTop: -1

    signal clicked()

    MouseArea {
        anchors.fill: parent
        onClicked: repeatStepButton.clicked()
    }

    Rectangle {
        anchors.fill: parent
        color: "#40ffffff"
        radius: 1
        border.width: 1
        border.color: "white"
        smooth: true
        clip: true

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: repeatStepButton.labelTop < 0 ? parent.verticalCenter : undefined
            anchors.top: repeatStepButton.labelTop < 0 ? undefined : parent.top
            anchors.topMargin: Math.max(repeatStepButton.labelTop, 0)
            text: repeatStepButton.label
            font: repeatStepButton.font
            color: repeatStepButton.textColor
        }
    }
}
