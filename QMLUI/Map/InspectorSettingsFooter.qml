import QtQuick 2.7
import "../Inspector"

// The footer of the project and context settings inspectors: the colour
// marker over the traffic light, each with its tool tip. It reports the
// user's choices; the inspector stores them.
Rectangle {
    id: extInspectorFooter

    property Item inspector: null
    property string colorToolTip: ""
    property string trafficLightToolTip: ""
    readonly property real scale_: inspector ? inspector.pixelScaleFactor : 1
    property alias colorPicker: extInspectorMarkerColorPicker
    property alias trafficLightPicker: extInspectorTrafficLightPicker

    signal colorChosen(int newColor)
    signal trafficLightChosen(int newStatus)

    objectName: "extInspectorFooter"
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    height: 72 * scale_
    color: "#e8e8e8"

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1 * extInspectorFooter.scale_
        color: extInspectorFooter.inspector ? extInspectorFooter.inspector.divisionLineColor : "#c8c7cc"
    }

    Rectangle {
        id: extInspectorMarkerColor

        anchors.top: parent.top
        anchors.topMargin: 1 * extInspectorFooter.scale_
        anchors.left: parent.left
        anchors.right: parent.right
        height: 36 * extInspectorFooter.scale_
        color: "#ebebeb"

        InspectorToolTipArea {
            inspector: extInspectorFooter.inspector
            text: extInspectorFooter.colorToolTip
            offsetY: extInspectorFooter.y
        }

        AIActionDetailsColorInput {
            id: extInspectorMarkerColorPicker

            objectName: "extInspectorMarkerColorPicker"
            anchors.top: parent.top
            anchors.topMargin: 8 * extInspectorFooter.scale_
            anchors.left: parent.left
            anchors.right: parent.right
            height: 20 * extInspectorFooter.scale_
            pixelScaleFactor: extInspectorFooter.scale_
            isEditable: true
            onTriggered: extInspectorFooter.colorChosen(newColor)
        }
    }

    Rectangle {
        anchors.top: extInspectorMarkerColor.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1 * extInspectorFooter.scale_
        color: extInspectorFooter.inspector ? extInspectorFooter.inspector.divisionLineColor : "#c8c7cc"
    }

    Rectangle {
        id: extInspectorTrafficLight

        anchors.top: extInspectorMarkerColor.bottom
        anchors.topMargin: 1 * extInspectorFooter.scale_
        anchors.left: parent.left
        anchors.right: parent.right
        height: 36 * extInspectorFooter.scale_
        color: "transparent"

        InspectorToolTipArea {
            inspector: extInspectorFooter.inspector
            text: extInspectorFooter.trafficLightToolTip
            offsetY: extInspectorFooter.y
        }

        MapExtInspectorTrafficLightPicker {
            id: extInspectorTrafficLightPicker

            objectName: "extInspectorTrafficLightPicker"
            anchors.fill: parent
            anchors.bottomMargin: 1 * extInspectorFooter.scale_
            buttonFont: extInspectorFooter.inspector ? extInspectorFooter.inspector.labelAIDPickerFont
                                                     : Qt.font({"pixelSize": 11})
            pixelScaleFactor: extInspectorFooter.scale_
            onTriggered: extInspectorFooter.trafficLightChosen(newStatus)
        }
    }
}
