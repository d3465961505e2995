import QtQml 2.12
import QtQuick 2.7
import "XAMyDayPlatform.js" as MyDayPlatform

// The My Day clock: the local time on the 24-hour clock in large digits, and
// today's weekday turned on its side at its left.
Item {
    id: dtsPanel

    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property color baseColor: "transparent"
    property color textColor: "white"
    property font timeFont
    property font dayOfWeekFont
    property int hours: 0
    property int minutes: 0
    property string dayOfWeek: ""
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 0)
    property int _globalFontRenderType: Text.NativeRendering

    function zeroPad(num, count) {
        var text = "" + num
        while (text.length < count)
            text = "0" + text
        return text
    }

    function timeChanged() {
        var now = QtMyDayHandler.currentDateTime()
        hours = now.getHours()
        minutes = now.getMinutes()
        dayOfWeek = Qt.locale().dayName(now.getDay(), Locale.LongFormat).toUpperCase()
    }

    // Right the moment it shows, before the first tick.
    onVisibleChanged: timeChanged()
    Component.onCompleted: {
        console.debug(log_, "QOTD onCompleted")
        timeFont = QtMyDayHandler.thinFont((64 + platformFontAdjust) * pixelScaleFactor)
        dayOfWeekFont = QtMyDayHandler.thinFont((10 + platformFontAdjust) * pixelScaleFactor)
    }

    Rectangle {
        id: backgroundFiller_

        anchors.fill: parent
        color: dtsPanel.baseColor
    }

    Timer {
        objectName: "clockTimer_"
        interval: 100
        repeat: true
        running: dtsPanel.visible
        onTriggered: dtsPanel.timeChanged()
    }

    Text {
        id: timeLabel_

        objectName: "timeLabel_"
        anchors.left: parent.left
        anchors.leftMargin: 14 * dtsPanel.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        text: dtsPanel.zeroPad(dtsPanel.hours, 2) + ":" + dtsPanel.zeroPad(dtsPanel.minutes, 2)
        color: dtsPanel.textColor
        font: dtsPanel.timeFont
        renderType: dtsPanel._globalFontRenderType
    }

    Text {
        objectName: "dayOfWeekLabel_"
        x: (18 - dtsPanel.platformFontAdjust) * dtsPanel.pixelScaleFactor
        anchors.top: timeLabel_.top
        anchors.bottom: timeLabel_.bottom
        verticalAlignment: Text.AlignVCenter
        rotation: -90
        text: dtsPanel.dayOfWeek
        color: dtsPanel.textColor
        font: dtsPanel.dayOfWeekFont
        renderType: dtsPanel._globalFontRenderType
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
