import QtQuick 2.7

// Stands in for the task view container until it is built: the root name and
// the picker function the controllers use.
Item {
    id: mapLayoutItem

    function hideAllPicker() {
    }

    objectName: "mapLayoutItem"
}
