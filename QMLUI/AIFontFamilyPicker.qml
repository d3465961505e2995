import QtQuick 2.7

// The font family pop-over's form: a click reports the family's index.
PopOverTextListForm {
    id: rectangle

    onRowClicked: QtHandler.itemSelected(index)
}
