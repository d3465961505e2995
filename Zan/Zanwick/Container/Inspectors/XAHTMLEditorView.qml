import QtQuick 2.7

// The content of the note panel. For now its interface alone: the rich
// text it holds; its editor and toolbars come with the note editor.
Rectangle {
    id: htmlEditorView

    property alias text: document_.text
    // Set while the shell loads a note into it: the load is no edit.
    property bool _isLoading: false

    anchors.fill: parent
    color: "#fdfdcf"

    TextEdit {
        id: document_

        anchors.fill: htmlEditorView
        textFormat: TextEdit.RichText
        readOnly: true
        visible: false
    }
}
