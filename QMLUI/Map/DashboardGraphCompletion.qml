import QtQuick 2.7

// The completion chart of a statistics panel: totals, and per period (index 6
// the newest) its label, the tasks due and the tasks completed. Only its
// interface exists so far: the chart comes with the panel.
Item {
    id: dashboardGraphCompletion

    property real pixelScaleFactor: 1
    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0
    property string wLabel0: ""
    property string wLabel1: ""
    property string wLabel2: ""
    property string wLabel3: ""
    property string wLabel4: ""
    property string wLabel5: ""
    property string wLabel6: ""
    property int wDueTasks0: 0
    property int wDueTasks1: 0
    property int wDueTasks2: 0
    property int wDueTasks3: 0
    property int wDueTasks4: 0
    property int wDueTasks5: 0
    property int wDueTasks6: 0
    property int wCompletedTasks0: 0
    property int wCompletedTasks1: 0
    property int wCompletedTasks2: 0
    property int wCompletedTasks3: 0
    property int wCompletedTasks4: 0
    property int wCompletedTasks5: 0
    property int wCompletedTasks6: 0

    function reanchor() {
    }

    function reloadBarChart() {
    }
}
