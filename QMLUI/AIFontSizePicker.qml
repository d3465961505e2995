import QtQuick 2.7

// The font size pop-over's form: a click reports the size's index.
PopOverTextListForm {
    id: rectangle

    onRowClicked: QtHandler.itemSelected(index)
}
