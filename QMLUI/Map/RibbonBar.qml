import QtQuick 2.7

// The ribbon above the task view: tab row and command panel. This holds the
// interface the container uses; the tabs and buttons come with the ribbon.
Rectangle {
    id: ribbonBar

    property real pixelScaleFactor: 1
    property int _statusBarTopInset: 0
    property int uiStyle: -1
    property bool optimizeForTouch: false
    property bool markerIsWhiteOnBackground: false
    property string projectTitle: ""
    property bool enableSearchButton: true
    property bool showRibbonExpanded: true
    property int selectedTab: 1
    property int implicitHeightTabBar: 30 * pixelScaleFactor
    property bool calendarSidebarVisible: true
    property int currentPerspective: 0

    // Left edge and width of each button that opens a container picker.
    property int ribbonFullMenuInset: 0
    property int ribbonFullMenuWidth: 0
    property int ribbonTaskStyleInset: 0
    property int ribbonTaskStyleWidth: 0
    property int ribbonSortInset: 0
    property int ribbonSortWidth: 0
    property int ribbonTaskFilterInset: 0
    property int ribbonTaskFilterWidth: 0
    property int ribbonAutomateInset: 0
    property int ribbonAutomateWidth: 0
    property int ribbonImportInset: 0
    property int ribbonImportWidth: 0
    property int ribbonAuthorizeInset: 0
    property int ribbonAuthorizeWidth: 0

    signal toggleSearch()
    signal toggleInspector()
    signal showBackstage()
    signal showLibrary()
    signal showFullMenuPicker()
    signal showTaskStylePicker()
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showAuthorizePicker()
    signal showHelp()

    implicitHeight: _statusBarTopInset + implicitHeightTabBar + (showRibbonExpanded ? 92 * pixelScaleFactor : 0)
    color: uiStyle === 1 ? "#252525" : "#f3f3f3"
}
