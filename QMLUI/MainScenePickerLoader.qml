import QtQuick 2.7

// The loader of a main window scene's file or template picker: the picker is
// made on the first load and kept for the next ones; only unload() ends it.
Loader {
    id: pickerLoader_

    property Component picker
    // The picker asks for the task view to be shaded while it is open.
    readonly property bool shading: item ? item.requstBackgroundShading : false

    function load() {
        if (status === Loader.Ready)
            return
        sourceComponent = picker
        visible = true
    }

    function unload() {
        visible = false
        sourceComponent = undefined
    }

    visible: false
}
