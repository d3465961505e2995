import QtQuick 2.7

// One preview line under a task inspector section's label; the inspector
// sets its text, its visibility and its place.
Text {
    id: previewLine

    property Item inspector: null

    anchors.top: parent ? parent.top : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: inspector ? inspector.labelDetailsFontSize : 12
    visible: false
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: inspector ? inspector.deactivatedTextColor : "#6b6b6b"
    font: inspector ? inspector.labelDetailsFont : Qt.font({"pixelSize": 13})
    renderType: inspector ? inspector._globalFontRenderType : Text.NativeRendering
}
