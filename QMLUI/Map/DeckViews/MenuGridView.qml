import QtQuick 2.7

// The library grid of the project dock. This holds the interface the
// container and the controller use; the sections come with the grid.
Rectangle {
    id: menu_frame_

    property real pixelScaleFactor: 1
    property bool desktopStyle: true
    property int uiStyle: -1
    property int uiSize: 0
    property int itemInboxCount: 0
    property bool itemInboxPublishedByMe: false
    property int projectSortOrder: 0
    property int contextSortOrder: 0
    property int headerAdjustedHeightBy: 0
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 0
    property bool inImplicitEditMode: ["android", "ios"].indexOf(XAGlobalsHandler.platformName) < 0
    property bool inReorderMode: false
    property int selectedTab: 0
    property string selectedUID: ""
    property bool isInSourceDragOperation: false
    property font footerFont: Qt.font({ pixelSize: 13 * pixelScaleFactor })
    property color divisionLineColor: uiStyle === 1 ? "black" : "#c8c7cc"
    property int footerInset: 0
    property int footerWidth: width
    property int footerHeight: 36 * pixelScaleFactor
    property int wheelButtonInset: 0
    property int wheelButtonWidth: 0

    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showSortFocusPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()

    function toggleEditMode() {
        inReorderMode = !inReorderMode
    }

    function endEdit() {
    }

    function startEdit() {
    }

    // The tab by its name: "FOCUS", "PROJECT" or "CONTEXT".
    function changeTabBarSelection(tab) {
        selectedTab = Math.max(0, ["FOCUS", "PROJECT", "CONTEXT"].indexOf(tab))
    }

    function cancelSourceDrag() {
        isInSourceDragOperation = false
    }

    function reloadRating() {
    }

    color: uiStyle === 1 ? "#252525" : "#f6f6fa"
}
