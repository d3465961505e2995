import QtQuick 2.7

// The on/off row of the component library's switches and pickers: a bold
// white caption, right-aligned in a column 120 wide, and 10 further right a
// 65 by 20 box with a knob. A click on the box's left half, where "ON" shows
// while the knob sits at the right, chooses off; one on the right half
// chooses on, whatever the box shows. The look changes only through setOn()
// and setOff(), the knob sliding there in 50 ms. The row sets no height:
// its content takes the top 25.
Item {
    id: onOffRow

    property string labelText: ""
    // A black copy of the caption one pixel lower.
    property bool captionShadow: false
    property alias onText: onLabel.text
    property alias offText: offLabel.text

    // A click on the box's left half, on its right half.
    signal offChosen()
    signal onChosen()

    function setOn() {
        onOffSliderRect.anchors.leftMargin = 35
        onOffRect.gradient = selectedEnabledGradient
    }

    function setOff() {
        onOffSliderRect.anchors.leftMargin = 0
        onOffRect.gradient = selectedDisabledGradient
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined

    Gradient {
        id: selectedEnabledGradient

        GradientStop { position: 0.0; color: "#2356b8" }
        GradientStop { position: 0.8; color: "#6396f8" }
        GradientStop { position: 1.0; color: "#6396f8" }
    }

    Gradient {
        id: selectedDisabledGradient

        GradientStop { position: 0.0; color: "#717171" }
        GradientStop { position: 0.8; color: "white" }
        GradientStop { position: 1.0; color: "white" }
    }

    OnOffCaption {
        id: onOffBoxLabel

        objectName: "onOffBoxLabel"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: 5
        shadowed: onOffRow.captionShadow
        text: onOffRow.labelText
    }

    Rectangle {
        id: onOffRect

        objectName: "onOffRect"
        anchors.left: parent.left
        anchors.leftMargin: 130
        anchors.top: parent.top
        anchors.topMargin: 5
        width: 65
        height: 20
        radius: 3
        smooth: true
        gradient: selectedEnabledGradient

        Text {
            id: onLabel

            objectName: "onLabel"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.rightMargin: 32
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font.bold: true
            smooth: true
            text: "ON"

            MouseArea {
                id: onMouseArea

                objectName: "onMouseArea"
                anchors.fill: parent
                onClicked: onOffRow.offChosen()
            }
        }

        // Above "ON" where the two halves meet.
        Text {
            id: offLabel

            objectName: "offLabel"
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.top: parent.top
            anchors.right: parent.right
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "black"
            font.bold: true
            smooth: true
            text: "OFF"

            MouseArea {
                id: offMouseArea

                objectName: "offMouseArea"
                anchors.fill: parent
                onClicked: onOffRow.onChosen()
            }
        }

        // The knob takes no clicks: they reach the half below it.
        Rectangle {
            id: onOffSliderRect

            objectName: "onOffSliderRect"
            anchors.left: parent.left
            anchors.leftMargin: 0
            anchors.top: parent.top
            width: 30
            height: 20
            radius: 3
            smooth: true
            color: "white"
            border.width: 1
            border.color: "#222222"

            Behavior on anchors.leftMargin {
                PropertyAnimation { duration: 50; easing.type: Easing.Linear }
            }
        }
    }
}
