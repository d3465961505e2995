import QtQuick 2.7
import QtCharts 2.3

// The chart item of the dashboard panels, over Qt Charts: a bar chart of
// data sets on a fixed scale, or a pie of segments. It draws what chartData
// and chartOptions hold when repaint() is called, and keeps what it drew
// (the scale and the values of each set) readable, so that a check needs no
// pixels.
//   bar: chartData { labels: [...], datasets: [{ data, fillColor, strokeColor }] },
//        chartOptions { scaleStartValue, scaleSteps, scaleStepWidth, scaleFontColor,
//                       scaleFontFamily, scaleFontSize, scaleLineColor }
//   pie: chartData [{ value, color }]
ChartView {
    id: dashboardChart

    readonly property string barType: "bar"
    readonly property string pieType: "pie"
    property string chartType: barType
    property var chartData: ({})
    property var chartOptions: ({})
    property bool chartAnimated: false
    property int chartAnimationEasing: Easing.Linear
    property int chartAnimationDuration: 0
    // What the last repaint drew.
    readonly property real drawnScaleStart: valueAxis_.min
    readonly property real drawnScaleEnd: valueAxis_.max
    readonly property int drawnScaleSteps: valueAxis_.tickCount - 1
    property var drawnLabels: []
    property var drawnValues: []
    // Labels too wide for their bars stand upright instead of cut short.
    property bool labelsSlanted_: false

    function repaint() {
        if (chartType === pieType)
            repaintPie_()
        else
            repaintBars_()
    }

    function repaintBars_() {
        var options = chartOptions
        var steps = options.scaleSteps > 0 ? options.scaleSteps : 1
        valueAxis_.min = options.scaleStartValue || 0
        valueAxis_.max = valueAxis_.min + steps * (options.scaleStepWidth > 0 ? options.scaleStepWidth : 1)
        valueAxis_.tickCount = steps + 1
        categoryAxis_.categories = chartData.labels || []
        barSeries_.clear()
        var values = []
        var sets = chartData.datasets || []
        for (var i = 0; i < sets.length; ++i) {
            var set = barSeries_.append("", sets[i].data)
            set.color = sets[i].fillColor
            set.borderColor = sets[i].strokeColor
            values.push(set.values)
        }
        drawnLabels = categoryAxis_.categories
        drawnValues = values
        labelsSlanted_ = !labelsFit_(drawnLabels)
    }

    function labelsFit_(labels) {
        var room = plotArea.width / Math.max(labels.length, 1) - 8 * (chartOptions.scaleFontSize || 10) / 10
        for (var i = 0; i < labels.length; ++i) {
            labelMetrics_.text = labels[i]
            if (labelMetrics_.width > room)
                return false
        }
        return true
    }

    function repaintPie_() {
        pieSeries_.clear()
        var values = []
        var segments = chartData.length !== undefined ? chartData : []
        for (var i = 0; i < segments.length; ++i) {
            var slice = pieSeries_.append("", segments[i].value)
            slice.color = segments[i].color
            // An empty segment draws no line either.
            slice.borderColor = segments[i].value > 0 ? segments[i].color : "transparent"
            values.push(slice.value)
        }
        drawnValues = values
    }

    // The family without the quotes a canvas font text puts around it.
    function fontFamily_(family) {
        return family ? String(family).replace(/'/g, "") : ""
    }

    legend.visible: false
    antialiasing: true
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    margins.top: 0
    margins.bottom: 0
    margins.left: 0
    margins.right: 0
    animationOptions: chartAnimated ? ChartView.SeriesAnimations : ChartView.NoAnimation
    animationDuration: chartAnimationDuration
    animationEasingCurve.type: chartAnimationEasing

    BarSeries {
        id: barSeries_

        visible: dashboardChart.chartType === dashboardChart.barType
        axisX: BarCategoryAxis {
            id: categoryAxis_

            visible: barSeries_.visible
            labelsColor: dashboardChart.chartOptions.scaleFontColor || "black"
            labelsFont.family: dashboardChart.fontFamily_(dashboardChart.chartOptions.scaleFontFamily)
            labelsFont.pixelSize: dashboardChart.chartOptions.scaleFontSize || 10
            color: dashboardChart.chartOptions.scaleLineColor || "black"
            gridVisible: false
            labelsAngle: dashboardChart.labelsSlanted_ ? -90 : 0
        }
        axisY: ValueAxis {
            id: valueAxis_

            visible: barSeries_.visible
            min: 0
            max: 10
            tickCount: 11
            labelFormat: "%d"
            labelsColor: dashboardChart.chartOptions.scaleFontColor || "black"
            labelsFont.family: dashboardChart.fontFamily_(dashboardChart.chartOptions.scaleFontFamily)
            labelsFont.pixelSize: dashboardChart.chartOptions.scaleFontSize || 10
            color: dashboardChart.chartOptions.scaleLineColor || "black"
            gridLineColor: dashboardChart.chartOptions.scaleLineColor || "black"
        }
    }

    TextMetrics {
        id: labelMetrics_

        font: categoryAxis_.labelsFont
    }

    PieSeries {
        id: pieSeries_

        visible: dashboardChart.chartType === dashboardChart.pieType
        size: 1
    }
}
