import QtQuick 2.7

// A miniature of a note's first lines under an inspector's note line: the
// note's rich text drawn at 72 % on pale yellow; a click reports `clicked()`
// unless the note is edited in place (`editable`), which hides the text.
// The controller hands over a note whose pictures can only come from the
// program itself. Its section places its top.
Rectangle {
    id: noteMiniature

    property Item inspector: null
    property alias text: notePreview.text
    property bool editable: false
    // The name of the area that takes the click, for those that look for it.
    property alias areaName: noteArea.objectName
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1

    signal clicked()

    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: 44 * scale_
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: 8 * scale_
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 8 * scale_
    clip: true

    Text {
        id: notePreview

        objectName: "extInspectorNotePreview"
        anchors.left: noteMiniature.left
        anchors.leftMargin: 8 * noteMiniature.scale_
        anchors.top: noteMiniature.top
        anchors.topMargin: 4 * noteMiniature.scale_
        width: 2 * (noteMiniature.width - 16 * noteMiniature.scale_)
        height: 2 * (noteMiniature.height - 8 * noteMiniature.scale_)
        textFormat: Text.RichText
        renderType: Text.QtRendering
        wrapMode: Text.NoWrap
        opacity: 0.8
        clip: true
        visible: !noteMiniature.editable
        transform: Scale {
            xScale: 0.72
            yScale: 0.72
        }
    }

    MouseArea {
        id: noteArea

        anchors.fill: noteMiniature
        visible: !noteMiniature.editable
        onClicked: noteMiniature.clicked()
    }
}
