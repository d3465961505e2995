import QtQuick 2.7

// The duration pop-over's form: days, hours and minutes on three wheels.
// "Set Duration" reports them and closes, "Clear Duration" reports zeros.
Rectangle {
    id: aiDurationPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property int days: 0
    property int hours: 0
    property int minutes: 0

    // A row past the end of a column leaves it without a current row.
    function rowOrNone(list, row) {
        return row >= 0 && row < list.count ? row : -1
    }

    function onPresetValuesCompleted() {
        console.debug("onPresetValuesCompleted: " + days + "/" + hours + "/" + minutes)
        dayList.currentIndex = rowOrNone(dayList, days)
        hourList.currentIndex = rowOrNone(hourList, hours)
        minuteList.currentIndex = rowOrNone(minuteList, Math.ceil(minutes / 5))
    }

    function setDurationFromPicker() {
        console.debug("setDurationFromPicker: " + days + "/" + hours + "/" + minutes)
        QtHandler.durationAssignmentChanged(days, hours, minutes)
    }

    function clearDuration() {
        console.debug("clearDuration")
        QtHandler.durationAssignmentChanged(0, 0, 0)
    }

    function labelAt(model, row) {
        return row >= 0 && row < model.count ? model.get(row).label : ""
    }

    function selectionText(dayRow, hourRow, minuteRow) {
        var text = labelAt(dayModel, dayRow)
        var hour = labelAt(hourModel, hourRow)
        var minute = labelAt(minuteModel, minuteRow)
        if (hour !== "")
            text += " " + hour
        if (minute !== "")
            text += " " + minute
        return text
    }

    color: "transparent"

    ListModel {
        id: dayModel

        Component.onCompleted: {
            for (var i = 0; i < 90; ++i)
                append({"label": i + qsTr(" days")})
        }
    }

    ListModel {
        id: hourModel

        Component.onCompleted: {
            for (var i = 0; i < 24; ++i)
                append({"label": i + qsTr(" hours")})
        }
    }

    ListModel {
        id: minuteModel

        Component.onCompleted: {
            for (var i = 0; i < 12; ++i)
                append({"label": (5 * i) + qsTr(" mins")})
        }
    }

    PopOverFormFrame {
        direction: aiDurationPicker.pickerDirection
        showHandle: aiDurationPicker.pickerShowHandle
        marginScale: aiDurationPicker.pixelScaleFactor
        color: "black"

        PopOverWheelFrame {
            id: contentRectangle

            s: aiDurationPicker.pixelScaleFactor
            frameWidth: 300
            title: qsTr("Duration")
            iconSource: "Map/pics/PickerTabDuration14px" + aiDurationPicker.hidpi + ".png"
            selectionText: aiDurationPicker.selectionText(dayList.currentIndex, hourList.currentIndex,
                                                          minuteList.currentIndex)
            clearButtonText: qsTr("Clear Duration")
            setButtonText: qsTr("Set Duration")
            onClearClicked: aiDurationPicker.clearDuration()
            onSetClicked: {
                aiDurationPicker.setDurationFromPicker()
                QtHandler.hide()
            }

            PopOverWheelColumn {
                id: dayList

                objectName: "dayList"
                width: parent.width / 3
                height: parent.height
                pixelScaleFactor: aiDurationPicker.pixelScaleFactor
                cellScale: aiDurationPicker.pixelScaleFactor
                model: dayModel
                onCurrentIndexChanged: if (currentIndex >= 0) aiDurationPicker.days = currentIndex
            }

            PopOverWheelColumn {
                id: hourList

                objectName: "hourList"
                width: parent.width / 3
                height: parent.height
                pixelScaleFactor: aiDurationPicker.pixelScaleFactor
                cellScale: aiDurationPicker.pixelScaleFactor
                model: hourModel
                onCurrentIndexChanged: if (currentIndex >= 0) aiDurationPicker.hours = currentIndex
            }

            PopOverWheelColumn {
                id: minuteList

                objectName: "minuteList"
                width: parent.width / 3
                height: parent.height
                pixelScaleFactor: aiDurationPicker.pixelScaleFactor
                cellScale: aiDurationPicker.pixelScaleFactor
                model: minuteModel
                onCurrentIndexChanged: if (currentIndex >= 0) aiDurationPicker.minutes = 5 * currentIndex
            }
        }
    }
}
