import QtQuick 2.7

// The dashboard settings inspector: which panels the project dashboard shows.
// This holds the values the controller writes.
Rectangle {
    id: dashboardSettingsInspector

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property bool itemIsLoading: false
    property bool displayStatsCompletionDaily: false
    property bool displayStatsCompletionWeekly: false
    property bool displayInbox: false
    property bool displayOverdue: false
    property bool displayToday: false
    property bool displayThisWeek: false
    property bool displayFlagged: false
    property bool displaySomeday: false
    property bool displayEverything: false
    property bool displayPriority: false

    function initUIFromValues() {
    }
}
