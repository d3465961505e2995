import QtQuick 2.7

// The bar above the task document with the list title and its settings
// buttons. This holds the interface the container and the controller use.
Rectangle {
    id: mapExtTopBar

    property bool showCompact: false
    property int uiStyle: -1
    property real pixelScaleFactor: 1
    property bool optimizeForTouch: false
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property bool projectIsReadOnly: false
    property string projectTitle: ""
    property bool darkColorMode: false
    property color backgroundColor: "transparent"
    property color labelColor: darkColorMode ? "white" : "black"

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()

    implicitHeight: (showCompact ? 38 : 82) * pixelScaleFactor + (projectIsReadOnly ? 104 * pixelScaleFactor : 0)
    color: backgroundColor
}
