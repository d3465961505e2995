import QtQuick 2.7
import "Map"
import "Map/AttachmentLink.js" as AttachmentLink
import "Map/Platform.js" as Platform

// One attachment of the preview window's grid: its kind icon, the short form
// of its link and its kind name; hovering shows the whole link. The current
// tile offers Open and, unless the list is read-only, Delete, which asks for
// a confirmation before the window's controller removes the attachment.
// Reads index and modelData from its delegate context and the host's grid
// view attachmentGrid, whose current tile is the host's to draw.
// Names and links come from other members and sync peers: they show as
// plain text, never as markup.
Item {
    id: attachmentBrowserDelegateItem

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool readonly: true
    property int baseFontSize: 13 * pixelScaleFactor
    property bool confirmingDelete: false
    readonly property bool isCurrent: attachmentGrid.currentIndex === index
    readonly property real buttonWidth: 62 * pixelScaleFactor
    readonly property real buttonHeight: 48 * pixelScaleFactor

    function open() {
        QtHandler.openExternalViewerForAttachment(modelData.uid)
    }

    // A confirmation asked on one tile ends when another becomes current.
    onIsCurrentChanged: {
        if (!isCurrent)
            confirmingDelete = false
    }
    // Set once: a later change of the link leaves the shown text as it is.
    Component.onCompleted: urlSegment.text = AttachmentLink.shortLink(modelData.url)

    SceneLog {
        id: log_

        name: "quorvane.widgets"
    }

    MouseArea {
        id: attachmentBrowserDelegateMouseArea

        objectName: "attachmentBrowserDelegateMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: urlToolTip.visible = true
        onExited: urlToolTip.visible = false
        onClicked: {
            log_.trace("Item Clicked -> Changing selection")
            attachmentGrid.currentIndex = index
        }
        onDoubleClicked: attachmentBrowserDelegateItem.open()
    }

    Rectangle {
        id: attachmentBrowserDelegateColumn

        anchors.fill: parent
        anchors.bottomMargin: 2 * attachmentBrowserDelegateItem.pixelScaleFactor
        anchors.leftMargin: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        anchors.rightMargin: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        color: "transparent"

        Image {
            objectName: "attachmentIcon"
            x: 12 * attachmentBrowserDelegateItem.pixelScaleFactor
            y: 10 * attachmentBrowserDelegateItem.pixelScaleFactor
            width: 32 * attachmentBrowserDelegateItem.pixelScaleFactor
            height: 32 * attachmentBrowserDelegateItem.pixelScaleFactor
            smooth: true
            source: modelData.iconpath
        }

        Text {
            id: urlSegment

            objectName: "urlSegment"
            anchors.left: parent.left
            anchors.leftMargin: 56 * attachmentBrowserDelegateItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 12 * attachmentBrowserDelegateItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 18 * attachmentBrowserDelegateItem.pixelScaleFactor
            color: "black"
            font.family: "Open Sans"
            font.bold: false
            font.pixelSize: attachmentBrowserDelegateItem.baseFontSize
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            clip: true
            smooth: true
            textFormat: Text.PlainText
        }

        AttachmentTileButton {
            id: deleteButton

            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth
            height: attachmentBrowserDelegateItem.buttonHeight
            visible: attachmentBrowserDelegateItem.isCurrent && !attachmentBrowserDelegateItem.readonly
                     && !attachmentBrowserDelegateItem.confirmingDelete
            fillColor: "#ff0000"
            textColor: "white"
            fontPixelSize: attachmentBrowserDelegateItem.baseFontSize
            text: qsTr("Delete")

            onClicked: attachmentBrowserDelegateItem.confirmingDelete = true
        }

        AttachmentTileButton {
            id: openButton

            objectName: "openButton"
            anchors.right: parent.right
            anchors.rightMargin: attachmentBrowserDelegateItem.readonly ? 0 : attachmentBrowserDelegateItem.buttonWidth
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth
            height: attachmentBrowserDelegateItem.buttonHeight
            visible: attachmentBrowserDelegateItem.isCurrent && !attachmentBrowserDelegateItem.confirmingDelete
            fillColor: "#c0c0c0"
            textColor: "black"
            fontPixelSize: attachmentBrowserDelegateItem.baseFontSize
            text: Platform.isIos(XAGlobalsHandler.platformName) ? qsTr("Share") : qsTr("Open")

            onClicked: attachmentBrowserDelegateItem.open()
        }

        // Delete asked for: the confirmation takes its place, Cancel Open's.
        AttachmentTileButton {
            id: confirmDeleteButton

            objectName: "confirmDeleteButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth
            height: attachmentBrowserDelegateItem.buttonHeight
            visible: attachmentBrowserDelegateItem.isCurrent && attachmentBrowserDelegateItem.confirmingDelete
            fillColor: "#ff0000"
            textColor: "white"
            fontPixelSize: attachmentBrowserDelegateItem.baseFontSize
            text: qsTr("Confirm Delete")

            onClicked: {
                attachmentBrowserDelegateItem.confirmingDelete = false
                QtHandler.removeAttachment(modelData.uid)
            }
        }

        AttachmentTileButton {
            id: confirmCancelButton

            objectName: "confirmCancelButton"
            anchors.right: parent.right
            anchors.rightMargin: attachmentBrowserDelegateItem.buttonWidth
            anchors.top: parent.top
            width: attachmentBrowserDelegateItem.buttonWidth
            height: attachmentBrowserDelegateItem.buttonHeight
            visible: attachmentBrowserDelegateItem.isCurrent && attachmentBrowserDelegateItem.confirmingDelete
            fillColor: "#c0c0c0"
            textColor: "black"
            fontPixelSize: attachmentBrowserDelegateItem.baseFontSize
            text: qsTr("Cancel")

            onClicked: attachmentBrowserDelegateItem.confirmingDelete = false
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

                objectName: "urlToolTipText"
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
            color: attachmentBrowserDelegateItem.isCurrent ? "white" : "black"
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: attachmentBrowserDelegateItem.baseFontSize - 2 * attachmentBrowserDelegateItem.pixelScaleFactor
            smooth: true
            textFormat: Text.PlainText
            text: modelData.name
        }
    }

    Rectangle {
        objectName: "attachmentSeparatorLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        color: "#803875d7"
        visible: !attachmentBrowserDelegateItem.isCurrent
    }
}
