import QtQuick 2.7

// The last line of the settings inspectors: when the shown entry was made,
// in pale grey and centred; empty while the date is unknown.
Item {
    id: inspectorCreatedLine

    property Item inspector
    property string caption: ""
    property string createdDTS: ""

    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector ? inspector.labelLineHeight : 32

    Text {
        id: extInspectorCreatedLabel

        objectName: "extInspectorCreatedLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font: inspectorCreatedLine.inspector ? inspectorCreatedLine.inspector.labelInfoFont : Qt.application.font
        // The creation date stays whole in a narrow inspector.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8 * (inspectorCreatedLine.inspector ? inspectorCreatedLine.inspector.pixelScaleFactor : 1)
        elide: Text.ElideRight
        color: "#c8c7cc"
        renderType: inspectorCreatedLine.inspector ? inspectorCreatedLine.inspector._globalFontRenderType
                                                   : Text.NativeRendering
        visible: inspectorCreatedLine.createdDTS.length > 0
        text: inspectorCreatedLine.caption + inspectorCreatedLine.createdDTS
    }
}
