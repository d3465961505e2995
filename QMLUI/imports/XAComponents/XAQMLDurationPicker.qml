import QtQuick 2.7
import "qrc:/riruzaz/QMLUI/imports/riruzaz/"
import "DateCalendar.js" as DateCalendar

// The older duration panel: days, hours and minutes on three wheels under an
// on/off box. The owner writes and reads the duration through theDays,
// theHours and theMinutes (each held to what its wheel can show) and the
// on/off state through enabled. What the user changes, a wheel turned or the
// box switched, is written into them and then announced by durationSelected;
// the owner's own writes and the panel's loads are not announced.
Item {
    id: xaqmlDurationPicker

    property int theDays: 0
    property int theHours: 0
    property int theMinutes: 0
    // The panel's own on/off state: OFF locks the wheels, and never blocks
    // input to the box.
    property bool enabled: true
    // Kept for the owner; the panel neither reads nor writes them.
    property string theDuration: "0.0"
    property string rotateLeft: "⤹"
    property string rotateRight: "⤵"
    property string leftArrow: "←"
    property string division: "÷"
    property string multiplication: "×"
    property string squareRoot: "√"
    property string plusminus: "±"

    signal durationSelected()

    // A load while the panel is made leaves it loading until it is complete.
    function loadSelectedDuration() {
        var outerLoad = counts.loading
        counts.loading = true
        xaTimePicker.setDuration(theDays, theHours, theMinutes)
        counts.loading = outerLoad
    }
    // Switches the duration on and announces it; the operation is not read.
    function doOp(operation) {
        enabled = true
        onOffBox.loadSettings()
        loadSelectedDuration()
        durationSelected()
    }
    // num as text, with "0" put in front up to count characters ("07"; -5 gives "0-5").
    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }

    width: 250
    height: 270

    onTheDaysChanged: counts.hold("theDays", 364)
    onTheHoursChanged: counts.hold("theHours", 23)
    onTheMinutesChanged: counts.hold("theMinutes", 59)
    onEnabledChanged: onOffBox.loadSettings()
    Component.onCompleted: {
        loadSelectedDuration()
        counts.loading = false
    }

    QtObject {
        id: counts

        // While true the wheels move because the panel turns them: creation,
        // the owner's writes and the loads.
        property bool loading: true

        // A count beyond its wheel's range becomes the nearest value the
        // wheel shows; the held value is then loaded.
        function hold(name, highest) {
            var value = xaqmlDurationPicker[name]
            var held = Math.max(0, Math.min(highest, value))
            if (held !== value)
                xaqmlDurationPicker[name] = held
            else
                xaqmlDurationPicker.loadSelectedDuration()
        }
        function take(name, value) {
            if (loading)
                return
            xaqmlDurationPicker[name] = value
            xaqmlDurationPicker.durationSelected()
        }
    }

    PanelSwitchRow {
        id: onOffBox

        panel: xaqmlDurationPicker
        wheels: xaTimePicker

        onLoaded: xaqmlDurationPicker.loadSelectedDuration()
        onSwitched: xaqmlDurationPicker.durationSelected()
        Component.onCompleted: loadSettings()
    }

    WheelFrame {
        id: timePickerFrame

        anchors.topMargin: 50

        XADurationPicker {
            id: xaTimePicker

            objectName: "xaTimePicker"
            anchors.top: parent.top
            anchors.topMargin: 5
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.right: parent.right
            anchors.rightMargin: 20
            height: 110
            textColor: "black"
            fontSize: 24
            gradientBg: timePickerFrame.wheelGradient

            onDaysChanged: counts.take("theDays", getDays())
            onHoursChanged: counts.take("theHours", getHours())
            onMinutesChanged: counts.take("theMinutes", getMinutes())
        }

        Text {
            id: labelDays

            objectName: "labelDays"
            anchors.left: xaTimePicker.left
            anchors.top: xaTimePicker.bottom
            anchors.topMargin: 3
            width: Math.abs(xaTimePicker.width / 3)
            text: qsTr("Days")
            font.pixelSize: 10
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            id: labelHours

            objectName: "labelHours"
            anchors.left: xaTimePicker.left
            anchors.leftMargin: xaTimePicker.width / 3
            anchors.top: xaTimePicker.bottom
            anchors.topMargin: 3
            width: Math.abs(xaTimePicker.width / 3)
            text: qsTr("Hours")
            font.pixelSize: 10
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            id: labelMinutes

            objectName: "labelMinutes"
            anchors.left: xaTimePicker.left
            anchors.leftMargin: xaTimePicker.width * 2 / 3
            anchors.top: xaTimePicker.bottom
            anchors.topMargin: 3
            width: Math.abs(xaTimePicker.width / 3)
            text: qsTr("Minutes")
            font.pixelSize: 10
            color: "white"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
