import QtQml 2.12
import QtQuick 2.7
import "imports/XAComponents/DateCalendar.js" as DateCalendar
import "XAMyDayPlatform.js" as MyDayPlatform

// The My Day clock: today's weekday and the local time on the 24-hour clock.
// Full size, the weekday stands above large digits; compact, smaller digits
// and the weekday share one line. It takes the height its lines need.
Item {
    id: dtsPanel

    property real pixelScaleFactor: 1
    property string platformName: XAGlobalsHandler.platformName
    property color baseColor: "transparent"
    property color textColor: "white"
    property bool compact: false
    property int platformFontAdjust: MyDayPlatform.fontAdjust(platformName, 0)
    // Bound, so they follow the scale the window sets after loading.
    property font timeFont: QtMyDayHandler.thinFont((64 + platformFontAdjust) * pixelScaleFactor)
    property font compactTimeFont: QtMyDayHandler.thinFont((36 + platformFontAdjust) * pixelScaleFactor)
    property font dayOfWeekFont: QtMyDayHandler.lightFont((13 + platformFontAdjust) * pixelScaleFactor)
    property int hours: 0
    property int minutes: 0
    property string dayOfWeek: ""
    property int _globalFontRenderType: Text.NativeRendering

    function zeroPad(num, count) {
        return DateCalendar.zeroPad(num, count)
    }

    function timeChanged() {
        var now = QtMyDayHandler.currentDateTime()
        hours = now.getHours()
        minutes = now.getMinutes()
        dayOfWeek = Qt.locale().dayName(now.getDay(), Locale.LongFormat).toUpperCase()
    }

    implicitHeight: compact ? timeLabel_.height : dayOfWeekLabel_.height + timeLabel_.height

    // Right the moment it shows, before the first tick.
    onVisibleChanged: timeChanged()
    Component.onCompleted: {
        console.debug(log_, "QOTD onCompleted")
        timeChanged()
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
        id: dayOfWeekLabel_

        objectName: "dayOfWeekLabel_"
        // Compact: right of the digits, on their baseline.
        x: dtsPanel.compact ? timeLabel_.x + timeLabel_.contentWidth + 10 * dtsPanel.pixelScaleFactor : timeLabel_.x
        y: dtsPanel.compact ? timeLabel_.y + timeLabel_.baselineOffset - baselineOffset : 0
        width: Math.max(0, dtsPanel.width - x)
        elide: Text.ElideRight
        text: dtsPanel.dayOfWeek
        color: dtsPanel.textColor
        font: dtsPanel.dayOfWeekFont
        renderType: dtsPanel._globalFontRenderType
    }

    Text {
        id: timeLabel_

        objectName: "timeLabel_"
        x: 14 * dtsPanel.pixelScaleFactor
        y: dtsPanel.compact ? 0 : dayOfWeekLabel_.height
        width: dtsPanel.compact ? contentWidth : dtsPanel.width - x
        text: dtsPanel.zeroPad(dtsPanel.hours, 2) + ":" + dtsPanel.zeroPad(dtsPanel.minutes, 2)
        color: dtsPanel.textColor
        font: dtsPanel.compact ? dtsPanel.compactTimeFont : dtsPanel.timeFont
        renderType: dtsPanel._globalFontRenderType
    }

    LoggingCategory {
        id: log_

        name: "quorvane.scenes"
        defaultLogLevel: LoggingCategory.Warning
    }
}
