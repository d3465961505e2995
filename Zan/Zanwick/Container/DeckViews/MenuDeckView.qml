import QtQuick 2.7

// The project deck as a flat list of rows.
MenuDeckList {
    id: menuDeckView_

    color: "#33333333"
    rowDelegate: MenuDeckItemView {
        pixelScaleFactor: menuDeckView_.pixelScaleFactor
    }
}
