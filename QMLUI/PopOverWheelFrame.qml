import QtQuick 2.7
import "imports/XAComponents"

// The layout shared by the duration and progress forms: a title, the current
// choice in a line above the wheels, the wheel area with its selection band
// and a bar of two buttons.
PopOverContentRectangle {
    id: frame

    property real s: 1
    property int frameWidth: 300
    property alias title: typeLabel.text
    property alias selectionText: currentDurationSelectionLabel.text
    property string iconSource: ""
    property alias clearButtonText: clearButton.text
    property alias setButtonText: setButton.text
    default property alias wheels: wheelRow.data

    signal clearClicked()
    signal setClicked()

    anchors.fill: parent

    Text {
        id: typeLabel

        anchors.top: parent.top
        anchors.topMargin: 4 * frame.s
        anchors.left: parent.left
        anchors.right: parent.right
        height: 18 * frame.s
        color: "white"
        clip: true
        font.family: "Open Sans"
        font.bold: true
        font.pixelSize: 11 * frame.s
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    XAHDivisionLine {
        anchors.left: parent.left
        anchors.right: parent.right
        y: 22 * frame.s
    }

    Rectangle {
        id: durationPickerInputFrame

        width: frame.frameWidth * frame.s
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22 * frame.s
        height: frame.height - 30 * frame.s
        color: "transparent"

        Column {
            id: contentColumn

            x: 0
            width: parent.width

            Rectangle {
                id: currentDurationSelectionFrame

                width: parent.width
                height: 48 * frame.s
                color: "#80000000"

                Image {
                    id: currentTimeSelectionIcon

                    width: 14 * frame.s
                    height: 14 * frame.s
                    x: 8 * frame.s
                    anchors.verticalCenter: parent.verticalCenter
                    source: frame.iconSource
                }

                Text {
                    id: currentDurationSelectionLabel

                    objectName: "currentDurationSelectionLabel"
                    anchors.left: currentTimeSelectionIcon.right
                    anchors.leftMargin: 8 * frame.s
                    anchors.verticalCenter: parent.verticalCenter
                    color: "white"
                    font.pixelSize: 17 * frame.s
                }
            }

            Item {
                width: parent.width
                height: 1 * frame.s
            }

            Item {
                width: parent.width
                height: 260 * frame.s

                Row {
                    id: wheelRow

                    anchors.fill: parent
                    spacing: 0
                    clip: true
                }

                Item {
                    width: parent.width
                    height: 52 * frame.s
                    anchors.centerIn: parent

                    Rectangle {
                        anchors.top: parent.top
                        width: parent.width
                        height: 1 * frame.s
                        color: "#33ffffff"
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1 * frame.s
                        color: "#33ffffff"
                    }
                }
            }

            Rectangle {
                id: buttonBar

                width: parent.width
                height: 48 * frame.s
                color: "black"

                Row {
                    y: 8 * frame.s
                    width: parent.width
                    height: 32 * frame.s

                    Button {
                        id: clearButton

                        objectName: "clearButton"
                        width: parent.width / 2 - 2 * frame.s
                        height: parent.height
                        pixelScaleFactor: frame.s
                        onClicked: frame.clearClicked()
                    }

                    Item {
                        width: 4 * frame.s
                        height: parent.height
                    }

                    Button {
                        id: setButton

                        objectName: "setButton"
                        width: parent.width / 2 - 2 * frame.s
                        height: parent.height
                        pixelScaleFactor: frame.s
                        onClicked: frame.setClicked()
                    }
                }
            }
        }
    }
}
