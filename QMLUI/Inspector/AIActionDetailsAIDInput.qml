import QtQuick 2.7

// The action, information or decision selector of the task inspector. This
// holds the interface the inspector uses; the segments come with the
// inspector's field controls.
Item {
    id: aidInput

    property int itemAIDType: 0
    property bool isEditable: false
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property color labelColor: "black"
    property font buttonFont
    property int _globalFontRenderType: Text.NativeRendering

    signal triggered(int newAIDType)
}
