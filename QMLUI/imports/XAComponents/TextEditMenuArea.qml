import QtQuick 2.15

// Opens the menu of a text field or text area of the older controls
// (QtQuick.Controls 1) on a right click. Their own right click handler reads
// a "mouse" it is never given in this Qt: it logs a ReferenceError and opens
// no menu. Placed after the field and over it, this area takes the right
// button only, so the field keeps its left clicks, selection and keys.
MouseArea {
    id: textEditMenuArea

    property Item field
    property var menuInstance_: null

    anchors.fill: field
    acceptedButtons: Qt.RightButton
    enabled: field !== null && field.enabled && field.menu !== null
    onClicked: {
        field.forceActiveFocus()
        if (!menuInstance_)
            menuInstance_ = field.menu.createObject(field)
        menuInstance_.popup()
    }

    Connections {
        target: textEditMenuArea.field
        function onMenuChanged() {
            if (textEditMenuArea.menuInstance_)
                textEditMenuArea.menuInstance_.destroy()
            textEditMenuArea.menuInstance_ = null
        }
    }
}
