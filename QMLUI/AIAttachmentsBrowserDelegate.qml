import QtQuick 2.7
import "Map/Platform.js" as Platform

// One attachment of the preview window's grid: its kind icon, the short form
// of its link and its kind name; hovering shows the whole link. The current
// tile offers Open and, unless the list is read-only, Delete, which asks for
// a confirmation before the window's controller removes the attachment.
AttachmentTile {
    id: attachmentBrowserDelegateItem

    property bool confirmingDelete: false

    urlFont: Qt.font({family: "Open Sans", pixelSize: baseFontSize})
    nameFont: Qt.font({family: "Open Sans", bold: true, pixelSize: baseFontSize - 2 * pixelScaleFactor})
    buttonsOffered: !confirmingDelete
    openText: Platform.isIos(XAGlobalsHandler.platformName) ? qsTr("Share") : qsTr("Open")
    deleteText: qsTr("Delete")
    frame.anchors.bottomMargin: 2 * pixelScaleFactor
    frame.anchors.rightMargin: 1 * pixelScaleFactor
    // A confirmation asked on one tile ends when another becomes current.
    onIsCurrentChanged: {
        if (!isCurrent)
            confirmingDelete = false
    }
    onDeleteClicked: confirmingDelete = true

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
        objectName: "attachmentSeparatorLine"
        parent: attachmentBrowserDelegateItem
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * attachmentBrowserDelegateItem.pixelScaleFactor
        color: "#803875d7"
        visible: !attachmentBrowserDelegateItem.isCurrent
    }
}
