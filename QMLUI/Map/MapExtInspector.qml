import QtQuick 2.7

// The task inspector of the right side bar. This holds the interface the
// container and the controller use; the fields come with the inspector.
Rectangle {
    id: mapExtInspector

    property real pixelScaleFactor: 1
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property bool useInPlacePickers: false
    property bool inspectorDarkUIStyle: false
    property int _globalFontRenderType: 0
    property int labelLineHeight: 32 * pixelScaleFactor
    property alias attachmentLine: attachmentLine_

    signal requestSlideOut()

    function initUIFromValues() {
    }

    function editTitle() {
    }

    function deactivateEdit() {
    }

    function hideAllPicker() {
    }

    function reviewAllDataForChanges() {
    }

    objectName: "mapExtInspector"
    color: "transparent"

    Item {
        id: attachmentLine_

        width: parent.width
        height: mapExtInspector.labelLineHeight
    }
}
