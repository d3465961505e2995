import QtQuick 2.7

// The project settings inspector. This holds the values the controller writes,
// the functions it calls and the pill rows it fills; the fields come with the
// inspector.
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
    // Participants by role, and the defaults new tasks get: how many pills
    // the controller put into each row below.
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0

    function initUIFromValues() {
    }

    function editTitle() {
    }

    function deactivateEdit() {
    }

    // The pill rows the controller fills.
    Column {
        Row { objectName: "extProjectInspectorRACI_O_PillRect" }
        Row { objectName: "extProjectInspectorRACI_B_PillRect" }
        Row { objectName: "extProjectInspectorRACI_P_PillRect" }
        Row { objectName: "extProjectInspectorRACI_T_PillRect" }
        Row { objectName: "extInspectorDefaultsContextPillRect" }
        Row { objectName: "extProjectInspectorDefaultsRACI_R_PillRect" }
        Row { objectName: "extProjectInspectorDefaultsRACI_A_PillRect" }
        Row { objectName: "extProjectInspectorDefaultsRACI_C_PillRect" }
        Row { objectName: "extProjectInspectorDefaultsRACI_I_PillRect" }
    }
}
