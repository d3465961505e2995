import QtQuick 2.7

// The alert window's content: a title band that drags the window and a
// centred message; with a question, two buttons answer it.
Item {
    id: alertViewer

    property string alertTitle: qtAlertTitle
    property string alertMessage: qtAlertMessage
    property bool asksAnswer: qtAlertAsksAnswer
    readonly property bool osx_: XAGlobalsHandler.platformName === "osx"
    readonly property int answerRowHeight_: 22

    width: 300
    height: 140
    focus: false
    Keys.onEscapePressed: QtHandler.hide()

    Rectangle {
        id: rectangle1

        anchors.fill: parent
        color: "black"
        opacity: 1

        Rectangle {
            id: titlebarRect

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 18
            color: "#222222"
            radius: 8
            opacity: 1

            Rectangle {
                id: titleBarBottomRect

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 9
                height: 9
                color: "#222222"
            }

            Text {
                id: labelWindowTitle
                objectName: "labelWindowTitle"

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: alertViewer.osx_ ? 25 : 0
                height: 20
                text: alertViewer.alertTitle
                textFormat: Text.PlainText
                color: "#a8a8a8"
                font.family: "Arial Black"
                font.pixelSize: 9
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                clip: true
                smooth: true
            }

            MouseArea {
                id: titlebarDragArea
                objectName: "titlebarDragArea"

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 18
                acceptedButtons: Qt.LeftButton
                onPressed: QtHandler.startMoveTrigger(mouseX, mouseY)
                onPositionChanged: {
                    if (pressed)
                        QtHandler.moveTrigger(mouseX, mouseY)
                }
            }

            Image {
                id: titlebarCloseImage

                x: 8
                y: 4
                width: 11
                height: 11
                source: "imports/XAComponents/pics/PanelCloseButton14.png"
                visible: alertViewer.osx_

                MouseArea {
                    id: titlebarCloseImageMouseArea
                    objectName: "titlebarCloseImageMouseArea"

                    anchors.fill: parent
                    onClicked: QtHandler.hide()
                }
            }
        }

        // Text from the network reaches this label: shown as plain text only.
        Text {
            id: alertText
            objectName: "alertText"

            anchors.fill: parent
            anchors.topMargin: 20
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottomMargin: alertViewer.asksAnswer ? 10 + alertViewer.answerRowHeight_ + 6 : 10
            text: alertViewer.alertMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            // A long question (a long partner name, a longer language) shrinks to fit.
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            font.family: "AppleGothic"
            font.pixelSize: 12
            color: "#a8a8a8"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            smooth: true
        }

        Row {
            id: answerRow
            objectName: "answerRow"

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 10
            anchors.bottomMargin: 10
            spacing: 8
            visible: alertViewer.asksAnswer

            Repeater {
                id: answerButtons

                model: [{"objectName": "denyButton", "label": qsTr("Deny"), "allowed": false},
                        {"objectName": "allowButton", "label": qsTr("Allow"), "allowed": true}]

                Rectangle {
                    objectName: modelData.objectName
                    width: 90
                    height: alertViewer.answerRowHeight_
                    radius: 4
                    color: answerMouseArea.pressed ? "#555555" : (answerMouseArea.containsMouse ? "#444444" : "#333333")
                    border.color: "#666666"

                    Text {
                        anchors.centerIn: parent
                        text: modelData.label
                        color: "#e0e0e0"
                        font.pixelSize: 12
                    }

                    MouseArea {
                        id: answerMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: QtHandler.answerQuestion(modelData.allowed)
                    }
                }
            }
        }
    }
}
