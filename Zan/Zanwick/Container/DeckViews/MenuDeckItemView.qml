import QtQuick 2.7

// A row of the deck list: one project.
MenuDeckRow {
    treeRow: false
}
