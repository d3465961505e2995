import QtQml 2.12
import QtQuick 2.12

// The completion chart of a statistics panel: for each of seven periods
// (index 6 the newest) the actions due and the actions completed as a pair
// of bars, and in the top-right corner the open, completed and deleted
// tasks as numbers and as a pie. The controller writes every number and
// label, then calls reloadBarChart() once. The anchors name their items
// rather than "parent": the panel is destroyed inside its dashboard panel,
// which takes the parents away first.
Rectangle {
    id: dashboardGraphCompletionFrame_

    property real pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    readonly property string platformName_: typeof XAGlobalsHandler !== "undefined" && XAGlobalsHandler
                                            ? XAGlobalsHandler.platformName : Qt.platform.os
    readonly property bool drawnInSoftware_: typeof XAGlobalsHandler !== "undefined" && XAGlobalsHandler
                                             ? XAGlobalsHandler.drawnInSoftware
                                             : GraphicsInfo.api === GraphicsInfo.Software
    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0
    property string wLabel0: ""
    property string wLabel1: ""
    property string wLabel2: ""
    property string wLabel3: ""
    property string wLabel4: ""
    property string wLabel5: qsTr("Last Week")
    property string wLabel6: qsTr("This Week")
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
    property int scaleMaxValue_: 0
    property int scaleMinValue_: 0
    property int scaleSteps_: 10
    property int scaleStepWidth_: 0
    property string scaleFontFamily_: platformName_ === "winrt" ? "'Segoe UI'" : "'Arial'"

    function reanchor() {
        console.debug(log_, "DashboardGraphCompletion reanchor() with pixelScaleFactor " + pixelScaleFactor)
        anchors.fill = parent
    }

    function reloadBarChart() {
        console.debug(log_, "DashboardGraphCompletion reloadBarChart() with pixelScaleFactor " + pixelScaleFactor)
        setValueBounds()
        completionChartMonthBar_.repaint()
        completionChartPie_.repaint()
    }

    // The scale of the bars: ten steps of a whole width that reach the
    // largest value, rounded up to tens above 100.
    function setValueBounds() {
        console.debug(log_, "DashboardGraphCompletion setValueBounds")
        var max = Number.MIN_VALUE
        var min = Number.MAX_VALUE
        var sets = completionChartMonthBar_.chartData.datasets
        for (var s = 0; s < sets.length; ++s) {
            for (var i = 0; i < sets[s].data.length; ++i) {
                var value = sets[s].data[i]
                if (value > max)
                    max = value
                if (value < min)
                    min = value
            }
        }
        scaleMaxValue_ = Math.floor(max)
        scaleMinValue_ = Math.floor(min)
        if (max > 100)
            scaleStepWidth_ = Math.ceil(max / scaleSteps_ / 10) * 10
        else
            scaleStepWidth_ = Math.ceil(max / scaleSteps_)
        if (scaleStepWidth_ < 1)
            scaleStepWidth_ = 1
        console.debug(log_, "scaleMinValue_ " + scaleMinValue_)
        console.debug(log_, "scaleMaxValue_ " + scaleMaxValue_)
        console.debug(log_, "scaleSteps_ " + scaleSteps_)
        console.debug(log_, "scaleStepWidth_ " + scaleStepWidth_)
    }

    color: "#c0ffffff"

    DashboardChart {
        id: completionChartMonthBar_

        objectName: "completionChartMonthBar_"
        anchors.fill: dashboardGraphCompletionFrame_
        chartType: barType
        chartData: ({
            "labels": [wLabel0, wLabel1, wLabel2, wLabel3, wLabel4, wLabel5, wLabel6],
            "datasets": [{
                "data": [wDueTasks0, wDueTasks1, wDueTasks2, wDueTasks3, wDueTasks4, wDueTasks5, wDueTasks6],
                "fillColor": "#c0444444",
                "strokeColor": "#444444"
            }, {
                "data": [wCompletedTasks0, wCompletedTasks1, wCompletedTasks2, wCompletedTasks3,
                         wCompletedTasks4, wCompletedTasks5, wCompletedTasks6],
                "fillColor": "#c05ac153",
                "strokeColor": "#5ac153"
            }]
        })
        // Counts are never negative: the bars stand on 0, so that the
        // smallest of them still has its height.
        chartOptions: ({
            "scaleOverride": true,
            "scaleStartValue": 0,
            "scaleSteps": scaleSteps_,
            "scaleStepWidth": scaleStepWidth_,
            "scaleFontColor": "#000000",
            "scaleFontFamily": scaleFontFamily_,
            "scaleFontSize": 10 * pixelScaleFactor,
            "scaleLineColor": "#c0000000"
        })
        // Short enough that no one waits for the bars; drawn in software the
        // frames of an animation would hold the window's thread.
        chartAnimated: (platformName_ === "osx" || platformName_ === "windows" || platformName_ === "winrt")
                       && !drawnInSoftware_
        chartAnimationEasing: Easing.OutBounce
        chartAnimationDuration: 300
    }

    Rectangle {
        id: comletionStatsPanel_

        objectName: "comletionStatsPanel_"
        anchors.right: dashboardGraphCompletionFrame_.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.top: dashboardGraphCompletionFrame_.top
        anchors.topMargin: 8 * pixelScaleFactor
        width: completionStats_.width + 16 * pixelScaleFactor + completionChartPie_.width + 8 * pixelScaleFactor
        height: completionStats_.height + 16 * pixelScaleFactor
        color: "#80000000"

        Item {
            id: completionStats_

            anchors.right: comletionStatsPanel_.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: comletionStatsPanel_.top
            anchors.topMargin: 8 * pixelScaleFactor
            width: completionStatsLabel_.implicitWidth
            height: completionStatsLabel_.implicitHeight

            Text {
                id: completionStatsLabel_

                objectName: "completionStatsLabel_"
                anchors.fill: completionStats_
                color: "white"
                font.pixelSize: 11 * pixelScaleFactor
                textFormat: Text.StyledText
                text: qsTr("Open Tasks: ") + openTasks + "<br/>" + qsTr("Completed Tasks: ") + completedTasks
                      + "<br/>" + qsTr("Deleted Tasks: ") + deletedTasks
            }
        }

        DashboardChart {
            id: completionChartPie_

            objectName: "completionChartPie_"
            anchors.right: completionStats_.left
            anchors.rightMargin: 12 * pixelScaleFactor
            anchors.top: completionStats_.top
            anchors.bottom: completionStats_.bottom
            width: height
            chartType: pieType
            chartData: [{
                "value": completedTasks,
                "color": "#c05ac153"
            }, {
                "value": openTasks,
                "color": "#c0ffffff"
            }, {
                "value": deletedTasks,
                "color": "#c0b42d30"
            }]
        }
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
