import QtQuick 2.7

// The scope and search bar. This holds the interface the container uses.
Rectangle {
    id: mapExtScopeBar

    property real pixelScaleFactor: 1
    property bool desktopStyle: true
    property bool optimizeForTouch: false
    property int uiStyle: -1
    property color backgroundColor: "#ededed"
    property int scopeButtonInset: 0
    property int scopeButtonWidth: 0

    signal showScopePicker()
    signal leftSideBarButtonClicked()
    signal rightSideBarButtonClicked()

    function clearSearch() {
    }

    color: backgroundColor
}
