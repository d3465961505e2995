import QtQuick 2.7
import QtQuick.Controls.Styles 1.4
import "../../../../QMLUI/Inspector" as Inspector

// The note editor's tool button look: the inspector's, one drawing for both.
Inspector.XAToolbarButtonStyle {
    id: editorToolbarButtonStyle
}
