import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.15

// A modal panel over the main window with a title, texts, optional extra
// content and up to three buttons; reports the button as 0 cancel, 1 confirm
// and 2 info.
Rectangle {
    id: sceneDialog_

    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: ""
    property string confirmButtonLabel: ""
    default property alias content: extraContent_.data

    signal buttonClicked(int code)

    function show(infoLabel, cancelLabel, confirmLabel) {
        infoButtonLabel = infoLabel
        cancelButtonLabel = cancelLabel
        confirmButtonLabel = confirmLabel
        visible = true
    }

    function close(code) {
        visible = false
        buttonClicked(code)
    }

    anchors.fill: parent
    color: "#80000000"
    visible: false

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: layout_.implicitHeight + 32
        color: "white"
        radius: 4

        ColumnLayout {
            id: layout_

            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            Label {
                Layout.fillWidth: true
                font.bold: true
                text: sceneDialog_.text.length > 0 ? sceneDialog_.text : sceneDialog_.title
                wrapMode: Text.WordWrap
            }

            Label {
                Layout.fillWidth: true
                text: sceneDialog_.informativeText
                visible: text.length > 0
                wrapMode: Text.WordWrap
            }

            Label {
                Layout.fillWidth: true
                text: sceneDialog_.detailedText
                visible: text.length > 0
                wrapMode: Text.WordWrap
            }

            ColumnLayout {
                id: extraContent_

                Layout.fillWidth: true
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight

                Button {
                    text: sceneDialog_.infoButtonLabel
                    visible: text.length > 0
                    onClicked: sceneDialog_.close(2)
                }

                Button {
                    text: sceneDialog_.cancelButtonLabel
                    visible: text.length > 0
                    onClicked: sceneDialog_.close(0)
                }

                Button {
                    text: sceneDialog_.confirmButtonLabel.length > 0 ? sceneDialog_.confirmButtonLabel : qsTr("OK")
                    onClicked: sceneDialog_.close(1)
                }
            }
        }
    }
}
