import QtQuick 2.7
import ".."
import "../AttachmentLink.js" as AttachmentLink

// One tile of a task's attachment list: the kind icon, a short form of the
// link and the name. The current tile shows Open and, unless the list is
// read-only, Delete. Reads index, modelData and the host's grid view
// attachmentGrid, whose current tile is the host's to draw.
// Names and links come from other members and sync peers: they show as
// plain text, never as markup.
Item {
    id: attachmentBrowserDelegateItem

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool readonly: true
    property font labelFont: fontSource_.lightFont(baseFontSize - 2 * pixelScaleFactor)
    property font baseFont: fontSource_.lightFont(baseFontSize)
    property int baseFontSize: 13 * pixelScaleFactor
    property color styleColor: "#803875d7"
    property bool toolTipEnabled: false
    // The controller's fonts; the application's before a controller is there.
    readonly property var fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    readonly property bool isCurrent_: attachmentGrid.currentIndex === index
    readonly property real buttonWidth_: 62 * pixelScaleFactor

    function open() {
        QtHandler.openExternalViewerForAttachment(modelData.uid)
    }

    // Set once: a later change of the link leaves the shown text as it is.
    Component.onCompleted: urlSegment.text = AttachmentLink.shortLink(modelData.url)

    MapExtContainerLog {
        id: log_
    }

    MouseArea {
        id: attachmentBrowserDelegateMouseArea

        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            if (attachmentBrowserDelegateItem.toolTipEnabled)
                urlToolTip.visible = true
        }
        onExited: urlToolTip.visible = false
        onClicked: {
            log_.trace("Item Clicked -> Changing selection")
            attachmentGrid.currentIndex = index
        }
        onDoubleClicked: attachmentBrowserDelegateItem.open()
    }

    Rectangle {
        objectName: "attachmentSeparatorLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: attachmentBrowserDelegateItem.styleColor
        opacity: 0.8
        visible: index > 0
    }

    Rectangle {
        id: attachmentBrowserDelegateColumn

        anchors.fill: parent
        anchors.topMargin: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        anchors.leftMargin: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Image {
            x: 4 * attachmentBrowserDelegateItem.pixelScaleFactor
            y: 12 * attachmentBrowserDelegateItem.pixelScaleFactor
            width: 20 * attachmentBrowserDelegateItem.pixelScaleFactor
            height: 28 * attachmentBrowserDelegateItem.pixelScaleFactor
            smooth: true
            source: modelData.iconpath
        }

        Text {
            id: urlSegment

            objectName: "urlSegment"
            anchors.left: parent.left
            anchors.leftMargin: 32 * attachmentBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * attachmentBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 18 * attachmentBrowserDelegateItem.pixelScaleFactor
            color: "black"
            font: attachmentBrowserDelegateItem.baseFont
            smooth: true
            clip: true
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
        }

        Rectangle {
            id: deleteButton

            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth_
            height: 48 * attachmentBrowserDelegateItem.pixelScaleFactor
            color: "#ff0000"
            clip: true
            visible: attachmentBrowserDelegateItem.isCurrent_ && !attachmentBrowserDelegateItem.readonly

            Text {
                anchors.centerIn: parent
                color: "white"
                font.family: "Open Sans"
                font.bold: false
                font.pixelSize: attachmentBrowserDelegateItem.baseFontSize
                text: qsTr("Delete")
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: QtHandler.removeAttachment(modelData.uid)
            }
        }

        Rectangle {
            id: openButton

            objectName: "openButton"
            anchors.right: parent.right
            anchors.rightMargin: attachmentBrowserDelegateItem.readonly ? 0 : attachmentBrowserDelegateItem.buttonWidth_
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth_
            height: 48 * attachmentBrowserDelegateItem.pixelScaleFactor
            color: "#c0c0c0"
            clip: true
            visible: attachmentBrowserDelegateItem.isCurrent_

            Text {
                anchors.centerIn: parent
                color: "black"
                font.family: "Open Sans"
                font.bold: false
                font.pixelSize: attachmentBrowserDelegateItem.baseFontSize
                text: qsTr("Open")
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    log_.trace("OPEN ATTACHMENT")
                    attachmentBrowserDelegateItem.open()
                }
            }
        }

        Rectangle {
            id: urlToolTip

            objectName: "urlToolTip"
            anchors.horizontalCenter: urlSegment.horizontalCenter
            anchors.verticalCenter: urlSegment.verticalCenter
            anchors.verticalCenterOffset: 16 * attachmentBrowserDelegateItem.pixelScaleFactor
            width: urlToolTipText.width + 6 * attachmentBrowserDelegateItem.pixelScaleFactor
            height: urlToolTipText.height + 2 * attachmentBrowserDelegateItem.pixelScaleFactor
            color: "#ffffeb"
            border.color: "gray"
            border.width: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
            visible: false

            Text {
                id: urlToolTipText

                anchors.centerIn: parent
                color: "black"
                font.family: "Open Sans"
                font.bold: false
                font.pixelSize: attachmentBrowserDelegateItem.baseFontSize - 3 * attachmentBrowserDelegateItem.pixelScaleFactor
                smooth: true
                textFormat: Text.PlainText
                text: modelData.url
            }
        }

        Text {
            objectName: "attachmentName"
            anchors.top: parent.top
            anchors.topMargin: 51 * attachmentBrowserDelegateItem.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            font: attachmentBrowserDelegateItem.labelFont
            color: attachmentBrowserDelegateItem.isCurrent_ ? "white" : "black"
            smooth: true
            textFormat: Text.PlainText
            text: modelData.name
        }
    }
}
