import QtQuick 2.7
import "Platform.js" as Platform

// The one button of the backstage columns: a section entry (plain), the back
// button on top of a column or panel (back) or a two-line title row (title).
// It only reports a click; the placing scene decides what follows.
Item {
    id: ribbonBackstageButtonLayoutItem

    property string text: ""
    property string subtitle: ""
    property bool backButton: false
    property bool showBackButtonIcon: backButton
    property bool titleButton: false
    property bool isSelected: false
    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    // Beside its detail area a column shows its plain and back buttons as bands only.
    property bool wideLayoutMode: false
    property bool darkTheme: false
    // Whether the button wears the keyboard's focus mark.
    property bool focusMarked: false
    property color defaultColor: darkTheme ? "black" : "white"
    property color basicBlueColor: "#0068d8"
    // Each blue carries the white label, and the near-white one the blue, at 4.5 : 1.
    property color selectedBlueColor: "#1570e0"
    property color overBlueColor: "#0048b8"
    property color overWhiteColor: darkTheme ? "#444444" : "#f0f0f0"
    property font buttonFont: fontSource_.lightFont((backButton && Platform.isWinRT(platformName_) ? 25 : 21)
                                                    * pixelScaleFactor)
    property font titleButtonLabelFont: fontSource_.lightFont(13 * pixelScaleFactor)
    property font titleButtonSublabelFont: fontSource_.lightFont(11 * pixelScaleFactor)

    readonly property string platformName_: XAGlobalsHandler.platformName
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    readonly property bool clickable_: !titleButton && !wideLayoutMode
    readonly property int titleMargin_: (Platform.isWinRT(platformName_) ? 12 : 28) * pixelScaleFactor

    signal triggered()

    // Colours are assigned, not bound: a change shows at the next resting moment.
    function setBaseColor() {
        if (backButton) {
            ribbonTabText.color = defaultColor
            buttonIcon.opacity = 1
            ribbonBackBackground.color = basicBlueColor
        } else {
            ribbonBackBackground.color = isSelected ? selectedBlueColor : basicBlueColor
        }
    }

    function setHoverColor_() {
        if (backButton) {
            ribbonTabText.color = overWhiteColor
            buttonIcon.opacity = 0.72
        } else {
            ribbonBackBackground.color = overBlueColor
        }
    }

    objectName: "ribbonBackstageButtonLayoutItem"
    height: (backButton || titleButton ? 52 : 48) * pixelScaleFactor

    onIsSelectedChanged: setBaseColor()
    Component.onCompleted: setBaseColor()

    // Nothing under the button receives its events.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false

        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: ribbonBackBackground

        objectName: "ribbonBackBackground"
        anchors.fill: parent

        Rectangle {
            id: ribbonBackIcon

            objectName: "ribbonBackIcon"
            anchors.left: parent.left
            anchors.leftMargin: 12 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: width
            color: "transparent"
            visible: showBackButtonIcon && !wideLayoutMode

            Image {
                id: buttonIcon

                anchors.centerIn: parent
                anchors.verticalCenterOffset: (Platform.isIos(platformName_) ? -1 : 0) * pixelScaleFactor
                width: 21 * pixelScaleFactor
                height: 15 * pixelScaleFactor
                source: "qrc:/QMLUI/Map/pics/RibbonBackstageBackArrow2" + (darkTheme ? "Dark" : "White")
                        + hidpi + ".png"
            }
        }

        Text {
            id: ribbonTabText

            objectName: "ribbonTabText"
            anchors.left: parent.left
            anchors.leftMargin: showBackButtonIcon ? 42 * pixelScaleFactor : titleMargin_
            anchors.right: parent.right
            anchors.rightMargin: 14 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: (Platform.isAndroid(platformName_) ? -2 : 0) * pixelScaleFactor
            clip: true
            color: defaultColor
            font: buttonFont
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: ribbonBackstageButtonLayoutItem.text
            visible: !titleButton && !wideLayoutMode
        }

        // The focus mark: a frame inside the band, in the label's colour.
        Rectangle {
            objectName: "keyboardFocusMark"
            anchors.fill: parent
            anchors.margins: 3 * pixelScaleFactor
            color: "transparent"
            border.color: defaultColor
            border.width: 2 * pixelScaleFactor
            visible: focusMarked
        }

        MouseArea {
            id: ribbonClickArea

            objectName: "ribbonClickArea"
            anchors.fill: parent
            hoverEnabled: !Platform.isTouch(platformName_)
            visible: clickable_

            onEntered: setHoverColor_()
            onExited: setBaseColor()
            onClicked: ribbonBackstageButtonLayoutItem.triggered()
        }

        Text {
            id: ribbonTabLabel

            objectName: "ribbonTabLabel"
            anchors.left: parent.left
            anchors.leftMargin: titleMargin_
            anchors.right: parent.right
            anchors.rightMargin: 28 * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 6 * pixelScaleFactor
            height: ribbonBackstageButtonLayoutItem.height / 2
            clip: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: overWhiteColor
            font: titleButtonLabelFont
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: ribbonBackstageButtonLayoutItem.text
            visible: titleButton
        }

        Text {
            id: ribbonTabSublabel

            objectName: "ribbonTabSublabel"
            anchors.left: parent.left
            anchors.leftMargin: titleMargin_
            anchors.right: parent.right
            anchors.rightMargin: 28 * pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6 * pixelScaleFactor
            height: ribbonBackstageButtonLayoutItem.height / 2
            clip: true
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            color: overWhiteColor
            font: titleButtonSublabelFont
            renderType: XAGlobalsHandler.uiFeatureRenderStyle()
            text: subtitle
            visible: titleButton
        }
    }
}
