import QtQuick 2.7

// The project deck as a list of rows indented by level, each of which can
// be lifted and dragged to a new place.
MenuDeckList {
    id: menuDeckTreeView_

    color: "#33ffff88"
    rowDelegate: MenuDeckTreeItemView {
        pixelScaleFactor: menuDeckTreeView_.pixelScaleFactor
    }
}
