import QtQuick 2.7

// One on/off button of the dashboard settings: as wide as its column and a
// label line high; a click asks the inspector to switch the panel of its
// order code. What it shows comes from the controller alone.
MapExtInspectorInlinePicker1Element {
    id: dashboardPanelSwitch

    property Item inspector: null
    property int order: -1

    width: parent ? parent.width : 0
    height: inspector ? inspector.labelLineHeight : 32
    focus: true
    pixelScaleFactor: inspector ? inspector.pixelScaleFactor : 1
    _globalFontRenderType: inspector ? inspector._globalFontRenderType : Text.NativeRendering
    onTriggered: {
        if (inspector)
            inspector.togglePanel_(order)
    }
}
