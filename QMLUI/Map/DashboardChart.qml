import QtQuick 2.7

// The chart item of the dashboard panels, drawn with the scene's own items:
// a bar chart of data sets on a fixed scale, or a pie of segments. It draws
// what chartData and chartOptions hold when repaint() is called, and keeps
// what it drew (the scale and the values of each set) readable, so that a
// check needs no pixels.
//   bar: chartData { labels: [...], datasets: [{ data, fillColor, strokeColor }] },
//        chartOptions { scaleStartValue, scaleSteps, scaleStepWidth, scaleFontColor,
//                       scaleFontFamily, scaleFontSize, scaleLineColor }
//   pie: chartData [{ value, color }]
Item {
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
    property real drawnScaleStart: 0
    property real drawnScaleEnd: 10
    property int drawnScaleSteps: 10
    property var drawnLabels: []
    property var drawnValues: []
    // The drawn sets' colours, as [fill, stroke].
    property var drawnColors_: []
    // Labels too wide for their bars stand upright instead of cut short.
    property bool labelsSlanted_: false
    // How far the bars have grown, from 0 to 1.
    property real growth_: 1

    readonly property int fontSize_: chartOptions.scaleFontSize || 10
    readonly property color fontColor_: chartOptions.scaleFontColor || "black"
    readonly property color lineColor_: chartOptions.scaleLineColor || "black"
    readonly property real gap_: fontSize_ / 2
    // The plot's area, right of the scale's numbers and above the labels.
    readonly property real plotLeft_: scaleMetrics_.advanceWidth + gap_
    readonly property real plotTop_: fontSize_ / 2 + 1
    readonly property real plotWidth_: Math.max(0, width - plotLeft_ - 1)
    readonly property real plotHeight_: Math.max(0, height - plotTop_ - labelsHeight_ - gap_)
    // Upright labels take the height of the longest one.
    property real labelsHeight_: fontSize_ * 1.3
    readonly property real categoryWidth_: plotWidth_ / Math.max(drawnLabels.length, 1)

    function repaint() {
        if (chartType === pieType)
            repaintPie_()
        else
            repaintBars_()
    }

    function repaintBars_() {
        var options = chartOptions
        var steps = options.scaleSteps > 0 ? options.scaleSteps : 1
        drawnScaleStart = options.scaleStartValue || 0
        drawnScaleEnd = drawnScaleStart + steps * (options.scaleStepWidth > 0 ? options.scaleStepWidth : 1)
        drawnScaleSteps = steps
        var values = []
        var colors = []
        var sets = chartData.datasets || []
        for (var i = 0; i < sets.length; ++i) {
            values.push(sets[i].data.slice())
            colors.push([sets[i].fillColor, sets[i].strokeColor])
        }
        drawnColors_ = colors
        drawnValues = values
        drawnLabels = (chartData.labels || []).slice()
        labelsSlanted_ = !labelsFit_(drawnLabels)
        labelsHeight_ = labelsSlanted_ ? longestLabel_() : fontSize_ * 1.3
        if (chartAnimated && chartAnimationDuration > 0)
            growthAnimation_.restart()
    }

    function labelsFit_(labels) {
        var room = plotWidth_ / Math.max(labels.length, 1) - 8 * fontSize_ / 10
        for (var i = 0; i < labels.length; ++i) {
            labelMetrics_.text = labels[i]
            if (labelMetrics_.advanceWidth > room)
                return false
        }
        return true
    }

    function longestLabel_() {
        var longest = 0
        for (var i = 0; i < drawnLabels.length; ++i) {
            labelMetrics_.text = drawnLabels[i]
            longest = Math.max(longest, labelMetrics_.advanceWidth)
        }
        return longest
    }

    // The height of a value's bar, from the scale's start.
    function barHeight_(value) {
        var span = drawnScaleEnd - drawnScaleStart
        var share = span > 0 ? ((value || 0) - drawnScaleStart) / span : 0
        return Math.max(0, Math.min(1, share)) * plotHeight_ * growth_
    }

    function repaintPie_() {
        var values = []
        var segments = chartData.length !== undefined ? chartData : []
        for (var i = 0; i < segments.length; ++i)
            values.push(segments[i].value)
        drawnColors_ = segments.map(function (segment) { return [segment.color, segment.color] })
        drawnValues = values
        pie_.requestPaint()
    }

    // The family without the quotes a canvas font text puts around it.
    function fontFamily_(family) {
        return family ? String(family).replace(/'/g, "") : ""
    }

    NumberAnimation on growth_ {
        id: growthAnimation_

        running: false
        from: 0
        to: 1
        duration: dashboardChart.chartAnimationDuration
        easing.type: dashboardChart.chartAnimationEasing
    }

    TextMetrics {
        id: scaleMetrics_

        font.family: dashboardChart.fontFamily_(dashboardChart.chartOptions.scaleFontFamily)
        font.pixelSize: dashboardChart.fontSize_
        text: String(Math.round(dashboardChart.drawnScaleEnd))
    }

    TextMetrics {
        id: labelMetrics_

        font: scaleMetrics_.font
    }

    Item {
        id: bars_

        anchors.fill: dashboardChart
        visible: dashboardChart.chartType === dashboardChart.barType

        // The scale: a line and its number at each step.
        Repeater {
            model: bars_.visible ? dashboardChart.drawnScaleSteps + 1 : 0

            Item {
                readonly property real lineY: dashboardChart.plotTop_ + dashboardChart.plotHeight_
                                              * (1 - index / dashboardChart.drawnScaleSteps)

                Rectangle {
                    x: dashboardChart.plotLeft_
                    y: parent.lineY
                    width: dashboardChart.plotWidth_
                    height: 1
                    color: dashboardChart.lineColor_
                }
                Text {
                    x: 0
                    width: dashboardChart.plotLeft_ - dashboardChart.gap_
                    y: parent.lineY - height / 2
                    horizontalAlignment: Text.AlignRight
                    font: scaleMetrics_.font
                    // Drawn as the rows draw their text: text of another kind
                    // would have its drawing code compiled on the chart's first
                    // frame, where OpenGL draws on the processor.
                    renderType: Text.NativeRendering
                    color: dashboardChart.fontColor_
                    text: Math.round(dashboardChart.drawnScaleStart + index * (dashboardChart.drawnScaleEnd
                                     - dashboardChart.drawnScaleStart) / dashboardChart.drawnScaleSteps)
                }
            }
        }

        Rectangle {
            x: dashboardChart.plotLeft_
            y: dashboardChart.plotTop_
            width: 1
            height: dashboardChart.plotHeight_
            color: dashboardChart.lineColor_
        }

        // Each period: its sets' bars side by side, its label below them.
        Repeater {
            model: bars_.visible ? dashboardChart.drawnLabels.length : 0

            Item {
                id: category_

                readonly property int category: index

                x: dashboardChart.plotLeft_ + index * dashboardChart.categoryWidth_
                y: dashboardChart.plotTop_
                width: dashboardChart.categoryWidth_
                height: dashboardChart.plotHeight_

                Repeater {
                    model: dashboardChart.drawnValues.length

                    Rectangle {
                        readonly property real barWidth: category_.width * 0.8 / dashboardChart.drawnValues.length
                        readonly property var value: dashboardChart.drawnValues[index][category_.category]

                        objectName: "chartBar"

                        x: category_.width * 0.1 + index * barWidth
                        width: barWidth
                        height: dashboardChart.barHeight_(value)
                        y: category_.height - height
                        color: dashboardChart.drawnColors_[index][0]
                        border.color: dashboardChart.drawnColors_[index][1]
                        border.width: 1
                    }
                }

                Text {
                    objectName: "chartLabel"
                    anchors.horizontalCenter: category_.horizontalCenter
                    y: category_.height + dashboardChart.gap_ / 2
                       + (dashboardChart.labelsSlanted_ ? (width - height) / 2 : 0)
                    rotation: dashboardChart.labelsSlanted_ ? -90 : 0
                    font: scaleMetrics_.font
                    renderType: Text.NativeRendering
                    color: dashboardChart.fontColor_
                    text: dashboardChart.drawnLabels[category_.category]
                }
            }
        }
    }

    Canvas {
        id: pie_

        anchors.fill: dashboardChart
        visible: dashboardChart.chartType === dashboardChart.pieType

        onPaint: {
            var context = getContext("2d")
            context.reset()
            var values = dashboardChart.drawnValues
            var total = 0
            for (var i = 0; i < values.length; ++i)
                total += values[i]
            if (total <= 0)
                return
            var radius = Math.min(width, height) / 2
            var angle = -Math.PI / 2
            for (var s = 0; s < values.length; ++s) {
                // An empty segment draws nothing, not even a line.
                if (values[s] <= 0)
                    continue
                var sweep = 2 * Math.PI * values[s] / total
                context.beginPath()
                context.moveTo(width / 2, height / 2)
                context.arc(width / 2, height / 2, radius, angle, angle + sweep, false)
                context.closePath()
                context.fillStyle = dashboardChart.drawnColors_[s][0]
                context.fill()
                angle += sweep
            }
        }
    }
}
