import QtQuick 2.7

// The inspector's in-place context picker: a filter field above the list of
// contexts with their assignment marks. Only its interface exists so far:
// the context and people sections host it.
Item {
    id: pickerContext

    property string contextType: ""
    // Empty for a task's picker.
    property string projectUID: ""
    property var contextModel: null
    property real pixelScaleFactor: 1
    property int _globalFontRenderType: Text.NativeRendering
    property int labelFontSize: 13

    function resetFilterAndReload() {
    }

    function reloadContextListForCurrentFilter() {
    }
}
