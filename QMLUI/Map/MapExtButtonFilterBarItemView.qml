import QtQuick 2.7
import "MapExtSidebarDrops.js" as SidebarDrops

// One bar of the filter sidebar: its number and title, the selection look,
// a click that makes it the list's filter, and a drop target that hands
// tasks, links and files to the controller with the bar's range.
Rectangle {
    id: menu_item_frame_

    property real pixelScaleFactor: 1
    property bool filterBarDarkUIStyle: false
    property color textColor: filterBarDarkUIStyle ? "white" : "black"
    property color currentTextColor: "white"
    property color backgroundColor: "transparent"
    property color currentBackgroundColor: "#0068d9"
    property color separatorColor: filterBarDarkUIStyle ? "black" : "white"
    // The task view controller, or before it exists the global fonts.
    readonly property QtObject fontSource_: QtHandler ? QtHandler : XAGlobalsHandler
    property font numberFont: fontSource_.thinFont(fontPixelSizeLarge)
    property font titleFont: fontSource_.lightFont(fontPixelSize)
    property int fontPixelSize: 12 * pixelScaleFactor
    property int fontPixelSizeLarge: 23 * pixelScaleFactor
    property bool showDragOverMarker: false
    property int _globalFontRenderType: Text.NativeRendering
    // The bar's entry of the list (a CalendarBarObject) and its place.
    property int barIndex: -1
    property bool isCurrent: false
    property string title: ""
    property string action: ""
    property bool smallDisplaySize: false
    property int number: 0
    property bool marker: false
    property var start
    property var end
    property int duration: 0
    property int durationEnd: 0
    property color shownTextColor_: isCurrent ? currentTextColor : textColor
    // Titles keep a little room at both sides of the bar.
    readonly property real titleWidth_: width - 4 * pixelScaleFactor
    readonly property int minimumTitleSize_: 7 * pixelScaleFactor

    function log_(text) {
        logCategory_.trace(text)
    }

    height: (smallDisplaySize ? 24 : 68) * pixelScaleFactor
    width: parent ? parent.width : 0
    color: "transparent"

    MapExtContainerLog {
        id: logCategory_
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            menu_item_frame_.log_("QML::MapExtButtonFilterBarItemView CLICKED: " + menu_item_title_.text)
            menu_item_frame_.ListView.view.currentIndex = menu_item_frame_.barIndex
            QtHandler.pickerbarSelectionChanged(menu_item_frame_.action, menu_item_frame_.barIndex)
        }
    }

    Rectangle {
        id: dragOverMarkerFrame

        anchors.fill: parent
        anchors.bottomMargin: 1 * menu_item_frame_.pixelScaleFactor
        anchors.rightMargin: 1 * menu_item_frame_.pixelScaleFactor
        clip: true
        color: menu_item_frame_.showDragOverMarker ? "#400354bd" : "transparent"
        border.color: menu_item_frame_.showDragOverMarker ? "#0354bd" : "transparent"
        border.width: menu_item_frame_.showDragOverMarker ? 2 * menu_item_frame_.pixelScaleFactor : 0
    }

    Rectangle {
        id: menu_item_title_frame_

        anchors.fill: parent
        color: menu_item_frame_.isCurrent ? menu_item_frame_.currentBackgroundColor
                                           : menu_item_frame_.backgroundColor

        Text {
            id: menu_item_title_

            objectName: "menu_item_title_"
            anchors.centerIn: parent
            width: menu_item_frame_.titleWidth_
            text: menu_item_frame_.title
            visible: menu_item_frame_.smallDisplaySize
            font: menu_item_frame_.titleFont
            // A longer word of another language shrinks to the bar's width.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: menu_item_frame_.minimumTitleSize_
            horizontalAlignment: Text.AlignHCenter
            color: menu_item_frame_.shownTextColor_
            wrapMode: Text.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
        }

        Text {
            id: menu_item_number_large_

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -menu_item_frame_.fontPixelSizeLarge / 2
                                          + 2 * menu_item_frame_.pixelScaleFactor
            text: menu_item_frame_.number
            visible: !menu_item_frame_.smallDisplaySize
            font: menu_item_frame_.numberFont
            color: menu_item_frame_.shownTextColor_
            wrapMode: Text.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
        }

        Text {
            id: menu_item_title_large_

            objectName: "menu_item_title_large_"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: menu_item_frame_.fontPixelSize / 2 + 6 * menu_item_frame_.pixelScaleFactor
            width: menu_item_frame_.titleWidth_
            text: menu_item_frame_.title
            visible: !menu_item_frame_.smallDisplaySize
            font: menu_item_frame_.titleFont
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: menu_item_frame_.minimumTitleSize_
            horizontalAlignment: Text.AlignHCenter
            color: menu_item_frame_.shownTextColor_
            wrapMode: Text.NoWrap
            renderType: menu_item_frame_._globalFontRenderType
        }

        Rectangle {
            anchors.left: parent.left
            anchors.leftMargin: 8 * menu_item_frame_.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_item_frame_.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * menu_item_frame_.pixelScaleFactor
            height: 3 * menu_item_frame_.pixelScaleFactor
            visible: menu_item_frame_.marker
            color: menu_item_frame_.textColor
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * menu_item_frame_.pixelScaleFactor
        color: menu_item_frame_.separatorColor
    }

    DropArea {
        id: mapExtButtonBackgroundDropArea

        anchors.fill: parent
        onEntered: {
            menu_item_frame_.log_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onEntered "
                                  + drag.formats)
            drag.accept(Qt.LinkAction)
            menu_item_frame_.showDragOverMarker = true
        }
        onPositionChanged: {
            menu_item_frame_.log_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onPositionChanged "
                                  + drag.formats)
            drag.accept(Qt.LinkAction)
            menu_item_frame_.showDragOverMarker = true
        }
        onExited: {
            menu_item_frame_.log_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onExited")
            menu_item_frame_.showDragOverMarker = false
        }
        onDropped: {
            menu_item_frame_.log_("QML::MapExtFilterBarItemView::barButtonBackgroundDropArea onDropped "
                                  + drop.formats)
            menu_item_frame_.showDragOverMarker = false
            menu_item_frame_.log_(menu_item_frame_.number + "/" + menu_item_frame_.start + "/" + menu_item_frame_.end
                                  + "/" + menu_item_frame_.duration + "/" + menu_item_frame_.durationEnd + "/"
                                  + menu_item_frame_.title)
            if (SidebarDrops.dispatch(drop, menu_item_frame_, QtHandler, menu_item_frame_.log_))
                drop.accept()
        }
    }
}
