import QtQuick 2.7

// A row of the deck tree: one entry, indented by its level, that a press
// and hold lifts to be dragged onto another row's place.
MenuDeckRow {
    treeRow: true
}
