import QtQuick 2.7
import "Platform.js" as Platform

// A small text button of the scope bar and of the list pickers. It keeps its
// own look only; which button of a group is selected is up to its user.
Rectangle {
    id: mapExtScopeBarButton

    property real pixelScaleFactor: 1
    property bool desktopStyle: false
    property int uiStyle: 0
    property alias text: buttonLabelText.text
    // Declared for users; the button has no disabled state.
    property bool enabled: true
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property int fontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property string platformName: XAGlobalsHandler.platformName
    property bool touchPlatform: Platform.isTouch(platformName)
    property bool markerIsWhite: touchPlatform || uiStyle === 1
    property color selectedBackgroundColor: touchPlatform ? (markerIsWhite ? "#20ffffff" : "#20000000")
                                            : uiStyle === 1 ? "#545454" : "#6d6c6d"
    property color activatedBackgroundColor: touchPlatform ? (markerIsWhite ? "#12ffffff" : "#12000000")
                                             : uiStyle === 1 ? "#707070" : "#e5e5e5"
    property color mouseOverBackgroundColor: "#0064dc"
    property bool showsHover_: mouseOver && showMouseOverIndicator
    property color backgroundColor: pressed ? activatedBackgroundColor
                                    : selected ? selectedBackgroundColor
                                    : showsHover_ ? mouseOverBackgroundColor : "transparent"
    property color activatedTextColor: touchPlatform ? (markerIsWhite ? "white" : "black")
                                       : pressed ? (uiStyle === 1 ? "white" : "#404040")
                                       : selected || showsHover_ || uiStyle === 1 ? "white" : "#404040"
    property int runsOnPlatform: Platform.isWindows(platformName) ? 1 : Platform.isAndroid(platformName) ? 2
                                 : Platform.isIos(platformName) ? 3 : 0
    property int titleFontSize: (runsOnPlatform === 1 ? (desktopStyle ? 9 : 10)
                                 : runsOnPlatform === 2 ? (desktopStyle ? 13 : 15)
                                 : runsOnPlatform === 3 ? 13
                                 : (desktopStyle ? 11 : 13)) * pixelScaleFactor
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font titleFont: fontSource_.lightFont(titleFontSize)

    signal clicked()

    color: backgroundColor
    width: buttonLabelText.implicitWidth + 16 * pixelScaleFactor
    radius: (Platform.isIos(platformName) ? 6 : 3) * pixelScaleFactor
    anchors.topMargin: Platform.isIos(platformName) ? 2 * pixelScaleFactor : 0
    anchors.bottomMargin: anchors.topMargin

    Text {
        id: buttonLabelText

        anchors.left: parent.left
        anchors.leftMargin: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        // Names come from the database and from peers: never markup.
        textFormat: Text.PlainText
        font: mapExtScopeBarButton.titleFont
        color: mapExtScopeBarButton.activatedTextColor
        renderType: mapExtScopeBarButton.fontRenderType
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: mapExtScopeBarButton.showMouseOverIndicator
        onEntered: mapExtScopeBarButton.mouseOver = true
        onExited: mapExtScopeBarButton.mouseOver = false
        onPressed: mapExtScopeBarButton.pressed = true
        onReleased: mapExtScopeBarButton.pressed = false
        onCanceled: mapExtScopeBarButton.pressed = false
        onClicked: {
            mapExtScopeBarButton.selected = true
            mapExtScopeBarButton.clicked()
        }
    }
}
