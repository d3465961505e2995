import QtQuick 2.7

// The bar at the foot of the task view with the add, style, security and
// cloud buttons. This holds the interface the container and the controller use.
Rectangle {
    id: actionBar

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property int leftInset: 0
    property bool showAddButton: true
    property int cloudSyncPushBacklog: 0
    property int cloudSyncPullBacklog: 0
    property int cloudSyncStatus: 0
    property int uiStyle: -1
    property int taskUIStyle: 0
    property color divisionLineColor: "#c8c7cc"
    property color backgroundColor: "transparent"
    property bool darkColorMode: false
    property color borderLineColor: darkColorMode ? "#50909090" : "white"

    // Left edge (relative to the bar) and width of each pop-over button.
    property int uiStyleButtonInset: 0
    property int uiStyleButtonWidth: 0
    property int authorizeButtonInset: 0
    property int authorizeButtonWidth: 0
    property int cloudLoginButtonInset: 0
    property int cloudLoginButtonWidth: 0
    property int cloudShareButtonInset: 0
    property int cloudShareButtonWidth: 0
    property int cloudActivityButtonInset: 0
    property int cloudActivityButtonWidth: 0

    signal showUIStylePicker()
    signal showCloudLoginPicker()
    signal showCloudSharePicker()
    signal showCloudActivityPicker()
    signal showAuthorizePicker()

    color: backgroundColor
}
