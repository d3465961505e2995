import QtQuick 2.7

// The filter button column of the review lists, expandable into a calendar
// picker. This holds the interface the container and the controller use.
Rectangle {
    id: mapExtButtonFilterBar

    property bool isExpandable: true
    property real pixelScaleFactor: 1
    property color navigationOverlayColor: "transparent"
    property int _globalFontRenderType: 0
    property int sideBarButtonType: 0
    property bool filterBarDarkUIStyle: false
    property alias menuListView: filterButtonList_

    function initFilterBar(expand, dts) {
        state = expand ? "expanded" : "collapsed"
    }

    state: "collapsed"

    ListView {
        id: filterButtonList_

        anchors.fill: parent
        anchors.topMargin: mapExtButtonFilterBar.isExpandable ? 32 * mapExtButtonFilterBar.pixelScaleFactor : 0
        clip: true
    }

    states: [
        State { name: "collapsed" },
        State { name: "expanded" }
    ]
}
