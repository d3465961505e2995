import QtQuick 2.7

// The sort order pop-over's form: the current order's row shows marked (the
// window sets selectionIndex of "scopeFieldSelectionRow"), and a click
// reports the order's index.
PopOverTextListForm {
    id: rectangle

    marksCurrentRow: true
    listObjectName: "scopeFieldSelectionRow"
    horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff
    width: 400

    onRowClicked: QtHandler.sortOrderSelected(index)
}
