import QtQuick 2.7

// The scope list pop-over's form: a click reports the scope's index.
PopOverTextListForm {
    id: rectangle

    onRowClicked: QtHandler.scopeSelected(index)
}
