import QtQuick 2.7
import "Platform.js" as Platform

// One selectable row of a list pop-over. It shows hover, press and selection
// by its colours and marks itself selected when clicked; keeping the choice
// exclusive and closing the list is the business of the list around it.
Rectangle {
    id: mapExtScopeBarButton

    property real pixelScaleFactor: 1
    property string platformName_: XAGlobalsHandler.platformName
    property int uiStyle: 0
    property alias text: buttonLabelText.text
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property bool adjustCentered: false
    property int fontRenderType: Text.NativeRendering
    property bool blueSelectorStyle: true
    property color selectedBackgroundColor: blueSelectorStyle ? "#0064dc" : uiStyle === 1 ? "#545454" : "#6d6c6d"
    // The blues stay dark enough for the white label at 4.5 : 1.
    property color activatedBackgroundColor: blueSelectorStyle ? "#0a5ac4" : uiStyle === 1 ? "#707070" : "#e5e5e5"
    property color mouseOverBackgroundColor: blueSelectorStyle ? "#1770dd" : "#f0f0f0"
    property bool hovered_: mouseOver && showMouseOverIndicator
    property color backgroundColor: pressed ? activatedBackgroundColor : selected ? selectedBackgroundColor
                                  : hovered_ ? mouseOverBackgroundColor : "transparent"
    // White on the blue and the dark grounds, dark grey on the light grey ones.
    property color activatedTextColor: blueSelectorStyle ? (selected || pressed || hovered_ || uiStyle === 1 ? "white"
                                                                                                           : "#404040")
                                       : pressed ? (uiStyle === 1 ? "white" : "#404040")
                                       : selected ? "white"
                                       : hovered_ || uiStyle !== 1 ? "#404040" : "white"
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font titleFont: fontSource_.lightFont(titleFontSize)
    property int titleFontSize: (Platform.isMac(platformName_) || Platform.isWindows(platformName_) ? 13
                                 : Platform.isWinRT(platformName_) ? 15 : 17) * pixelScaleFactor

    signal clicked()

    width: buttonLabelText.implicitWidth + 16 * pixelScaleFactor
    color: backgroundColor
    radius: Platform.isWindows(platformName_) || Platform.isWinRT(platformName_) || Platform.isAndroid(platformName_)
            ? 0 : 3 * pixelScaleFactor

    Text {
        id: buttonLabelText

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.rightMargin: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: mapExtScopeBarButton.adjustCentered ? Text.AlignHCenter : Text.AlignLeft
        font: mapExtScopeBarButton.titleFont
        color: mapExtScopeBarButton.activatedTextColor
        renderType: mapExtScopeBarButton.fontRenderType
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: mapExtScopeBarButton.showMouseOverIndicator

        onEntered: {
            if (!Platform.isTouch(mapExtScopeBarButton.platformName_))
                mapExtScopeBarButton.mouseOver = true
        }
        onExited: {
            mapExtScopeBarButton.pressed = false
            if (!Platform.isTouch(mapExtScopeBarButton.platformName_))
                mapExtScopeBarButton.mouseOver = false
        }
        onPressed: mapExtScopeBarButton.pressed = true
        onReleased: mapExtScopeBarButton.pressed = false
        onCanceled: mapExtScopeBarButton.pressed = false
        onClicked: {
            console.debug("MapExtScopeBarButton onClicked for " + mapExtScopeBarButton.text)
            mapExtScopeBarButton.selected = true
            mapExtScopeBarButton.clicked()
        }
    }
}
