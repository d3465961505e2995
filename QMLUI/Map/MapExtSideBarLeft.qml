import QtQuick 2.7

// The left side bar beside the task document: the filter bar of the review
// lists, narrow or expanded. The task view controller shows, expands and
// presets it by name.
Item {
    id: mapSideBarLeft

    property real pixelScaleFactor: 1
    property int fontRenderType: Text.QtRendering
    property color backgroundColor: "white"
    property color divisionLineColor: "#c8c7cc"
    property alias sideBarButtonType: mapExtButtonFilterBar.sideBarButtonType
    property bool isExpandable: true
    property bool isExpanded: false

    function setSideBarPickerSelection(selection) {
        mapExtButtonFilterBar.menuListView.currentIndex = selection
    }

    function sideBarPickerSelection() {
        return mapExtButtonFilterBar.menuListView.currentIndex
    }

    // A bar that may not expand is never left expanded: it
    // would have no toggle to collapse it again.
    function showSideBarLeft(preselection, expandable) {
        log_.trace("MapExtContainer showSideBarLeft", preselection, expandable)
        isExpandable = expandable
        if (!expandable && isExpanded) {
            isExpanded = false
            mapExtButtonFilterBar.state = "collapsed"
        }
        visible = true
        setSideBarPickerSelection(preselection)
    }

    function hideSideBarLeft() {
        visible = false
    }

    function expandSideBarLeft(animate, dts) {
        log_.trace("MapExtContainer expandSideBarLeft", animate, dts)
        visible = true
        isExpanded = true
        if (animate === false)
            mapExtButtonFilterBar.initFilterBar(true, dts)
        else
            mapExtButtonFilterBar.state = "expanded"
    }

    function collapseSideBarLeft() {
        visible = true
        isExpanded = false
        mapExtButtonFilterBar.state = "collapsed"
    }

    function toggleSideBarLeftExpandedState() {
        visible = true
        if (isExpanded)
            collapseSideBarLeft()
        else
            expandSideBarLeft(true, "")
    }

    visible: false
    width: (isExpanded ? 224 : 82) * pixelScaleFactor

    MapExtContainerLog {
        id: log_
    }

    Item {
        id: sblFilterBarFrame

        anchors.fill: parent
        visible: true

        MapExtButtonFilterBar {
            id: mapExtButtonFilterBar

            objectName: "mapExtButtonFilterBar"
            anchors.fill: parent
            isExpandable: mapSideBarLeft.isExpandable
            pixelScaleFactor: mapSideBarLeft.pixelScaleFactor
            color: mapSideBarLeft.backgroundColor
            navigationOverlayColor: "transparent"
            _globalFontRenderType: mapSideBarLeft.fontRenderType
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: mapSideBarLeft.divisionLineColor
        }
    }
}
