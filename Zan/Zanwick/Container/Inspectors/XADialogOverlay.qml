import QtQuick 2.7
import "../../Shell"

// An in-window dialog: a veil over the whole parent that keeps every click
// and wheel turn from what lies beneath, and a white frame near the top with
// a title bar (the title, "Close", and optionally a button that hides the
// on-screen keyboard). The panel declared inside the overlay fills the frame
// below the title bar. "Close" hides the overlay, then reports it; the
// overlay takes no keys, so Escape closes nothing.
Rectangle {
    id: dialogOverlay_

    property string title: ""
    property real pixelScaleFactor: 1
    default property alias content: placeholder_.children
    property bool showHideKeyboardButton: false

    signal overlayClosed()

    color: "#60000000"
    visible: false

    MouseArea {
        id: blocker_

        objectName: "overlayBlocker_"
        anchors.fill: dialogOverlay_
        onClicked: log_.trace("+++ DIALOG CLICK CHANGE")
        onWheel: log_.trace("+++ DIALOG WHEEL CHANGE")
    }

    Rectangle {
        id: dialogOverlayContentFrame_

        property int overlayWidth: 320 * dialogOverlay_.pixelScaleFactor
        readonly property real sideMargin_: dialogOverlay_.width > overlayWidth
                                            ? (dialogOverlay_.width - overlayWidth) / 2 : 0

        objectName: "overlayFrame_"
        anchors.top: dialogOverlay_.top
        anchors.topMargin: 62 * dialogOverlay_.pixelScaleFactor
        anchors.left: dialogOverlay_.left
        anchors.right: dialogOverlay_.right
        anchors.leftMargin: sideMargin_
        anchors.rightMargin: sideMargin_
        height: 400 * dialogOverlay_.pixelScaleFactor
        radius: 3 * dialogOverlay_.pixelScaleFactor
        color: "white"
        opacity: 1
        clip: true

        Rectangle {
            id: dialogOverlayContentTitleFrame_

            objectName: "overlayTitleFrame_"
            anchors.top: dialogOverlayContentFrame_.top
            anchors.left: dialogOverlayContentFrame_.left
            anchors.right: dialogOverlayContentFrame_.right
            height: 42 * dialogOverlay_.pixelScaleFactor
            color: "#e0e0e0"

            Rectangle {
                anchors.left: dialogOverlayContentTitleFrame_.left
                anchors.right: dialogOverlayContentTitleFrame_.right
                anchors.bottom: dialogOverlayContentTitleFrame_.bottom
                height: 1
                color: "#333333"
            }

            Rectangle {
                id: dialogOverlayContentHideKeyboard_

                objectName: "overlayHideKeyboard_"
                anchors.top: dialogOverlayContentTitleFrame_.top
                anchors.bottom: dialogOverlayContentTitleFrame_.bottom
                anchors.left: dialogOverlayContentTitleFrame_.left
                anchors.leftMargin: 8 * dialogOverlay_.pixelScaleFactor
                width: 42 * dialogOverlay_.pixelScaleFactor
                color: "transparent"
                visible: dialogOverlay_.showHideKeyboardButton

                Image {
                    anchors.centerIn: dialogOverlayContentHideKeyboard_
                    width: 25 * dialogOverlay_.pixelScaleFactor
                    height: 20 * dialogOverlay_.pixelScaleFactor
                    smooth: true
                    source: "qrc:///Zan/Zanwick/Container/IconSetActive/ToolbarActionHideKeyboard.png"
                }

                MouseArea {
                    anchors.fill: dialogOverlayContentHideKeyboard_
                    onClicked: Qt.inputMethod.hide()
                }
            }

            Text {
                id: dialogOverlayContentTitle_

                objectName: "overlayTitle_"
                anchors.fill: dialogOverlayContentTitleFrame_
                color: "black"
                font.pixelSize: 15 * dialogOverlay_.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: dialogOverlay_.title
            }

            Text {
                id: dialogOverlayContentClose_

                objectName: "overlayClose_"
                anchors.top: dialogOverlayContentTitleFrame_.top
                anchors.bottom: dialogOverlayContentTitleFrame_.bottom
                anchors.right: dialogOverlayContentTitleFrame_.right
                anchors.rightMargin: 12 * dialogOverlay_.pixelScaleFactor
                // Dark enough a blue to read on the light title bar.
                color: "#1760ad"
                font.pixelSize: 15 * dialogOverlay_.pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Close")

                MouseArea {
                    anchors.fill: dialogOverlayContentClose_
                    onClicked: {
                        dialogOverlay_.visible = false
                        dialogOverlay_.overlayClosed()
                    }
                }
            }
        }

        Item {
            id: placeholder_

            objectName: "overlayPlaceholder_"
            anchors.fill: dialogOverlayContentFrame_
            anchors.topMargin: 42 * dialogOverlay_.pixelScaleFactor
        }
    }

    EditionLog {
        id: log_
    }
}
