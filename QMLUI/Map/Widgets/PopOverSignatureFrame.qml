import QtQuick 2.7

// The inside of a signed pop-over: a box 2 in from the pop-over's edges, a
// title bar 32 high with the signature text (pale, centred), and the page
// area under it, 10 in at the sides and the bottom, which every page fills.
// What the pop-over gives as overlays lies on the box, over the pages (its
// alert strip). Scale, render type and the signature's font (signatureFont)
// are the pop-over's (popOver).
Rectangle {
    id: popOverSignatureFrame

    property Item popOver: null
    readonly property real pixelScaleFactor: popOver ? popOver.pixelScaleFactor : 1
    property alias signature: signatureText.text
    default property alias pages: pageArea.data
    property alias overlays: selectionRect.data

    anchors.fill: parent
    anchors.margins: 2 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        id: selectionRect

        anchors.fill: parent
        anchors.topMargin: 1 * popOverSignatureFrame.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: titleBarRect

            objectName: "titleBarRect"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 1 * popOverSignatureFrame.pixelScaleFactor
            anchors.rightMargin: 2 * popOverSignatureFrame.pixelScaleFactor
            height: 32 * popOverSignatureFrame.pixelScaleFactor
            color: "transparent"

            Text {
                id: signatureText

                objectName: "signatureText"
                anchors.fill: parent
                // The service's name reads on the white page (4.5 : 1).
                color: "#767676"
                font: popOverSignatureFrame.popOver ? popOverSignatureFrame.popOver.signatureFont : Qt.application.font
                renderType: popOverSignatureFrame.popOver ? popOverSignatureFrame.popOver.fontRenderType
                                                          : Text.NativeRendering
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Item {
            id: pageArea

            objectName: "pageArea"
            anchors.fill: parent
            anchors.topMargin: 32 * popOverSignatureFrame.pixelScaleFactor
            anchors.leftMargin: 10 * popOverSignatureFrame.pixelScaleFactor
            anchors.rightMargin: 10 * popOverSignatureFrame.pixelScaleFactor
            anchors.bottomMargin: 10 * popOverSignatureFrame.pixelScaleFactor
        }
    }
}
