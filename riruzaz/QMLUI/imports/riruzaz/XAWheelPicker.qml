import QtQuick 2.7
import "WheelSteps.js" as WheelSteps

// The hour and minute wheels the duration and time pickers share, with their
// frame, style, stepping and setters. The minute wheel carries into the hour
// wheel when a step wraps it. In the no-past mode the wheels start at the
// clock's time of creation, and the minute wheel's entries depend on the hour
// wheel's position: a wheel whose count must change takes it once the step
// that changed it has ended, keeping its position within the new count, so
// nested nudges never re-enter.
Rectangle {
    id: structure

    property CLStyle style: CLStyle {
    }
    property real fontSize: height * 2 / 3
    property color bgColor: style.bgColor
    property color textColor: style.textColor
    property string fontFamily: style.fontFamily
    // Kept for callers; no entry text uses it.
    property string fontWeight: style.fontWeight
    property Gradient nullGradient: Gradient {
    }
    property bool gradientBgOn: style.gradientBgOn
    property Gradient gradientBg: style.gradientBg
    property int hours: hourPath.currentIndex + hourPath.firstValue
    property int minutes: minutePath.currentIndex + minutePath.firstValue
    property int currentDays: getCurrentDays()
    property int currentHours: getCurrentHours()
    property int currentMinutes: getCurrentMinutes()
    // Read by nothing: the minute wheel always carries into the hours.
    property bool minutesAffectHours: false
    property bool disablePastTime: false
    // The picker's own flag, not the item's input state: it colours the
    // selection band.
    property bool enabled: false
    // Read by nothing.
    property bool enableDays: false
    // How the pickers built on these wheels differ: the number of columns the
    // wheels share the width with, whether the wheels take no input, and
    // whether a click below the centre steps a wheel back.
    property int wheelColumns: 2
    property bool wheelsLocked: false
    property bool lowerHalfStepsBack: false

    function getCurrentDays() {
        return 0
    }
    function getCurrentHours() {
        return new Date(XAGlobalsHandler.currentTimeMSecs()).getHours()
    }
    function getCurrentMinutes() {
        return new Date(XAGlobalsHandler.currentTimeMSecs()).getMinutes()
    }
    // These wheels have no day wheel: the day functions of a picker without
    // one do nothing, report 0 and set up the hours.
    function setUpDays() {
        setUpHours()
    }
    function getDays() {
        return 0
    }
    function setDays(newDays) {
    }
    function setUpHours() {
        steps.turn(function () {
            hourPath.currentIndex = 1
            hourPath.currentIndex = 0
        })
    }
    function setUpMinutes() {
        steps.turn(function () {
            minutePath.currentIndex = 1
            minutePath.currentIndex = 0
        })
    }
    function getHours() {
        return hourPath.currentIndex
    }
    function getMinutes() {
        return minutePath.currentIndex
    }
    function incrementHours() {
        steps.turn(function () {
            hourPath.currentIndex = WheelSteps.forward(hourPath.currentIndex, hourPath.count)
        })
    }
    function decrementHours() {
        steps.turn(function () {
            hourPath.currentIndex = WheelSteps.back(hourPath.currentIndex, hourPath.count)
        })
    }
    function incrementMinutes() {
        steps.turn(function () {
            minutePath.currentIndex = WheelSteps.forward(minutePath.currentIndex, minutePath.count)
            if (minutePath.currentIndex === 0)
                incrementHours()
        })
    }
    function decrementMinutes() {
        steps.turn(function () {
            minutePath.currentIndex = WheelSteps.back(minutePath.currentIndex, minutePath.count)
            if (minutePath.currentIndex === minutePath.count - 1)
                decrementHours()
        })
    }
    function setHours(newHours) {
        var hour = WheelSteps.clamp(WheelSteps.wholeNumber(newHours), 0, 23)
        steps.turn(function () {
            hourPath.currentIndex = WheelSteps.positionFor(hour, hourPath.firstValue)
        })
    }
    function setMinutes(newMinutes) {
        var minute = WheelSteps.clamp(WheelSteps.wholeNumber(newMinutes), 0, 59)
        steps.turn(function () {
            minutePath.currentIndex = WheelSteps.positionFor(minute, minutePath.firstValue)
        })
    }
    function setDuration(newDays, newHours, newMinutes) {
        setDays(newDays)
        setHours(newHours)
        setMinutes(newMinutes)
    }
    // The hours first: where the minutes stand depends on the hour wheel.
    function setTime(newHours, newMinutes) {
        setHours(newHours)
        setMinutes(newMinutes)
    }

    width: 500
    height: 300
    clip: true
    color: bgColor
    gradient: gradientBgOn ? gradientBg : nullGradient
    radius: 3
    smooth: true
    border.color: "black"
    border.width: 1

    onWidthChanged: {
        if (steps.completed)
            steps.applyMinimumWidth()
    }
    onDisablePastTimeChanged: {
        if (steps.completed)
            steps.nudge()
    }
    // A host completes before the scenes it holds, so a time it sets while
    // the picker is made is already on the wheels: they are not set up or
    // nudged again here, only given the entry counts of the no-past mode.
    Component.onCompleted: {
        steps.completed = true
        steps.applyMinimumWidth()
        steps.followCountsNow()
    }

    QtObject {
        id: steps

        property bool turning: false
        // The minimum width and the entry counts hold once the picker is
        // complete, not for what its wheels and anchors pass through while
        // it is made.
        property bool completed: false
        readonly property real columnWidth: structure.width / structure.wheelColumns

        // Runs a step of the wheels; the entry counts follow once the
        // outermost step has ended.
        function turn(step) {
            if (turning) {
                step()
                return
            }
            turning = true
            try {
                step()
                if (completed)
                    followCounts()
            } finally {
                turning = false
            }
        }
        function hourCount() {
            return structure.disablePastTime ? 24 - structure.currentHours : 24
        }
        function minuteCount() {
            return structure.disablePastTime && hourPath.currentIndex === 0 ? 60 - structure.currentMinutes : 60
        }
        // Outside a step: a turn by hand, or the mode set while made.
        function followCountsNow() {
            turn(function () {
            })
        }
        // Called while turning: the nudges' own count changes wait.
        function followCounts() {
            if (resize(hourPath, hourCount())) {
                structure.incrementHours()
                structure.decrementHours()
            }
            if (resize(minutePath, minuteCount())) {
                structure.incrementMinutes()
                structure.decrementMinutes()
            }
        }
        function resize(wheel, count) {
            if (wheel.count === count)
                return false
            var position = Math.min(wheel.currentIndex, count - 1)
            wheel.model = count
            wheel.currentIndex = position
            return true
        }
        function nudge() {
            turn(function () {
                structure.incrementMinutes()
                structure.decrementMinutes()
                structure.incrementHours()
                structure.decrementHours()
            })
        }
        function stepForClick(y, forward, back) {
            if (structure.lowerHalfStepsBack && y > structure.height / 2)
                back()
            else
                forward()
        }
        function applyMinimumWidth() {
            var minimum = 2 * measureText.width + doubleDot.width
            if (structure.width < minimum)
                structure.width = minimum
        }
    }

    Rectangle {
        id: leftSliderMarker

        objectName: "leftSliderMarker"
        x: 1
        y: 1
        width: 6
        height: structure.height - 2
        radius: 3
        color: "#444444"
    }

    Rectangle {
        id: rightSliderMarker

        objectName: "rightSliderMarker"
        x: structure.width - 7
        y: 1
        width: 6
        height: structure.height - 2
        radius: 3
        color: "#444444"
    }

    Rectangle {
        id: topShadow

        objectName: "topShadow"
        x: 3
        y: 1
        width: structure.width - 6
        height: 1
        color: "#55ffffff"
    }

    Rectangle {
        id: bottomShadow

        objectName: "bottomShadow"
        x: 3
        y: structure.height - 2
        width: structure.width - 6
        height: 1
        color: "#55ffffff"
    }

    Text {
        id: measureText

        objectName: "measureText"
        visible: false
        text: "00"
        font.pixelSize: structure.fontSize
        font.family: structure.fontFamily
    }

    Text {
        id: doubleDot

        objectName: "doubleDot"
        anchors.centerIn: parent
        text: ""
        font.pixelSize: structure.fontSize
        font.family: structure.fontFamily
        color: structure.textColor
    }

    // The wheels lie over the bars and dividers, the selection band over the wheels.
    XAWheel {
        id: hourPath

        objectName: "hourPath"
        z: 1
        x: structure.width - 2 * steps.columnWidth
        width: steps.columnWidth
        height: structure.height
        model: 24
        entrySize: structure.fontSize
        entryWidth: steps.columnWidth
        pathX: steps.columnWidth / 2
        firstValue: structure.disablePastTime ? structure.currentHours : 0
        textColor: structure.textColor
        fontFamily: structure.fontFamily
        interactive: !structure.wheelsLocked

        onEntryClicked: steps.stepForClick(y, structure.incrementHours, structure.decrementHours)
        // A turn by hand changes what the minute wheel lists.
        onCurrentIndexChanged: steps.followCountsNow()
    }

    XAWheel {
        id: minutePath

        objectName: "minutePath"
        z: 1
        x: structure.width - steps.columnWidth
        width: structure.width / 2
        height: structure.height
        model: 60
        entrySize: structure.fontSize
        entryWidth: steps.columnWidth
        pathX: steps.columnWidth / 2
        firstValue: structure.disablePastTime && hourPath.currentIndex === 0 ? structure.currentMinutes : 0
        textColor: structure.textColor
        fontFamily: structure.fontFamily
        interactive: !structure.wheelsLocked

        onEntryClicked: steps.stepForClick(y, structure.incrementMinutes, structure.decrementMinutes)
    }

    Rectangle {
        id: selectionMarker

        objectName: "selectionMarker"
        z: 2
        x: 1
        width: structure.width - 2
        height: 31
        anchors.verticalCenter: parent.verticalCenter
        color: structure.enabled ? "#55347bf5" : "#55555555"

        Rectangle {
            id: topDividerSelectionMarker

            objectName: "topDividerSelectionMarker"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: structure.enabled ? "#347bf5" : "#555555"
        }

        Rectangle {
            id: bottomDividerSelectionMarker

            objectName: "bottomDividerSelectionMarker"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: structure.enabled ? "#347bf5" : "#555555"
        }
    }
}
