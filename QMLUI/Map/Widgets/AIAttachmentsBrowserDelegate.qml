import QtQuick 2.7
import "../.."

// One tile of a task's attachment list: the kind icon, a short form of the
// link and the name. The current tile shows Open and, unless the list is
// read-only, Delete, which removes the attachment at once.
AttachmentTile {
    id: attachmentBrowserDelegateItem

    property font labelFont: fontSource_.lightFont(baseFontSize - 2 * pixelScaleFactor)
    property font baseFont: fontSource_.lightFont(baseFontSize)
    property color styleColor: "#803875d7"
    // The controller's fonts; the application's before a controller is there.
    readonly property var fontSource_: QtHandler ? QtHandler : XAGlobalsHandler

    urlFont: baseFont
    nameFont: labelFont
    iconRect: Qt.rect(4, 12, 20, 28)
    urlLeftMargin: 32 * pixelScaleFactor
    toolTipEnabled: false
    openText: qsTr("Open")
    deleteText: qsTr("Delete")
    frame.anchors.topMargin: 1 * pixelScaleFactor
    onDeleteClicked: QtHandler.removeAttachment(modelData.uid)

    Rectangle {
        objectName: "attachmentSeparatorLine"
        parent: attachmentBrowserDelegateItem
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: attachmentBrowserDelegateItem.styleColor
        opacity: 0.8
        visible: index > 0
    }
}
