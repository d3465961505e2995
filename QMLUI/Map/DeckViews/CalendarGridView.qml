import QtQuick 2.7

// The calendar preview grid of the calendar dock. This holds the interface the
// container and the controller use; the entries come with the grid.
Rectangle {
    id: calendarGridView

    property real pixelScaleFactor: 1
    property string operationMode: "SIDEBAR"
    property bool desktopStyle: true
    property int uiStyle: -1
    property int uiSize: 0
    property bool showTopBar: false
    property bool showCompact: false
    property int topBarHeight: 0
    property color topBarBackgroundColor: "transparent"
    property color topBarLabelColor: "black"
    property color tabButtonBarSelectedBackgroundColor: "#d0e4f7"
    property bool markerIsWhite: false
    property color backgroundColor: "transparent"
    property int headerAdjustedHeightBy: 0
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property color footerBackgroundColor: "transparent"
    property int footerAdjustHeightBy: 0
    property bool globalEventStoreEnabled: false

    signal showBackstage()

    color: backgroundColor
}
