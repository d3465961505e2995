import QtQuick 2.7
import QtQuick.Controls 1.4

// A tool button of the note editor's toolbar: its action's icon, as high as
// a toolbar row.
ToolButton {
    id: editorToolbarButton

    implicitHeight: 32
    style: XAToolbarButtonStyle {}
}
