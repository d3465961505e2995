import QtQml 2.12
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtGraphicalEffects 1.0
import ".."
import "../DeckViews"
import "../Platform.js" as Platform
import "../StandaloneHost.js" as StandaloneHost

// The calendar dock at the right edge: the calendar grid and the handle
// that resizes it; the width the user gives it is kept.
Item {
    id: calendarDock_

    // The container it belongs to; standing alone, one of its own.
    property Item mapLayoutItem: StandaloneHost.make(Qt.resolvedUrl("../MapExtContainer.qml"), this)
    // The container's other parts it reads.
    readonly property Item mapExtActionBar: mapLayoutItem.section_("mapExtActionBar")
    readonly property Item mapExtTopBar: mapLayoutItem.section_("mapExtTopBar")
    readonly property Item menu_content_: mapLayoutItem.section_("menu_content_")

    // The user's width, dragged or stored; it is shown narrower
    // where the task list needs the room.
    property int userWidth: 240 * mapLayoutItem.pixelScaleFactor

    objectName: "calendarDock_"
    width: mapLayoutItem.sidePanels_.calendar > 0 ? mapLayoutItem.sidePanels_.calendar : userWidth
    visible: mapLayoutItem.calendarDockShown_
    opacity: mapLayoutItem.calendarDockShown_ ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: 300 }
    }

    onUserWidthChanged: {
        var limited = mapLayoutItem.clampedDockWidth_(userWidth)
        if (limited !== userWidth)
            userWidth = limited
    }

    CalendarGridView {
        id: calendar_content_

        objectName: "calendar_content_"
        anchors.fill: parent
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        operationMode: "ZANDERWICK"
        desktopStyle: mapLayoutItem.desktopStyle
        uiStyle: Platform.isTouch(mapLayoutItem.platformName_) ? 1 : menu_content_.uiStyle
        uiSize: 0
        showTopBar: Platform.isTouch(mapLayoutItem.platformName_)
        showCompact: mapExtTopBar.showCompact
        topBarHeight: mapExtTopBar.height
        topBarBackgroundColor: mapExtTopBar.backgroundColor
        topBarLabelColor: mapExtTopBar.labelColor
        markerIsWhite: Platform.isTouch(mapLayoutItem.platformName_) ? !mapExtTopBar.darkColorMode : uiStyle === 1
        // Classic and Modern have no selected-tab colour: their own ground shows.
        backgroundColor: Platform.isWindowedDesktop(mapLayoutItem.platformName_)
                         && menu_content_.uiStyle !== 2 && menu_content_.uiStyle !== 3
                         ? tabButtonBarSelectedBackgroundColor
                         : Platform.isTouch(mapLayoutItem.platformName_) ? topBarBackgroundColor
                         : menu_content_.uiStyle === 0 ? "#ffffff"
                         : menu_content_.uiStyle === 1 ? "#303d4b"
                         : menu_content_.uiStyle === 2 ? "#e6e8f2"
                         : menu_content_.uiStyle === 3 ? "#f3f3f3" : "#30000000"
        headerAdjustedHeightBy: (Platform.isDesktop(mapLayoutItem.platformName_) ? 36
                                 : Platform.isAndroid(mapLayoutItem.platformName_) ? 48
                                 : Platform.isIos(mapLayoutItem.platformName_) ? 44 : 24) * mapLayoutItem.pixelScaleFactor
        headerBackgroundColor: "transparent"
        headerShowBottomDivider: !Platform.isDesktop(mapLayoutItem.platformName_)
        headerTextTopMargin: 0
        footerBackgroundColor: Platform.isTouch(mapLayoutItem.platformName_) ? mapExtActionBar.backgroundColor
                                                         : tabButtonBarSelectedBackgroundColor
        footerAdjustHeightBy: 0

        onShowBackstage: {
            log_.trace("MapExtContainer calendar_content_ onShowBackstage")
            if (Platform.isMac(mapLayoutItem.platformName_))
                QtHandler.showCalendarPreferences()
            else
                mapLayoutItem.showRibbonBackstageSettings("INTEGRATION")
        }
    }

    Rectangle {
        id: calendarDock_Resizer_

        property bool inResize: false

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: Platform.isDesktop(mapLayoutItem.platformName_) ? 0 : mapExtTopBar.height
        anchors.bottom: parent.bottom
        width: 1 * mapLayoutItem.pixelScaleFactor
        color: mapLayoutItem.outerDivisionLineColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            enabled: Platform.isDesktop(mapLayoutItem.platformName_)
            onEntered: cursorShape = Qt.SizeHorCursor
            onExited: {
                if (!calendarDock_Resizer_.inResize)
                    cursorShape = Qt.ArrowCursor
            }
            onPressed: {
                log_.trace("MapExtContainer calendarDock_Resizer_ onPressed")
                calendarDock_Resizer_.inResize = true
            }
            // The dock is anchored on its right: a pointer left of
            // the handle widens it.
            onPositionChanged: {
                var newWidth = calendarDock_.width
                if (calendarDock_Resizer_.inResize && mouse.x !== 0)
                    newWidth = calendarDock_.width - mouse.x
                if (newWidth > 200 * mapLayoutItem.pixelScaleFactor)
                    calendarDock_.userWidth = newWidth
            }
            // The width as shown is the one kept.
            onReleased: {
                cursorShape = Qt.ArrowCursor
                calendarDock_Resizer_.inResize = false
                calendarDock_.userWidth = calendarDock_.width
                QtHandler.saveCalendarDockWidth(calendarDock_.width / mapLayoutItem.pixelScaleFactor)
            }
        }
    }

    MapExtContainerLog {
        id: log_
    }
}
