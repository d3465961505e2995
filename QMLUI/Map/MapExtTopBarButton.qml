import QtQuick 2.7

// One image button along the top bar's bottom edge: hover and press feedback,
// an optional selection border, and its tool-tip text and pointer position
// handed to the bar's tool-tip item.
Rectangle {
    id: topBarButton

    property Item bar
    // The bar's values, or the bar's defaults while the button stands alone.
    readonly property QtObject bar_: bar ? bar : barDefaults_
    property string iconBase: ""
    property string iconSuffix: "20px"
    property real iconSize: 20 * bar_.pixelScaleFactor
    property real iconOpacity: 1
    // The list icon sits on whole pixels from the top-left corner.
    property bool iconAlignedToPixels: false
    property bool selected: false
    property string toolTipText: ""

    signal clicked()

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 4 * bar_.pixelScaleFactor
    height: bar_.stylePickerHeight
    color: "transparent"
    radius: bar_.buttonRadius
    border.color: bar_.mapStyleSelectionBorderColor
    border.width: selected ? 1 : 0

    QtObject {
        id: barDefaults_

        property real pixelScaleFactor: 1
        property string hidpi: ""
        property bool darkColorMode: true
        property int stylePickerHeight: 20
        property int buttonRadius: 0
        property color mapStyleSelectionBorderColor: "#30ffffff"
        property Item toolTipItem: null
    }

    Image {
        objectName: topBarButton.objectName + "Icon"
        x: topBarButton.iconAlignedToPixels ? Math.floor((topBarButton.width - width) / 2)
                                            : (topBarButton.width - width) / 2
        y: topBarButton.iconAlignedToPixels ? Math.floor((topBarButton.height - height) / 2)
                                            : (topBarButton.height - height) / 2
        width: topBarButton.iconSize
        height: topBarButton.iconSize
        opacity: topBarButton.iconOpacity
        source: topBarButton.iconBase === "" ? ""
                : topBarButton.iconBase + (topBarButton.bar_.darkColorMode ? "" : "White") + topBarButton.iconSuffix
                  + topBarButton.bar_.hidpi + ".png"
    }

    MouseArea {
        objectName: topBarButton.objectName + "MouseArea"
        anchors.fill: parent
        hoverEnabled: true

        onEntered: {
            topBarButton.color = "#30ffffff"
            topBarButton.bar_.toolTipItem.text = topBarButton.toolTipText
        }
        onPositionChanged: topBarButton.bar_.toolTipItem.mouseMovedXY(mouse.x + topBarButton.x,
                                                                       mouse.y + topBarButton.y)
        onPressed: topBarButton.color = "#50ffffff"
        onReleased: topBarButton.color = "transparent"
        onClicked: topBarButton.clicked()
        onExited: {
            topBarButton.color = "transparent"
            topBarButton.bar_.toolTipItem.mouseExited()
        }
    }
}
