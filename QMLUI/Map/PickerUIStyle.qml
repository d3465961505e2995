import QtQuick 2.7

// The pop-over of wallpaper and colour styles. This holds the interface the
// container uses; the style list comes with the picker.
PopOver4Picker {
    id: pickerUIStyle

    property int dtsUIStyle: 0

    signal autohidePicker()

    function centerOnSelection() {
    }
}
