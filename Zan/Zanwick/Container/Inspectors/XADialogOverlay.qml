import QtQuick 2.7
import "../../Shell"

// A full-window layer with a white panel: a title bar with the title and
// "Close", and the panel's content below it. "Close" hides the layer and
// then reports it; a click or wheel on the dim veil closes nothing.
Rectangle {
    id: overlay

    property string title: ""
    property real pixelScaleFactor: 1
    property bool showHideKeyboardButton: false
    default property alias content: holder_.children

    signal overlayClosed()

    color: "#60000000"
    visible: false

    MouseArea {
        anchors.fill: overlay
        onClicked: log_.trace("XADialogOverlay: click on the veil")
        onWheel: log_.trace("XADialogOverlay: wheel on the veil")
    }

    Rectangle {
        id: panel_

        anchors.centerIn: overlay
        width: Math.min(overlay.width, 400 * overlay.pixelScaleFactor)
        height: 400 * overlay.pixelScaleFactor
        radius: 3 * overlay.pixelScaleFactor
        color: "white"
        clip: true

        Rectangle {
            id: titleBar_

            anchors.top: panel_.top
            anchors.left: panel_.left
            anchors.right: panel_.right
            height: 42 * overlay.pixelScaleFactor
            color: "#e0e0e0"

            Text {
                id: hideKeyboard_

                anchors.left: titleBar_.left
                anchors.leftMargin: 12 * overlay.pixelScaleFactor
                anchors.verticalCenter: titleBar_.verticalCenter
                visible: overlay.showHideKeyboardButton
                color: "#4d9adf"
                font.pixelSize: 15 * overlay.pixelScaleFactor
                text: "⌨"

                MouseArea {
                    anchors.fill: hideKeyboard_
                    onClicked: Qt.inputMethod.hide()
                }
            }

            Text {
                anchors.centerIn: titleBar_
                font.pixelSize: 15 * overlay.pixelScaleFactor
                text: overlay.title
            }

            Text {
                id: close_

                objectName: "overlayClose_"
                anchors.right: titleBar_.right
                anchors.rightMargin: 12 * overlay.pixelScaleFactor
                anchors.verticalCenter: titleBar_.verticalCenter
                color: "#4d9adf"
                font.pixelSize: 15 * overlay.pixelScaleFactor
                text: qsTr("Close")

                MouseArea {
                    anchors.fill: close_
                    onClicked: {
                        overlay.visible = false
                        overlay.overlayClosed()
                    }
                }
            }
        }

        Item {
            id: holder_

            anchors.fill: panel_
            anchors.topMargin: 42 * overlay.pixelScaleFactor
        }
    }

    EditionLog {
        id: log_
    }
}
