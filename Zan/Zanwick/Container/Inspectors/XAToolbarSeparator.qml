import QtQuick 2.7
import "../../../../QMLUI/Inspector" as Inspector

// The note editor's divider between button groups: the inspector's, in a
// cell of its width and the tool-bar row's height.
Item {
    id: editorToolbarSeparator

    implicitWidth: 8
    implicitHeight: 32

    Inspector.XAToolbarSeparator {
    }
}
