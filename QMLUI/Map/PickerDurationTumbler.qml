import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Extras 1.4

// The in-place duration of the touch platforms: wheels of whole days, hours
// and five-minute steps. Reads markerTextColor and activatedTextColor from
// the scene that hosts it.
Rectangle {
    id: inplaceDurationPicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int durationInMinutes: 0
    property font labelFont: (QtHandler ? QtHandler : XAGlobalsHandler).lightFont(labelFontSize)
    property int labelFontSize: 11
    property color styleColor: "#444444"
    // An untouched "Set" stores the preset again: the wheels cannot show a
    // duration beyond them or between two steps.
    property bool wheelsTurned_: false
    property bool presetting_: false
    readonly property Item tumbler_: tumblerLoader_.item

    // Before the wheels are made the duration waits for them.
    function loadDuration(_durationInMinutes) {
        log_.trace("loadDuration " + _durationInMinutes)
        durationInMinutes = _durationInMinutes
        if (!tumbler_)
            return
        presetting_ = true
        var days = Math.floor(_durationInMinutes / 1440)
        var hours = Math.floor((_durationInMinutes - 1440 * days) / 60)
        var step = Math.floor((_durationInMinutes - 1440 * days - 60 * hours) / 5)
        tumbler_.setCurrentIndexAt(0, days, 0)
        tumbler_.setCurrentIndexAt(1, hours, 0)
        tumbler_.setCurrentIndexAt(2, step, 0)
        wheelsTurned_ = false
        presetting_ = false
    }

    function setDurationFromPicker() {
        log_.trace("setDurationFromPicker")
        QtHandler.selectedItemDurationChanged(wheelsTurned_ ? 1440 * tumbler_.currentIndexAt(0)
                                                              + 60 * tumbler_.currentIndexAt(1)
                                                              + 5 * tumbler_.currentIndexAt(2)
                                                            : durationInMinutes)
    }

    function clearDuration() {
        log_.trace("clearDuration")
        QtHandler.selectedItemDurationChanged(0)
    }

    function wheelTurned_() {
        if (!presetting_)
            wheelsTurned_ = true
    }

    // Each number with its unit, translated when the list is made.
    function fillWithNumbers_(model, count, step, unit) {
        for (var i = 0; i < count; ++i)
            model.append({"label": (i * step) + unit})
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    MapExtContainerLog {
        id: log_
    }

    ListModel {
        id: dayModel

        Component.onCompleted: inplaceDurationPicker.fillWithNumbers_(dayModel, 90, 1, qsTr(" days"))
    }

    ListModel {
        id: hourModel

        Component.onCompleted: inplaceDurationPicker.fillWithNumbers_(hourModel, 24, 1, qsTr(" hours"))
    }

    ListModel {
        id: minuteModel

        Component.onCompleted: inplaceDurationPicker.fillWithNumbers_(minuteModel, 12, 5, qsTr(" mins"))
    }

    PickerTumblerLoader {
        id: tumblerLoader_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDurationPicker.pixelScaleFactor
        anchors.right: parent.right
        height: 172 * inplaceDurationPicker.pixelScaleFactor
        onLoaded: inplaceDurationPicker.loadDuration(inplaceDurationPicker.durationInMinutes)

        sourceComponent: Tumbler {
            id: durationPickerTumbler

            objectName: "durationPickerTumbler"

            style: PickerTumblerStyle {
                labelFontSize: inplaceDurationPicker.labelFontSize
                pixelScaleFactor: inplaceDurationPicker.pixelScaleFactor
                styleColor: inplaceDurationPicker.styleColor
            }

            TumblerColumn {
                width: durationPickerTumbler.width / 3
                model: dayModel
                onCurrentIndexChanged: inplaceDurationPicker.wheelTurned_()
            }

            TumblerColumn {
                width: durationPickerTumbler.width / 3
                model: hourModel
                onCurrentIndexChanged: inplaceDurationPicker.wheelTurned_()
            }

            TumblerColumn {
                width: durationPickerTumbler.width / 3
                model: minuteModel
                onCurrentIndexChanged: inplaceDurationPicker.wheelTurned_()
            }
        }
    }

    PickerButtonBar {
        anchors.left: tumblerLoader_.left
        anchors.right: tumblerLoader_.right
        anchors.top: tumblerLoader_.bottom
        anchors.bottom: parent.bottom
        pixelScaleFactor: inplaceDurationPicker.pixelScaleFactor
        font: inplaceDurationPicker.labelFont
        clearColor: activatedTextColor
        setColor: markerTextColor
        onClearClicked: inplaceDurationPicker.clearDuration()
        onSetClicked: inplaceDurationPicker.setDurationFromPicker()
    }
}
