import QtQuick 2.7

// The project settings inspector. This holds the values the controller writes
// and the functions it calls; the fields come with the inspector.
Rectangle {
    id: projectSettingsInspector

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property bool itemIsLoading: false
    property string projectUID: ""
    property string projectTitle: ""
    property bool projectIsFlagged: false
    property int projectRunStatus: 0
    property int projectStatus: 0
    property string projectBackgroundColor: ""
    property int projectCategory: 0
    property bool projectHasNote: false
    property string projectNote: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int projectDefaultsBehaviour: 0
    property int defaults_taskPriority: 0
    property int defaults_taskAIDType: 0
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""
    property bool displayProjectOnDashboard: false

    function initUIFromValues() {
    }

    function editTitle() {
    }

    function deactivateEdit() {
    }
}
