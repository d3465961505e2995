import QtQuick 2.7

// The dark band under a segment row of the collection pickers, with the
// large picture of the row's current segment in its middle.
Rectangle {
    id: previewBand

    property alias source: previewImage.source
    property alias imageName: previewImage.objectName
    // Off, the picture stands at (imageX, imageY) instead of in the middle.
    property bool centred: true
    property real imageX: 0
    property real imageY: 0

    // Shows `picture`; an undefined one keeps the picture on show.
    function show(picture) {
        if (picture !== undefined)
            previewImage.source = picture
    }

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    color: "#55000000"

    Image {
        id: previewImage

        anchors.centerIn: previewBand.centred ? parent : undefined
        x: previewBand.imageX
        y: previewBand.imageY
    }
}
