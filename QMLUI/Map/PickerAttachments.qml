import QtQuick 2.7

// The inspector's in-place grid of a task's attachments. Only its interface
// exists so far: the attachment section hosts it.
Rectangle {
    id: pickerAttachments

    // The attachment objects the grid shows.
    property var attachmentModel: []
    property bool itemIsReadOnly: false
    property real pixelScaleFactor: 1
    property int labelFontSize: 13
    property color styleColor: "white"

    signal addAttachment()
    signal saveAllAttachments()

    color: "transparent"
}
