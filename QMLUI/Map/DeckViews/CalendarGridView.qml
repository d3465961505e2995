import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "LibraryLook.js" as Look
import "../Platform.js" as Platform

// The calendar preview of the calendar dock: the coming days' calendar
// entries under day headings, or a notice while calendar integration is off,
// above a bottom bar with the calendar and reload buttons. The container
// creates it as "calendar_content_"; the controller writes its inputs.
Item {
    id: menu_frame_

    // Set by the container and the controller.
    property real pixelScaleFactor: 1
    property string operationMode: "SIDEBAR"
    property bool desktopStyle: false
    property int uiStyle: 0
    property int uiSize: 0
    property bool globalEventStoreEnabled: false
    property bool showTopBar: false
    property bool showCompact: true
    property int topBarHeight: 120 * pixelScaleFactor
    property color topBarBackgroundColor: tabStyle === 0 ? "transparent" : "white"
    property color topBarLabelColor: fontColor
    property bool markerIsWhite: uiStyle === 1
    property color backgroundColor: "white"
    property color footerBackgroundColor: Platform.isMac(platform_) ? tabButtonBarSelectedBackgroundColor
                                          : platform_ === "windows" || Platform.isWinRT(platform_)
                                            ? Look.byStyle(uiStyle, ["white", "#202020", "#ececec", "#ececec",
                                                                     "transparent"])
                                          : "transparent"
    // Set by the container; nothing here reads them.
    property int headerAdjustedHeightBy: 0
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 0

    // By platform.
    readonly property string platform_: XAGlobalsHandler.platformName
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string imageSizeTag: Platform.isTouch(platform_) ? "28px" : "18px"
    property int imageSizeForButton: (Platform.isTouch(platform_) ? 28 : 18) * pixelScaleFactor

    // Look by library style and size.
    property int tabStyle: 1
    property color fontColor: Look.byStyle(uiStyle, ["#424242", "white", "#202020", "#202020", "#202020"])
    property int fontStyle: Text.Normal
    property color fontStyleColor: Look.byStyle(uiStyle, ["#60dbdbdb", "white", "transparent", "transparent",
                                                          "transparent"])
    property int labelFontSize: (desktopStyle ? Look.bySize(uiSize, [12, 14, 17, 15])
                                              : Look.bySize(uiSize, [15, 17, 19, 17])) * pixelScaleFactor
    property font labelFont: lightFont_(labelFontSize)
    property int globalFontRenderType: XAGlobalsHandler.uiFeatureRenderStyle()
    // Other platforms take the Windows sizes: the header shows on phones only.
    property int titleFontSize: (Platform.isMac(platform_) ? 24 : Platform.isTouch(platform_) ? 28 : 18)
                                * pixelScaleFactor
    property int compactTitleFontSize: (Platform.isMac(platform_) ? 15 : Platform.isTouch(platform_) ? 17 : 16)
                                       * pixelScaleFactor
    property font titleFont: lightFont_(titleFontSize)
    property font compactTitleFont: lightFont_(compactTitleFontSize)
    property color tabButtonBarBackgroundColor: Look.byStyle(uiStyle, ["#f6f6fa", "#393a39", "#f6f6fa", "white",
                                                                       "#f6f6fa"])
    property color tabButtonBarSelectedBackgroundColor: Look.byStyle(uiStyle, ["#fefeff", "#252525", "transparent",
                                                                               "transparent", "transparent"])
    property color outerTopDivisionLineColor: uiStyle === 0 ? (Platform.isTouch(platform_) ? "#f6f6fa"
                                                                                           : tabButtonBarBackgroundColor)
                                              : uiStyle === 1 ? (Platform.isTouch(platform_) ? "#252525"
                                                                                             : tabButtonBarBackgroundColor)
                                              : "#909090"
    property color outerBottomDivisionLineColor: outerTopDivisionLineColor

    // Read by the grid, its day headings and its entries.
    property string selectedUID: "GLOBAL INBOX"
    property color selectionBackgroundColor: desktopStyle ? "#0068d8" : "transparent"
    property color sectionHeaderBackgroundColor: tabStyle === 0 ? "black"
                                                 : Platform.isMac(platform_) ? tabButtonBarBackgroundColor
                                                 : Look.byStyle(uiStyle, ["#f6f6fa", "#161616", "#f6f6fa", "white",
                                                                          "#f6f6fa"])
    property bool showHeaderTopDivisionLine: false
    property bool showHeaderBottomDivisionLine: false
    property color headerDivisionLineColor: "#50909090"
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int sectionHeaderFontSize: ((desktopStyle ? 11 : 14) + (uiSize === 0 ? -1 : uiSize === 2 ? 1 : 0))
                                        * pixelScaleFactor
    property int sectionHeaderTagFontSize: 2 * sectionHeaderFontSize
    property int sectionHeaderLeftInset: 4 * pixelScaleFactor
    property int itemFontSize: (desktopStyle ? Look.bySize(uiSize, [12, 14, 17, 15])
                                             : Look.bySize(uiSize, [14, 16, 19, 17])) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int itemHeight: (desktopStyle ? Look.bySize(uiSize, [28, 38, 44, 38])
                                           : Look.bySize(uiSize, [38, 48, 58, 48])) * pixelScaleFactor

    signal showBackstage()

    // The controller fills QtHandler once the scene is loaded; until then the
    // texts take plain fonts of the same size.
    function lightFont_(pixelSize) {
        return QtHandler ? QtHandler.lightFont(pixelSize) : Qt.font({ pixelSize: Math.max(pixelSize, 6) })
    }

    // A bottom-bar icon of the white or the black set, at the scene's resolution.
    function buttonIcon_(name) {
        var stem = markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isb" + name + "White"
                                 : "qrc:/ISB/icons/Icon Set Black/isb" + name
        return stem + imageSizeTag + hidpi + ".png"
    }

    Rectangle {
        id: menu_header_tabBar_background_

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: menu_frame_.topBarHeight
        color: menu_frame_.topBarBackgroundColor
        visible: menu_frame_.showTopBar
    }

    Item {
        id: menu_header_tabBar_

        objectName: "menu_header_tabBar_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: menu_frame_.topBarHeight
        visible: menu_frame_.showTopBar

        Text {
            anchors.fill: parent
            anchors.leftMargin: 18 * menu_frame_.pixelScaleFactor
            anchors.topMargin: (Platform.isAndroid(menu_frame_.platform_) ? (menu_frame_.showCompact ? -1 : 4)
                                                                          : (menu_frame_.showCompact ? 0 : 6))
                               * menu_frame_.pixelScaleFactor
            text: qsTr("Calendar")
            verticalAlignment: menu_frame_.showCompact ? Text.AlignVCenter : Text.AlignTop
            font: menu_frame_.showCompact ? menu_frame_.compactTitleFont : menu_frame_.titleFont
            color: menu_frame_.topBarLabelColor
            renderType: Text.NativeRendering
        }

        Image {
            id: navigationBarRightButton

            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * menu_frame_.pixelScaleFactor
            width: 32 * menu_frame_.pixelScaleFactor
            height: 22 * menu_frame_.pixelScaleFactor
            source: (menu_frame_.markerIsWhite ? "qrc:/QMLUI/Map/pics/RightArrowWhite" : "qrc:/QMLUI/Map/pics/RightArrow")
                    + menu_frame_.hidpi + ".png"
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                log_.trace("CalendarGridView header onClicked")
                QtHandler.toggleSideBarRightTriggered()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: menu_frame_.outerTopDivisionLineColor
        }
    }

    Rectangle {
        id: integration_disabled_frame_

        objectName: "integration_disabled_frame_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_.bottom : parent.top
        anchors.bottom: menuDeckBottomBar.top
        color: menu_frame_.backgroundColor
        visible: !menu_frame_.globalEventStoreEnabled

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: integration_disbabled_hover_marker_.color = "#10000000"
            onExited: integration_disbabled_hover_marker_.color = "transparent"
        }

        Rectangle {
            id: integration_disbabled_hover_marker_

            objectName: "integration_disbabled_hover_marker_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: integration_disabled_label_.implicitHeight + 16 * menu_frame_.pixelScaleFactor
            radius: 1 * menu_frame_.pixelScaleFactor
            color: "transparent"

            Text {
                id: integration_disabled_label_

                objectName: "integration_disabled_label_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font: menu_frame_.labelFont
                color: menu_frame_.fontColor
                style: menu_frame_.fontStyle
                styleColor: menu_frame_.fontStyleColor
                text: Platform.isTouch(menu_frame_.platform_)
                      ? qsTr("Calendar integration disabled. Tap to change settings.")
                      : qsTr("Calendar integration disabled. Click to change settings.")
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    log_.trace("CalendarGridView integration_disbabled_hover_marker_ onClicked")
                    integration_disbabled_hover_marker_.color = "transparent"
                    menu_frame_.showBackstage()
                }
            }
        }
    }

    Rectangle {
        id: rootScrollViewBackground

        objectName: "rootScrollViewBackground"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_.bottom : parent.top
        anchors.bottom: menuDeckBottomBar.top
        color: menu_frame_.backgroundColor
        visible: menu_frame_.globalEventStoreEnabled

        ScrollView {
            id: rootScrollView

            anchors.fill: parent

            GridView {
                id: root

                objectName: "calendarGrid_"
                cellWidth: menu_frame_.width
                cellHeight: menu_frame_.itemHeight
                clip: true
                pixelAligned: true
                focus: true
                model: visualModel

                displaced: Transition {
                    NumberAnimation {
                        properties: "x,y"
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 1
        color: menu_frame_.outerBottomDivisionLineColor
    }

    Item {
        id: menuDeckBottomBar

        objectName: "menuDeckBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: (Platform.isDesktop(menu_frame_.platform_) ? 36 : Platform.isIos(menu_frame_.platform_) ? 44 : 48)
                * menu_frame_.pixelScaleFactor - 1

        Rectangle {
            id: menuDeckBottomBackground

            anchors.fill: parent
            color: menu_frame_.footerBackgroundColor
        }

        CalendarGridBarButton {
            id: info_button_

            objectName: "info_button_"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 8 * menu_frame_.pixelScaleFactor
            pixelScaleFactor: menu_frame_.pixelScaleFactor
            imageSize: menu_frame_.imageSizeForButton
            source: menu_frame_.buttonIcon_("Cal")
            onClicked: {
                log_.trace("CalendarGridView info_ma_ onClicked")
                QtHandler.showEventInCalendar()
            }
        }

        CalendarGridBarButton {
            id: reload_button_

            objectName: "reload_button_"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8 * menu_frame_.pixelScaleFactor
            pixelScaleFactor: menu_frame_.pixelScaleFactor
            imageSize: menu_frame_.imageSizeForButton
            source: menu_frame_.buttonIcon_("Reload")
            onClicked: {
                log_.trace("CalendarGridView reload_ma_ onClicked")
                QtHandler.reloadCalendar()
            }
        }
    }

    VisualDataModel {
        id: visualModel

        // The row count is asked once: a reload refills the same model, which
        // announces its new rows itself.
        model: typeof calendarSelectionModel !== "undefined" && calendarSelectionModel
               && calendarSelectionModel.rowCount() > 0 ? calendarSelectionModel : undefined
        delegate: delegateComponent_
    }

    Component {
        id: delegateComponent_

        MouseArea {
            id: delegateRoot

            property point origin

            width: root.cellWidth
            height: root.cellHeight
            acceptedButtons: Qt.LeftButton | Qt.RightButton

            onPressed: {
                log_.trace("CalendarGridView delegateRoot onPressed", mouse.button)
                origin = Qt.point(mouse.x, mouse.y)
                if (mouse.button === Qt.RightButton) {
                    QtHandler.showLibraryContextMenu(origin.x, origin.y, root.x, delegateRoot.y + root.y, uid)
                    mouse.accepted = true
                }
            }
            onReleased: log_.trace("CalendarGridView delegateRoot onReleased", mouse.button)
            onDoubleClicked: log_.trace("CalendarGridView delegateRoot onDoubleClicked", mouse.button)

            Item {
                id: icon

                width: delegateRoot.width
                height: delegateRoot.height

                Loader {
                    id: actionCell

                    property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                    property bool desktopStyle: menu_frame_.desktopStyle
                    property int uiStyle: menu_frame_.uiStyle
                    property bool multiLine: true
                    property bool itemIsEditable: uid.substring(0, 6) !== "GLOBAL" && uid.substring(0, 8) !== "INTERNAL"
                    property string name: model.name
                    property string subtitle: model.subtitle
                    property int level: model.level
                    property string itemDay: model.day
                    property string itemMonth: model.month
                    property string itemWeekday: model.weekday
                    property string realColorMarker: model.realColorMarker
                    property bool itemIsSelected: uid === menu_frame_.selectedUID
                    property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                    property color backgroundColor: menu_frame_.sectionHeaderBackgroundColor
                    property color fontColor: menu_frame_.fontColor
                    property int fontStyle: menu_frame_.fontStyle
                    property color fontStyleColor: menu_frame_.fontStyleColor
                    property color selectionFontColor: "white"
                    property int fontPixelSize: menu_frame_.itemFontSize
                    property int subtitleFontPixelSize: menu_frame_.itemSubtitleFontSize
                    property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                    property string sectionHeaderFontSize: menu_frame_.sectionHeaderFontSize
                    property string sectionHeaderTagFontSize: menu_frame_.sectionHeaderTagFontSize
                    property string divisionLineColor: menu_frame_.headerDivisionLineColor
                    property bool showHeaderTopDivisionLine: index === 0 ? false : menu_frame_.showHeaderTopDivisionLine
                    property bool showHeaderBottomDivisionLine: menu_frame_.showHeaderBottomDivisionLine

                    objectName: "actionCell"
                    width: icon.width
                    height: icon.height
                    source: level === -2 ? "CalendarGridSectionHeaderView.qml" : "CalendarGridItemView.qml"
                }
            }
        }
    }

    LibraryLog {
        id: log_
    }
}
