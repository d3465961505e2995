import QtQuick 2.7
import QtQuick.Layouts 1.1
import "../../../../QMLUI/Inspector" as Inspector

// The note editor's divider between button groups: the inspector's, in a
// cell of its width and the tool-bar row's height, as a layout row wants it.
Item {
    id: editorToolbarSeparator

    implicitWidth: 8
    Layout.fillHeight: true

    Inspector.XAToolbarSeparator {
    }
}
