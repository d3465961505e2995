import QtQuick 2.7

// The red alert strip of the signed pop-overs, over the pages: white text,
// centred, on "#B12B2E" with a white border of one plain pixel; the text is
// shown as it is, never as markup. It stands 9 in from the frame's right
// edge and bottomInset up from its bottom, and either spans the frame (9 in
// at the left too, its text wrapped, growing upwards to hold every line) or
// grows leftwards with its one line of text. It is one line high and hidden
// until the pop-over says otherwise.
// Scale, render type and the text's font (messageFont) are the pop-over's
// (popOver).
Rectangle {
    id: popOverAlertStrip

    property Item popOver: null
    readonly property real pixelScaleFactor: popOver ? popOver.pixelScaleFactor : 1
    property real bottomInset: 0
    property bool spans: false
    property alias text: inputAlertRectText.text

    anchors.left: spans && parent ? parent.left : undefined
    anchors.leftMargin: 9 * pixelScaleFactor
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 9 * pixelScaleFactor
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: bottomInset * pixelScaleFactor
    implicitWidth: spans ? 0 : inputAlertRectText.paintedWidth + 10 * pixelScaleFactor
    height: inputAlertRectText.lineCount > 1 ? inputAlertRectText.implicitHeight + 6 * pixelScaleFactor
                                             : 20 * pixelScaleFactor
    visible: false
    color: "#B12B2E"
    border.width: 1
    border.color: "white"

    Text {
        id: inputAlertRectText

        objectName: "inputAlertRectText"
        anchors.fill: parent
        textFormat: Text.PlainText
        color: "white"
        font: popOverAlertStrip.popOver ? popOverAlertStrip.popOver.messageFont : Qt.application.font
        renderType: popOverAlertStrip.popOver ? popOverAlertStrip.popOver.fontRenderType : Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: popOverAlertStrip.spans ? Text.WordWrap : Text.NoWrap
    }
}
