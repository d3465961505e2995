import QtQuick 2.7
import "Map"
import "Map/AttachmentLink.js" as AttachmentLink

// The look and parts of an attachment tile in a grid of a task's
// attachments: the kind icon, the short form of the link with the whole
// link as a tool tip, the name, and on the current tile Open and, unless the
// list is read-only, Delete. A tile says what Delete does (`deleteClicked`),
// when the two buttons step aside (`buttonsOffered`), and gives their
// captions in its own words; its extra buttons go into the tile's frame.
// Reads index and modelData from its delegate context and the host's grid
// view attachmentGrid, whose current tile is the host's to draw.
// Names and links come from other members and sync peers: they show as
// plain text, never as markup.
Item {
    id: attachmentTile_

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool readonly: true
    property int baseFontSize: 13 * pixelScaleFactor
    property font urlFont
    property font nameFont
    property rect iconRect: Qt.rect(12, 10, 32, 32)
    property real urlLeftMargin: 56 * pixelScaleFactor
    property bool toolTipEnabled: true
    property bool buttonsOffered: true
    property string openText: ""
    property string deleteText: ""
    readonly property bool isCurrent: attachmentGrid.currentIndex === index
    readonly property real buttonWidth: 62 * pixelScaleFactor
    readonly property real buttonHeight: 48 * pixelScaleFactor
    readonly property alias frame: attachmentBrowserDelegateColumn
    default property alias frameContent: attachmentBrowserDelegateColumn.data

    signal deleteClicked()

    function open() {
        log_.trace("OPEN ATTACHMENT")
        QtHandler.openExternalViewerForAttachment(modelData.uid)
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
        onEntered: urlToolTip.visible = attachmentTile_.toolTipEnabled
        onExited: urlToolTip.visible = false
        onClicked: {
            log_.trace("Item Clicked -> Changing selection")
            attachmentGrid.currentIndex = index
        }
        onDoubleClicked: attachmentTile_.open()
    }

    Rectangle {
        id: attachmentBrowserDelegateColumn

        anchors.fill: parent
        anchors.leftMargin: 1 * attachmentTile_.pixelScaleFactor
        color: "transparent"

        Image {
            objectName: "attachmentIcon"
            x: attachmentTile_.iconRect.x * attachmentTile_.pixelScaleFactor
            y: attachmentTile_.iconRect.y * attachmentTile_.pixelScaleFactor
            width: attachmentTile_.iconRect.width * attachmentTile_.pixelScaleFactor
            height: attachmentTile_.iconRect.height * attachmentTile_.pixelScaleFactor
            smooth: true
            source: modelData.iconpath
        }

        Text {
            id: urlSegment

            objectName: "urlSegment"
            anchors.left: parent.left
            anchors.leftMargin: attachmentTile_.urlLeftMargin
            anchors.right: parent.right
            anchors.rightMargin: 12 * attachmentTile_.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 18 * attachmentTile_.pixelScaleFactor
            color: "black"
            font: attachmentTile_.urlFont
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
            width: attachmentTile_.buttonWidth
            height: attachmentTile_.buttonHeight
            visible: attachmentTile_.isCurrent && !attachmentTile_.readonly && attachmentTile_.buttonsOffered
            fillColor: "#ff0000"
            textColor: "white"
            fontPixelSize: attachmentTile_.baseFontSize
            text: attachmentTile_.deleteText

            onClicked: attachmentTile_.deleteClicked()
        }

        AttachmentTileButton {
            id: openButton

            objectName: "openButton"
            anchors.right: parent.right
            anchors.rightMargin: attachmentTile_.readonly ? 0 : attachmentTile_.buttonWidth
            anchors.top: parent.top
            width: attachmentTile_.buttonWidth
            height: attachmentTile_.buttonHeight
            visible: attachmentTile_.isCurrent && attachmentTile_.buttonsOffered
            fillColor: "#c0c0c0"
            textColor: "black"
            fontPixelSize: attachmentTile_.baseFontSize
            text: attachmentTile_.openText

            onClicked: attachmentTile_.open()
        }

        Rectangle {
            id: urlToolTip

            objectName: "urlToolTip"
            anchors.horizontalCenter: urlSegment.horizontalCenter
            anchors.verticalCenter: urlSegment.verticalCenter
            anchors.verticalCenterOffset: 16 * attachmentTile_.pixelScaleFactor
            width: urlToolTipText.width + 6 * attachmentTile_.pixelScaleFactor
            height: urlToolTipText.height + 2 * attachmentTile_.pixelScaleFactor
            color: "#ffffeb"
            border.color: "gray"
            border.width: 1 * attachmentTile_.pixelScaleFactor
            visible: false

            Text {
                id: urlToolTipText

                objectName: "urlToolTipText"
                anchors.centerIn: parent
                color: "black"
                font.family: "Open Sans"
                font.bold: false
                font.pixelSize: attachmentTile_.baseFontSize - 3 * attachmentTile_.pixelScaleFactor
                smooth: true
                textFormat: Text.PlainText
                text: modelData.url
            }
        }

        Text {
            objectName: "attachmentName"
            anchors.top: parent.top
            anchors.topMargin: 51 * attachmentTile_.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            color: attachmentTile_.isCurrent ? "white" : "black"
            font: attachmentTile_.nameFont
            smooth: true
            textFormat: Text.PlainText
            text: modelData.name
        }
    }
}
