import QtQuick 2.7
import "../imports/XAComponents/DateCalendar.js" as DateCalendar
import "PickerValues.js" as PickerValues

// The inspector's in-place duration picker of the desktop: days, hours and
// 5-minute steps, each chosen from a list; Set sends the total in minutes to
// the current task, Clear sends 0. The buttons keep the date picker's names.
Rectangle {
    id: inplaceDurationPicker_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int durationInMinutes: 0
    property int labelFontSize: 32 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property font labelFont: font_(labelFontSize)
    property color styleColor: "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: font_(labelFontSize)
    property font dateSelectorInfoFont: font_(infoFontSize)
    // The host's colours of Clear and Set.
    property color activatedTextColor: "black"
    property color markerActiveColor: "#4d9ade"
    property alias pickerParent: genericPicker_.parent
    property int pickerParentYAdjust: 0
    property int days: 0
    property int hours: 0
    // The index of the 5-minute step, not minutes.
    property int minutes: 0

    function font_(size) {
        return QtHandler ? QtHandler.lightFont(size) : Qt.font({"pixelSize": size})
    }

    function loadDuration(_durationInMinutes) {
        console.debug("DURATION loadDuration(_durationInMinutes) " + _durationInMinutes)
        durationInMinutes = _durationInMinutes
        var d = Math.floor(_durationInMinutes / PickerValues.minutesPerDay)
        var h = Math.floor((_durationInMinutes - PickerValues.minutesPerDay * d) / PickerValues.minutesPerHour)
        var i = Math.floor((_durationInMinutes - PickerValues.minutesPerDay * d - PickerValues.minutesPerHour * h)
                           / PickerValues.minuteStep)
        console.debug("loadDuration: " + d + "/" + h + "/" + i)
        days = d
        hours = h
        minutes = i
    }

    function setDurationFromPicker() {
        var total = PickerValues.minutesPerDay * days + PickerValues.minutesPerHour * hours + PickerValues.minuteStep * minutes
        console.debug("setDurationFromPicker: " + days + "/" + hours + "/" + minutes + " >> " + total)
        QtHandler.selectedItemDurationChanged(total)
    }

    function clearDuration() {
        console.debug("clearDuration")
        QtHandler.selectedItemDurationChanged(0)
    }

    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }

    function showList_(model, type, listWidth, topx, topy) {
        genericPicker_.model = model
        genericPicker_.resetSelection()
        genericPicker_.pickerType = type
        genericPicker_.width = listWidth * pixelScaleFactor
        showGenericPickerAt(topx, topy)
    }

    function showDayPicker(topx, topy) {
        console.debug("showDayPicker at " + topx + "," + topy)
        showList_(QtHandler.durationPickerModel_Days(), "days", 72, topx, topy)
    }

    function showHourPicker(topx, topy) {
        console.debug("showHourPicker at " + topx + "," + topy)
        showList_(QtHandler.durationPickerModel_Hours(), "hours", 64, topx, topy)
    }

    function showMinutePicker(topx, topy) {
        console.debug("showMinutePicker at " + topx + "," + topy)
        showList_(QtHandler.durationPickerModel_Minutes(), "minutes", 64, topx, topy)
    }

    function showGenericPickerAt(topx, topy) {
        console.debug("showGenericPickerAt " + topx + "," + topy)
        genericPicker_.x = topx
        genericPicker_.y = topy + pickerParentYAdjust
        genericPicker_.pointToX = topx + genericPicker_.width / 2
        genericPicker_.pointToY = topy + pickerParentYAdjust
        QtHandler.endEdit(true)
        genericPicker_.visible = true
    }

    function hidePicker() {
        genericPicker_.visible = false
    }

    function pickerVisible() {
        return genericPicker_.visible
    }

    // A button's list opens under the button row, or the open list closes.
    function buttonClicked_(button, show, selected) {
        if (pickerVisible()) {
            hidePicker()
            return
        }
        show(button.mapToItem(inplaceDurationPicker_, 0, button.height).x, 80 * pixelScaleFactor)
        genericPicker_.setSelectedForIndex(selected)
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    Item {
        id: durationSelectorFrame_

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDurationPicker_.pixelScaleFactor
        anchors.right: parent.right
        height: 88 * inplaceDurationPicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDurationPicker_.styleColor
        }

        Item {
            id: dateSelectorFrame_

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * inplaceDurationPicker_.pixelScaleFactor
            height: 72 * inplaceDurationPicker_.pixelScaleFactor

            Row {
                id: dateSelectorRow_

                property int pickerWidth: Math.floor((width - 2 * spacing - anchors.leftMargin - anchors.rightMargin) / 3)
                property int pickerHeight: dateSelectorFrame_.height

                anchors.fill: parent
                spacing: 8 * inplaceDurationPicker_.pixelScaleFactor

                PickerReviewDateButton {
                    id: dateSelectorDay

                    objectName: "dateSelectorDay"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    textColor: inplaceDurationPicker_.dateSelectorTextColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(inplaceDurationPicker_.days, 2)
                    infoLabel: qsTr("Days")
                    onClicked: inplaceDurationPicker_.buttonClicked_(dateSelectorDay, inplaceDurationPicker_.showDayPicker,
                                                                     inplaceDurationPicker_.days)
                }

                PickerReviewDateButton {
                    id: dateSelectorMonth

                    objectName: "dateSelectorMonth"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    textColor: inplaceDurationPicker_.dateSelectorTextColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(inplaceDurationPicker_.hours, 2)
                    infoLabel: qsTr("Hours")
                    onClicked: inplaceDurationPicker_.buttonClicked_(dateSelectorMonth,
                                                                     inplaceDurationPicker_.showHourPicker,
                                                                     inplaceDurationPicker_.hours)
                }

                PickerReviewDateButton {
                    id: dateSelectorYear

                    objectName: "dateSelectorYear"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    textColor: inplaceDurationPicker_.dateSelectorTextColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(PickerValues.minuteStep * inplaceDurationPicker_.minutes, 2)
                    infoLabel: qsTr("Minutes")
                    onClicked: inplaceDurationPicker_.buttonClicked_(dateSelectorYear,
                                                                     inplaceDurationPicker_.showMinutePicker,
                                                                     inplaceDurationPicker_.minutes)
                }
            }
        }
    }

    PickerButtonBar {
        id: durationSelectorFooter_

        anchors.left: durationSelectorFrame_.left
        anchors.right: durationSelectorFrame_.right
        anchors.bottom: parent.bottom
        height: 39 * inplaceDurationPicker_.pixelScaleFactor
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        lineColor: inplaceDurationPicker_.styleColor
        font: inplaceDurationPicker_.labelFont
        clearColor: inplaceDurationPicker_.activatedTextColor
        setColor: inplaceDurationPicker_.markerActiveColor
        onClearClicked: inplaceDurationPicker_.clearDuration()
        onSetClicked: inplaceDurationPicker_.setDurationFromPicker()
    }

    PickerValueList {
        id: genericPicker_

        objectName: "genericPicker_"
        parent: inplaceDurationPicker_
        pickerType: "days"
        width: 72 * inplaceDurationPicker_.pixelScaleFactor
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        positioningTarget: parent

        onListSelectionChanged: {
            console.debug("onListSelectionChanged " + pickerType + " to " + index)
            if (pickerType === "days")
                inplaceDurationPicker_.days = index
            else if (pickerType === "hours")
                inplaceDurationPicker_.hours = index
            else if (pickerType === "minutes")
                inplaceDurationPicker_.minutes = index
            inplaceDurationPicker_.hidePicker()
            resetSelection()
        }
    }
}
