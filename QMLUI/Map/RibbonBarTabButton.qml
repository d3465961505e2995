import QtQuick 2.7
import "Platform.js" as Platform

// One tab of a ribbon's tab row: a text tab, the blue FILE or Done tab, or
// one of the icon tabs (search, collapse, menu, settings, library). At most
// one variant flag is set; none makes a plain text tab.
Item {
    id: ribbonTabButtonLayoutItem

    property real pixelScaleFactor: 1
    property string text: ""
    property bool fileButton: false
    property bool showLibraryButton: false
    property bool settingsButton: false
    property bool searchButton: false
    property bool doneButton: false
    property bool showMenuButton: false
    property bool toggleRibbonButton: false
    property bool toggleRibbonDirectionDown: false
    property bool isSelected: false
    property bool strokeButton: false
    property int uiStyle: 0
    property bool darkColorMode: true
    property color selectionBackgroundOverrideColor: "transparent"
    property color borderColor: "#919191"
    property color basicBlueColor: "#0068d8"
    property color basicBlackColor: "#222222"
    property color basicWhiteColor: "white"

    property string platformName_: XAGlobalsHandler.platformName
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: !Platform.isTouch(platformName_)
    property int implicitLRTextButtonMargin: (wideLayoutMode ? 24 : 12) * pixelScaleFactor
    property int implicitLRIconButtonMargin: (wideLayoutMode ? 24 : 20) * pixelScaleFactor
    property int labelFontSize: (Platform.isMac(platformName_) ? 11 : 13) * pixelScaleFactor
    property font labelFont: Platform.isTouch(platformName_) ? XAGlobalsHandler.semiBoldFont(labelFontSize)
                                                              : XAGlobalsHandler.lightFont(labelFontSize)
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    property color selectionBackgroundColor: fileButton ? basicBlueColor
                                             : !isSelected ? "transparent"
                                             : selectionBackgroundOverrideColor.a > 0 ? selectionBackgroundOverrideColor
                                             : uiStyle === 1 ? "#a3a3a3" : "white"
    property color __regularTextColor: fileButton ? "white"
                                       : doneButton ? basicBlueColor
                                       : __inMouseHover ? basicBlueColor
                                       : isSelected ? (darkColorMode ? basicBlackColor : basicWhiteColor)
                                       : Platform.isTouch(platformName_) ? (darkColorMode ? basicBlackColor : basicWhiteColor)
                                       : uiStyle === 1 ? "white" : basicBlackColor
    property color indicatorColor: darkColorMode ? "black" : "white"
    property bool __inMouseHover: false
    // The variants that draw an icon or indicators instead of a label.
    property bool iconVariant_: settingsButton || toggleRibbonButton || searchButton || showLibraryButton
    property string imageBase_: searchButton ? (darkColorMode ? "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind"
                                                              : "qrc:/ISB/icons/Icon Set White Small/isbFindWhite")
                                : toggleRibbonButton ? "qrc:icons3/UI2/carret" + (toggleRibbonDirectionDown ? "Down" : "Up")
                                                       + (darkColorMode ? "" : "White")
                                : showMenuButton ? "qrc:icons3/UI2/carretRight" + (darkColorMode ? "" : "White")
                                : ""

    signal triggered()

    height: 32 * pixelScaleFactor
    width: implicitWidth
    implicitWidth: iconVariant_ ? 2 * implicitLRIconButtonMargin
                   : doneButton ? ribbonTabText.implicitWidth + 32 * pixelScaleFactor
                   : ribbonTabText.implicitWidth + 2 * implicitLRTextButtonMargin

    Rectangle {
        id: buttonContentArea_

        anchors.fill: parent
        color: ribbonTabButtonLayoutItem.fileButton ? ribbonTabButtonLayoutItem.selectionBackgroundColor : "transparent"

        RibbonBarTabButtonBackground {
            id: buttonFillBackground

            anchors.fill: parent
            anchors.leftMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.rightMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.topMargin: Platform.isTouch(ribbonTabButtonLayoutItem.platformName_)
                               ? 2 * ribbonTabButtonLayoutItem.pixelScaleFactor : 0
            pixelScaleFactor: ribbonTabButtonLayoutItem.pixelScaleFactor
            color: ribbonTabButtonLayoutItem.selectionBackgroundColor
            _topRadius: Platform.isIos(ribbonTabButtonLayoutItem.platformName_)
                        ? 4 * ribbonTabButtonLayoutItem.pixelScaleFactor : 0
            strokeColor: ribbonTabButtonLayoutItem.borderColor
            _stroke: _topRadius > 0 && ribbonTabButtonLayoutItem.strokeButton
            visible: !ribbonTabButtonLayoutItem.fileButton && !ribbonTabButtonLayoutItem.settingsButton
                     && !ribbonTabButtonLayoutItem.doneButton && !ribbonTabButtonLayoutItem.searchButton
                     && !ribbonTabButtonLayoutItem.toggleRibbonButton && !ribbonTabButtonLayoutItem.showMenuButton
        }

        // The outline of a stroked tab: feet along the bottom, and on a flat
        // tab the two sides and the top, 2s inside its edges.
        Rectangle {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor + 1
            height: 1
            color: ribbonTabButtonLayoutItem.borderColor
            visible: ribbonTabButtonLayoutItem.strokeButton
        }

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor + 1
            height: 1
            color: ribbonTabButtonLayoutItem.borderColor
            visible: ribbonTabButtonLayoutItem.strokeButton
        }

        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: ribbonTabButtonLayoutItem.borderColor
            visible: ribbonTabButtonLayoutItem.strokeButton && buttonFillBackground._topRadius === 0
        }

        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: ribbonTabButtonLayoutItem.borderColor
            visible: ribbonTabButtonLayoutItem.strokeButton && buttonFillBackground._topRadius === 0
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.rightMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.top: parent.top
            height: 1
            color: ribbonTabButtonLayoutItem.borderColor
            visible: ribbonTabButtonLayoutItem.strokeButton && buttonFillBackground._topRadius === 0
        }

        Text {
            id: ribbonTabText

            anchors.centerIn: parent
            clip: true
            text: ribbonTabButtonLayoutItem.text
            color: ribbonTabButtonLayoutItem.__regularTextColor
            font: ribbonTabButtonLayoutItem.labelFont
            renderType: ribbonTabButtonLayoutItem.globalFontRenderType
            visible: !ribbonTabButtonLayoutItem.iconVariant_ && !ribbonTabButtonLayoutItem.showMenuButton
        }

        Image {
            id: ribbonTabImage

            anchors.centerIn: parent
            width: 18 * ribbonTabButtonLayoutItem.pixelScaleFactor
            height: width
            clip: true
            source: ribbonTabButtonLayoutItem.imageBase_ === "" ? ""
                    : ribbonTabButtonLayoutItem.imageBase_ + ribbonTabButtonLayoutItem.hidpi + ".png"
            visible: ribbonTabButtonLayoutItem.searchButton || ribbonTabButtonLayoutItem.toggleRibbonButton
                     || ribbonTabButtonLayoutItem.showMenuButton
        }

        Item {
            id: indicatorDotsAndLines

            property bool dots_: ribbonTabButtonLayoutItem.settingsButton
            property int indicatorWidth: (dots_ ? 4 : 18) * ribbonTabButtonLayoutItem.pixelScaleFactor
            property int indicatorHeight: (dots_ ? 4 : 2) * ribbonTabButtonLayoutItem.pixelScaleFactor
            property int indicatorSpacing: (dots_ ? 4 : 3) * ribbonTabButtonLayoutItem.pixelScaleFactor

            anchors.fill: parent
            visible: ribbonTabButtonLayoutItem.settingsButton || ribbonTabButtonLayoutItem.showLibraryButton

            Repeater {
                model: [2, 0, -2]

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: modelData * indicatorDotsAndLines.indicatorSpacing
                    width: indicatorDotsAndLines.indicatorWidth
                    height: indicatorDotsAndLines.indicatorHeight
                    color: ribbonTabButtonLayoutItem.indicatorColor
                }
            }
        }
    }

    Rectangle {
        id: barBottomBorder

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ribbonTabButtonLayoutItem.borderColor
        visible: !ribbonTabButtonLayoutItem.isSelected
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            log_.trace("RibbonBarTabButton onEntered")
            ribbonTabButtonLayoutItem.__inMouseHover = true
            if (ribbonTabButtonLayoutItem.fileButton)
                buttonContentArea_.opacity = 0.8
        }
        onExited: {
            ribbonTabButtonLayoutItem.__inMouseHover = false
            if (ribbonTabButtonLayoutItem.fileButton)
                buttonContentArea_.opacity = 1
        }
        onClicked: {
            ribbonTabButtonLayoutItem.__inMouseHover = false
            ribbonTabButtonLayoutItem.triggered()
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
