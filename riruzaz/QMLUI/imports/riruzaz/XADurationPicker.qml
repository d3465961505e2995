import QtQuick 2.7
import "WheelSteps.js" as WheelSteps

// A duration as days (00 to 364), hours and minutes on three wheels side by
// side. A wheel turns by dragging or flicking it, and a click on any of its
// entries steps it forward. While the picker's own enabled flag is false the
// wheels take no input at all; the setters still turn them.
XAWheelPicker {
    id: structure

    property int days: dayPath.currentIndex + dayPath.firstValue

    function setUpDays() {
        dayPath.currentIndex = 1
        dayPath.currentIndex = 0
    }
    function getDays() {
        return dayPath.currentIndex
    }
    function incrementDays() {
        dayPath.currentIndex = WheelSteps.forward(dayPath.currentIndex, dayPath.count)
    }
    function decrementDays() {
        dayPath.currentIndex = WheelSteps.back(dayPath.currentIndex, dayPath.count)
    }
    // Up to 364 days, the last entry, as the hours and minutes are held to
    // their wheels.
    function setDays(newDays) {
        var day = WheelSteps.clamp(WheelSteps.wholeNumber(newDays), 0, 364)
        dayPath.currentIndex = WheelSteps.positionFor(day, dayPath.firstValue)
    }

    enableDays: true
    wheelColumns: 3
    wheelsLocked: !enabled

    Rectangle {
        id: middleSliderMarkerLeft

        objectName: "middleSliderMarkerLeft"
        x: structure.width / 3 - 4
        y: 1
        width: 9
        height: structure.height - 2
        color: "#444444"
    }

    Rectangle {
        id: middleDividerLeft

        objectName: "middleDividerLeft"
        x: structure.width / 3
        width: 1
        height: structure.height
        color: "black"
    }

    Rectangle {
        id: middleSliderMarkerRight

        objectName: "middleSliderMarkerRight"
        x: structure.width * 2 / 3 - 4
        y: 1
        width: 9
        height: structure.height - 2
        color: "#444444"
    }

    Rectangle {
        id: middleDividerRight

        objectName: "middleDividerRight"
        x: structure.width * 2 / 3
        width: 1
        height: structure.height
        color: "black"
    }

    XAWheel {
        id: dayPath

        objectName: "dayPath"
        z: 1
        width: structure.width / 3
        height: structure.height
        // Only a host's own currentDays changes the count (the clock gives
        // no day offset); the path view then starts the wheel on its first
        // entry.
        model: 365 - firstValue
        entrySize: structure.fontSize
        entryWidth: structure.width / 3
        pathX: structure.width / 6 + 2
        firstValue: structure.disablePastTime ? structure.currentDays : 0
        textColor: structure.textColor
        fontFamily: structure.fontFamily
        interactive: !structure.wheelsLocked

        onEntryClicked: structure.incrementDays()
    }
}
