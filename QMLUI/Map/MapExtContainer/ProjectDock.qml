import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The project dock (library) at the left edge: its header, the library
// grid and the handle that resizes it; the width the user gives it is kept.
Rectangle {
    id: projectDock_

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item contextsActionPicker: mapLayoutItem.section_("contextsActionPicker")
    readonly property Item focusActionPicker: mapLayoutItem.section_("focusActionPicker")
    readonly property Item mapExtRibbonBar: mapLayoutItem.section_("mapExtRibbonBar")
    readonly property Item projectsActionPicker: mapLayoutItem.section_("projectsActionPicker")
    readonly property Item sortContextsPicker: mapLayoutItem.section_("sortContextsPicker")
    readonly property Item sortProjectsPicker: mapLayoutItem.section_("sortProjectsPicker")
    // Its parts that the container and its other parts read.
    readonly property alias menu_content_: menu_content_
    property alias uiStyle: menu_content_.uiStyle

    property color textInNavBarColor: "white"
    property bool whiteIconColorInNavBar: mapLayoutItem.leftNavIsOverlay || mapLayoutItem.leftNavIsSlideIn
    property bool navHeaderLayout_: mapLayoutItem.leftNavIsOverlay || mapLayoutItem.leftNavIsSlideIn

    function dockedColor_() {
        var style = menu_content_.uiStyle
        if (Platform.isMac(mapLayoutItem.platformName_) && (style === 0 || style === 1))
            return "transparent"
        return style === 0 ? "#30ffffff" : style === 1 ? "#303d4b"
             : style === 2 ? "#e6e8f2" : style === 3 ? "#f6f6fa" : "#30000000"
    }

    // The user's width, dragged or stored; docked, it is shown
    // narrower where the task list needs the room.
    property int userWidth: 240 * mapLayoutItem.pixelScaleFactor

    objectName: "projectDock_"
    width: mapLayoutItem.projectDockTakesRoom_ && mapLayoutItem.sidePanels_.library > 0
           ? mapLayoutItem.sidePanels_.library : userWidth
    visible: mapLayoutItem.projectDockShown_
    opacity: mapLayoutItem.projectDockShown_ ? 1 : 0
    color: navHeaderLayout_ ? (menu_content_.uiStyle === 0 ? "#f0f0f0"
                               : menu_content_.uiStyle === 1 ? "#161616"
                               : menu_content_.uiStyle === 2 ? "#e6e8f2"
                               : menu_content_.uiStyle === 3 ? "#f6f6fa" : dockedColor_())
                            : dockedColor_()

    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    onWidthChanged: log_.trace("MapExtContainer projectDock_ onWidthChanged", width)
    onUserWidthChanged: {
        var limited = mapLayoutItem.clampedDockWidth_(userWidth)
        if (limited !== userWidth)
            userWidth = limited
    }

    MapExtLibraryHeader {
        id: menu_content_overlay_header_

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: mapExtRibbonBar.implicitHeightTabBar + mapLayoutItem.statusBarTopInset
        visible: projectDock_.navHeaderLayout_
        color: Platform.isTouch(mapLayoutItem.platformName_) ? mapLayoutItem.floatingActionButtonPressedColor
                                                             : mapLayoutItem.floatingActionButtonColor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        hidpi: mapLayoutItem.hidpi
        fontRenderType: mapLayoutItem.fontRenderType
        statusBarTopInset: mapLayoutItem.statusBarTopInset
        textColor: projectDock_.textInNavBarColor
        whiteIcons: projectDock_.whiteIconColorInNavBar
        titleFont: mapLayoutItem.leftNavOverlayHeaderFont
        stripeColor: Platform.isTouch(mapLayoutItem.platformName_) ? projectDock_.textInNavBarColor
                                                                   : mapLayoutItem.floatingActionButtonLightColor
        stripesVisible: !projectDock_.navHeaderLayout_
                        || (menu_content_.uiStyle !== 2 && menu_content_.uiStyle !== 3)
        editButtonVisible: menu_content_.inImplicitEditMode ? false : menu_content_.selectedTab !== 0
        editing: menu_content_.inReorderMode
        buttonFont: menu_content_.footerFont
        dividerColor: menu_content_.divisionLineColor
        dividerVisible: mapLayoutItem.leftNavIsOverlay

        onEditClicked: menu_content_.toggleEditMode()
        onCloseRequested: QtHandler.setProjectDockVisible(false)
    }

    MenuGridView {
        id: menu_content_

        property int slideInAdjustX: visible && mapLayoutItem.leftNavIsSlideIn ? width : 0

        objectName: "menu_content_"
        anchors.fill: parent
        anchors.topMargin: projectDock_.navHeaderLayout_ ? menu_content_overlay_header_.height : 0
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        desktopStyle: mapLayoutItem.desktopStyle
        uiStyle: -1
        uiSize: 0
        itemInboxCount: mapLayoutItem.itemInboxCount
        headerAdjustedHeightBy: (Platform.isDesktop(mapLayoutItem.platformName_) ? 36
                                 : Platform.isAndroid(mapLayoutItem.platformName_) ? 48
                                 : Platform.isIos(mapLayoutItem.platformName_) ? 44 : 24) * mapLayoutItem.pixelScaleFactor
        headerBackgroundColor: Platform.isWindowedDesktop(mapLayoutItem.platformName_) ? "orange" : "transparent"
        headerShowBottomDivider: !Platform.isDesktop(mapLayoutItem.platformName_)
        headerTextTopMargin: 0
        footerAdjustHeightBy: 0

        onShowSortProjectsPicker: {
            sortProjectsPicker.setSelectedForIndex(QtHandler.sortProjectsPickerSelection())
            sortProjectsPicker.visible = true
        }
        onShowSortContextsPicker: {
            sortContextsPicker.setSelectedForIndex(QtHandler.sortContextsPickerSelection())
            sortContextsPicker.visible = true
        }
        onShowFocusActionPicker: {
            focusActionPicker.model = QtHandler.focusActionPickerList()
            focusActionPicker.lineCount = focusActionPicker.model.length
            focusActionPicker.visible = true
        }
        onShowProjectsActionPicker: {
            projectsActionPicker.model = QtHandler.projectsActionPickerList()
            projectsActionPicker.lineCount = projectsActionPicker.model.length
            projectsActionPicker.visible = true
        }
        onShowContextsActionPicker: {
            contextsActionPicker.model = QtHandler.contextsActionPickerList()
            contextsActionPicker.lineCount = contextsActionPicker.model.length
            contextsActionPicker.visible = true
        }
        onShowBackstage: {
            log_.trace("MapExtContainer menu_content_ onShowBackstage")
            if (Platform.isMac(mapLayoutItem.platformName_))
                QtHandler.showPreferences(2)
            else
                mapLayoutItem.showRibbonBackstage()
        }
    }

    Rectangle {
        id: projectDock_Resizer_

        property bool inResize: false

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1 * mapLayoutItem.pixelScaleFactor
        color: mapLayoutItem.outerDivisionLineColor
        visible: !mapLayoutItem.leftNavIsOverlay

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: cursorShape = Qt.SizeHorCursor
            onExited: {
                if (!projectDock_Resizer_.inResize)
                    cursorShape = Qt.ArrowCursor
            }
            onPressed: {
                log_.trace("MapExtContainer projectDock_Resizer_ onPressed")
                projectDock_Resizer_.inResize = true
            }
            // The pointer's distance from the dock's left edge; the
            // controller hears the width before the window's limit.
            onPositionChanged: {
                var newWidth = projectDock_.width
                if (projectDock_Resizer_.inResize && mouse.x !== 0)
                    newWidth = projectDock_Resizer_.x + mouse.x
                if (newWidth > 200 * mapLayoutItem.pixelScaleFactor && newWidth !== projectDock_.width) {
                    projectDock_.userWidth = newWidth
                    QtHandler.updateLayoutForProjectDockWidth(newWidth)
                }
            }
            // The width as shown is the one kept.
            onReleased: {
                cursorShape = Qt.ArrowCursor
                projectDock_Resizer_.inResize = false
                projectDock_.userWidth = projectDock_.width
                QtHandler.saveProjectDockWidth(projectDock_.width / mapLayoutItem.pixelScaleFactor)
            }
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
